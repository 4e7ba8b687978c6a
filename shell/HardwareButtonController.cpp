/*
 * Update polls the Escape key and hands each press to HandleEscapeEvent, repeating while that
 * returns false. Pop-ups and back actions are stacks served from the newest entry, and an entry
 * leaves its stack when it is used. Lobby screen callbacks are keyed by name and stay registered.
 * What the router knows of ads, battle menu and lobby comes through the installed IBackKeyScreens.
 */
#include "shell/HardwareButtonController.h"

#include "core/Log.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/oldui/OldToolkit.h"
#include "rules/board/GameLogic.h"

namespace engine = korv::engine;

namespace {

// Not owned: whoever installs the screens must replace them through SetScreens before destroying
// them.
IBackKeyScreens* g_screens = nullptr;

}  // namespace

IBackKeyScreens* HardwareButtonController::SetScreens(IBackKeyScreens* screens) {
    IBackKeyScreens* previous = g_screens;
    g_screens = screens;
    return previous;
}

void HardwareButtonController::Subscribe(const FuncBack& action) {
    // Null handles are kept out because HandleEscapeEvent dereferences each entry without a test.
    if (action) _back_actions.push_back(action);
}

void HardwareButtonController::Unsubscribe(const FuncBack& action) {
    // Takes out the oldest match only: with A, B, A listed, removing A leaves B, A.
    for (auto it = _back_actions.begin(); it != _back_actions.end(); ++it)
        if (*it == action) {
            _back_actions.erase(it);
            return;
        }
}

void HardwareButtonController::Subscribe(engine::GameObject* popup) {
    if (!popup) return;
    for (const auto& listed : _popups)
        if (listed == popup) return;
    _popups.emplace_back(popup);
}

void HardwareButtonController::Unsubscribe(engine::GameObject* popup) {
    for (auto it = _popups.begin(); it != _popups.end(); ++it)
        if (*it == popup) {
            _popups.erase(it);
            return;
        }
}

void HardwareButtonController::Subscribe(const std::string& screenName, const FuncBack& callback) {
    _listeners.Set(screenName, callback);
}

void HardwareButtonController::Unsubscribe(const std::string& screenName) { _listeners.Remove(screenName); }

void HardwareButtonController::Reset() {
    _popups.clear();
    _back_actions.clear();
}

bool HardwareButtonController::HandleEscapeEvent() {
    // A press during an ad counts as used, so nothing beneath it reacts.
    if (g_screens && g_screens->IsInterstitialShown()) return true;
    if (!_popups.empty()) {
        engine::GameObject* popup = _popups.back().get();
        _popups.pop_back();
        if (popup && popup->activeSelf()) {
            popup->SetActive(false);
            return true;
        }
        // The entry was destroyed or already closed, so the press is still unused and the caller
        // tries again. Each such pass removes one entry, which ends the loop in Update.
        return false;
    }
    if (!_back_actions.empty()) {
        // Copied and popped before it runs, so the action may push or remove entries itself. It
        // fires for one press only unless pushed again.
        FuncBack action = _back_actions.back();
        _back_actions.pop_back();
        (*action)();
    } else if (GameLogic::IsExists()) {
        if (g_screens) g_screens->OpenBattleMenu();
    } else if (std::optional<std::string> screen = g_screens ? g_screens->LobbyScreenName() : std::nullopt) {
        if (*screen == MAIN_LOBBY_SCREEN) {
            AskToQuit();
        } else if (const FuncBack* callback = _listeners.Find(*screen); callback && *callback) {
            const FuncBack run = *callback;  // the callback may change the registrations
            (*run)();
        } else {
            Log::Error("Window " + *screen + " is null");
        }
    }
    return true;
}

void HardwareButtonController::AskToQuit() {
    // The answer arrives through a callback, so the controller is tested again before it is used.
    engine::Ref<HardwareButtonController> self(this);
    engine::NativeDialogs::ShowQuestion("", engine::Localization::Get("exit_game_text"),
                                        engine::Localization::Get("button_ok"),
                                        engine::Localization::Get("button_cancel"),
                                        [self](engine::MNDialogResult result) {
                                            if (self) self->OnDialogEvent(result);
                                        });
}

void HardwareButtonController::OnDialogEvent(engine::MNDialogResult result) {
    if (result == engine::MNDialogResult::YES) engine::Application::Quit();
}

void HardwareButtonController::Update() {
    // In tutorial mode the press is ignored and both stacks stay untouched.
    if (_istut || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    while (!HandleEscapeEvent()) {
    }
}
