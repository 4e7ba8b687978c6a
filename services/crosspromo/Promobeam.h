#pragma once
// The cross-promotion banner's view in the lobby scene: it makes the banner
// object from its template once frames have come, shows the banners in turn
// while the lobby allows it (each show an impression), plays each banner's
// frames, and on a tap (after a confirmation unless ShowConfirmation is off)
// reports the click, opens the banner's http(s) link and moves on. The show and
// hide operations are class-wide: they act on the one view and the one
// PromobeamInstance.

#include <cstdint>
#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "services/crosspromo/LocalizeParams.h"

class Promobeam : public korv::engine::Behaviour {
public:
    static void RegisterType();

    static inline korv::engine::Ref<Promobeam> instance;
    static inline bool needShow = false;
    static inline bool confirmationActive = false;
    static inline bool isEnabled = false;

    korv::engine::Ref<korv::engine::GameObject> Border;
    korv::engine::Ref<korv::engine::Image> BannerTemplate;
    korv::engine::Ref<korv::engine::Image> animation;
    bool ShowConfirmation = true;
    korv::engine::Ref<LocalizeParams> localizeParams;

    // Makes the instance once; a second call does nothing.
    static void Init(int32_t gameID, int32_t providerID);
    static void Enable() { isEnabled = true; }
    static void Disable();
    static void Show();
    static void Hide();
    // No view, no instance, nothing wanted (tests).
    static void ResetForTests();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnBannerClick();
    // The confirmation's answer, "Yes" or "No".
    void WindowFunc(const std::string& result);

private:
    korv::engine::Routine Animate(int32_t k);
    void MakeBanner();
    korv::ListenerId _sceneLoaded;
    // Counts the shows: an animation ends with the show that started it, even
    // when its banner is hidden and shown again within one of its frames.
    int32_t _shows = 0;
};
