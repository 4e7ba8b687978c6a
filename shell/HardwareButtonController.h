#pragma once
// The one router of the back key (Escape). Each press goes to exactly one
// registrant, in this order: the newest open pop-up closes, else the newest
// pushed back action runs, else the battle menu opens, else the current lobby
// screen's back handler runs, or on the main lobby screen the player is asked
// whether to quit.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "engine/platform/NativeDialogs.h"
#include "shell/SingletonCrossScene.h"

// A back callback. Callbacks are compared by identity: the same handle pushed twice is two entries.
using FuncBack = std::shared_ptr<const std::function<void()>>;
inline FuncBack MakeFuncBack(std::function<void()> callback) {
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

// What the router asks of the screens around it (ads, battle HUD, lobby).
class IBackKeyScreens {
public:
    virtual ~IBackKeyScreens() = default;
    // An interstitial ad is on screen.
    virtual bool IsInterstitialShown() = 0;
    // Opens the battle menu.
    virtual void OpenBattleMenu() = 0;
    // In the lobby: the current screen's name ("" when none); nullopt outside the lobby.
    virtual std::optional<std::string> LobbyScreenName() = 0;
};

// Screens a test sets, recording the battle menus opened.
class RecordingBackKeyScreens : public IBackKeyScreens {
public:
    bool IsInterstitialShown() override { return interstitialShown; }
    void OpenBattleMenu() override { ++battleMenuOpened; }
    std::optional<std::string> LobbyScreenName() override { return lobbyScreenName; }

    bool interstitialShown = false;
    int battleMenuOpened = 0;
    std::optional<std::string> lobbyScreenName;
};

class HardwareButtonController : public SingletonCrossScene<HardwareButtonController> {
public:
    static constexpr const char* SINGLETON_NAME = "HardwareButtonController";
    static inline const std::string MAIN_LOBBY_SCREEN = "_MainLobbyScreen";

    // Installs the screens the router asks (not owned; null for none) and returns the ones before.
    static IBackKeyScreens* SetScreens(IBackKeyScreens* screens);

    // Pushes a back action.
    void Subscribe(const FuncBack& action);
    // Removes the first entry of that very callback.
    void Unsubscribe(const FuncBack& action);
    // Registers an open pop-up unless it is listed already.
    void Subscribe(korv::engine::GameObject* popup);
    void Unsubscribe(korv::engine::GameObject* popup);
    // Sets the back callback of the lobby screen of that name.
    void Subscribe(const std::string& screenName, const FuncBack& callback);
    void Unsubscribe(const std::string& screenName);
    // Clears pop-ups and back actions (screen callbacks stay).
    void Reset();
    // Nothing: scene loaders call it only to make the router early.
    void Init() {}

    bool isTutorial() const { return _istut; }
    void SetIsTutorial(bool value) { _istut = value; }

    // Routes one press; returns whether it was used.
    bool HandleEscapeEvent();
    // The quit question's answer: only the positive one quits.
    void OnDialogEvent(korv::engine::MNDialogResult result);

    void Update() override;

    int popupCount() const { return static_cast<int>(_popups.size()); }
    int backActionCount() const { return static_cast<int>(_back_actions.size()); }

private:
    // The platform's question whether to quit; its answer goes to OnDialogEvent.
    void AskToQuit();

    korv::Dictionary<std::string, FuncBack> _listeners;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _popups;
    std::vector<FuncBack> _back_actions;
    bool _istut = false;
};
