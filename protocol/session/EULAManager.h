#pragma once
// The user agreement of the connection scene: shown once per installation to
// a player who has not accepted it, with the agreement box (ticked at first),
// the privacy and terms pages, the device id on request, and accept or
// accept-and-sign-in. Acceptance is kept as "user_accepted_eula" = 1. The
// scene's one agreement manager; the engine calls Update each frame.

#include <functional>
#include <string>

#include "account/AnalyticsService.h"
#include "core/SingletonOneScene.h"
#include "protocol/session/EulaView.h"

namespace KorvaneServer {

class EULAManager : public korv::SingletonOneScene<EULAManager> {
public:
    static constexpr const char* SINGLETON_NAME = "EULAManager";
    static inline const std::string PLAYER_PREF_STRING = "user_accepted_eula";
    // The host of the maker's privacy and terms pages (a build setting), e.g. "https://host".
    static inline std::string webHost;

    // The view is not owned and must outlive the manager.
    explicit EULAManager(IEulaView& view) : view_(view) {}

    // Opens the agreement, or, when accepted on this device before, accepts at
    // once (nothing shown, nothing reported) and runs the callback.
    void ShowEULA(std::function<void()> acceptCallback);
    bool IsEulaDialogActive() const { return view_.IsDialogActive(); }
    // The player left through a sign-in button: the connection flow signs in again.
    bool NeedToReauth() const { return needToReauth_; }
    void SetNeedToReauth(bool value) { needToReauth_ = value; }

    // ---- the dialog's buttons and box ----
    void OnAcceptButtonPressed();
    void OnAuthButtonPressed();
    void OnAppleIdButtonPressed();
    void ShowDeviceId();
    void ShowPrivacy();
    void ShowTerms();
    void OnAgreeClick(bool isOn);

    // Every frame, with the real (unscaled) frame time: the layout rebuilds
    // that follow the opening (at the end of the opening frame, 0.1 s later,
    // and at the end of the frame after that).
    void Update(float realDeltaSeconds);

private:
    void SignInAndAccept(int signInChoice);
    static void Report(EULAAction action) { AnalyticsService::Current().OnEULAAction(action); }

    IEulaView& view_;
    std::function<void()> onAcceptButtonPressed_;
    bool needToReauth_ = false;
    bool agree_ = false;
    // 0: no rebuild pending; 1: at the end of this frame; 2: waiting 0.1 s; 3: at the end of the next frame.
    int rebuildStep_ = 0;
    float rebuildWait_ = 0;
};

}  // namespace KorvaneServer
