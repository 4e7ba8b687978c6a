/*
 * Builds a whole lobby in memory and lets a test decide when each fade ends and how many frames
 * pass. The LobbyWorld constructor creates the objects and fills the controller's fields while the
 * root is inactive, then activates it with the controller still disabled. Start makes the loading
 * screen current and enables the controller; after that a requested switch is carried through by
 * Covered and Uncovered, which call the fade's end-of-animation methods. The recording screens
 * append their hooks to one shared list, which TakeHooks hands over and empties.
 */
#pragma once
// A lobby scene built in code: the controller (disabled until started), its
// fade, a screens container with screens that write their hooks down, each
// with a window frame, and the dialog queue.

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "lobby/Frame.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyUI.h"
#include "lobby/TimedNotice.h"
#include "shell/HardwareButtonController.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsManager.h"
#include "ui/ShowHideUI.h"

namespace lobby_test {

namespace engine = korv::engine;
using KorvaneCommon::SwitchableScreenTypes;
using Lobby = korv::client::LobbyUI;

// A screen that writes each hook down as "<hook> <object name>".
class RecordingScreen : public korv::client::PlainLobbyScreen {
public:
    // Points at a list owned elsewhere, here LobbyWorld::hooks; while it is null the hooks run
    // without being recorded.
    std::vector<std::string>* log = nullptr;
    // When true, PreActivateScreen still records its call but answers false.
    bool refuse = false;

    // Writes before calling the base, so hooks that the base call sets off appear later in the
    // list than the hook that caused them.
    void OnEnable() override {
        Write("OnEnable");
        PlainLobbyScreen::OnEnable();
    }
    void OnActivated() override {
        Write("OnActivated");
        PlainLobbyScreen::OnActivated();
    }
    // Records without calling the base, as do OnDeactivated and the two fade hooks, so base
    // behaviour in these hooks does not run in these scenes.
    void Prepare() override { Write("Prepare"); }
    void BeginDeactivation() override {
        Write("BeginDeactivation");
        PlainLobbyScreen::BeginDeactivation();
    }
    void OnDeactivated() override { Write("OnDeactivated"); }
    void OnBackClick() override {
        Write("OnBackClick");
        PlainLobbyScreen::OnBackClick();
    }
    bool PreActivateScreen() override {
        Write("PreActivateScreen");
        return !refuse;
    }
    void OnFadeInFinished() override { Write("OnFadeInFinished"); }
    void OnFadeOutStarted() override { Write("OnFadeOutStarted"); }

private:
    void Write(const std::string& hook) {
        if (log) log->push_back(hook + " " + gameObject()->name());
    }
};

// The active state is set here, before the caller adds components, so with active false the
// components are added to an object that is already inactive. The parent is dereferenced and must
// not be null.
inline engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const std::string& name,
                                 bool active = true) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->transform()->SetParent(parent->transform(), false);
    o->SetActive(active);
    return o;
}

// A special-message widget with its labels, under the parent.
inline KorvaneCommon::UI::SpecialMessage* MakeSpecialMessage(engine::World& world, engine::GameObject* parent,
                                                             const std::string& name, bool popup) {
    engine::GameObject* o = Child(world, parent, name);
    auto* widget = o->AddComponent<KorvaneCommon::UI::SpecialMessage>();
    widget->_text = Child(world, o, "Text")->AddComponent<engine::Text>();
    widget->_header = Child(world, o, "Header")->AddComponent<engine::Text>();
    widget->_isPopup = popup;
    return widget;
}

struct LobbyWorld {
    explicit LobbyWorld(bool popupMessage = false) {
        // Done before the first object exists, so code that reads the current preferences while
        // the scene is built gets the in-memory store.
        korv::Preferences::SetCurrent(&preferences);
        engine::World& w = shell.world;
        w.CreateGameObject("Dialogs")->AddComponent<KorvaneCommon::DialogsManager>();
        root = w.CreateGameObject("LobbyUI");
        // The root stays inactive until the last line of the constructor, so the hierarchy below
        // it does not become active with half of its fields set.
        root->SetActive(false);
        lobby = root->AddComponent<Lobby>();
        // Keeps the later activation of the root from starting the controller; Start enables it
        // once the test has made its own changes to the scene.
        lobby->SetEnabled(false);
        engine::GameObject* fadeObject = Child(w, root, "Fade", false);
        fade = fadeObject->AddComponent<korv::client::ShowHideBackgroundFade>();
        // The listener keeps a Ref and asks it for the lobby on each call, so it does nothing when
        // get returns null.
        const engine::Ref<Lobby> target(lobby);
        fade->_onFadeFinished.AddListener([target] {
            if (Lobby* l = target.get()) l->OnFadeFinished();
        });
        lobby->_backgroundFade = fadeObject;
        lobby->_defaultBackground = Child(w, root, "DefaultBackground", false);
        screens = Child(w, root, "Screens");
        lobby->_switchableScreens = screens->transform();
        engine::GameObject* loadingObject = Child(w, root, "LoadingScreen", false);
        loading = loadingObject->AddComponent<RecordingScreen>();
        loading->log = &hooks;
        lobby->_loadingScreen = loadingObject;
        main = MakeScreen("_MainLobbyScreen", SwitchableScreenTypes::MAIN_LOBBY, popupMessage);
        map = MakeScreen("MissionsMap", SwitchableScreenTypes::MISSION_MAP, popupMessage);
        deck = MakeScreen("DeckEditor", SwitchableScreenTypes::NONE, false);
        craft = MakeScreen("Craft", SwitchableScreenTypes::CRAFT, false);
        // The default and the main screen are the same object, so a close without an origin and a
        // close that always returns to the main screen both end on main.
        lobby->_defaultScreen = main;
        lobby->_mainLobbyScreen = main;
        lobby->_screenMissionsMap = map;
        lobby->_screenDeckEditor = deck;
        lobby->_screenCraft = craft;
        root->SetActive(true);
    }
    // The body runs before the members are destroyed, so the current preferences pointer is
    // cleared before the store it points to goes away.
    ~LobbyWorld() {
        korv::Preferences::SetCurrent(nullptr);
        korv::LocalizationStore::ResetForTests();
    }

    RecordingScreen* MakeScreen(const std::string& name, SwitchableScreenTypes type, bool popupMessage) {
        engine::World& w = shell.world;
        engine::GameObject* o = Child(w, screens, name, false);
        auto* screen = o->AddComponent<RecordingScreen>();
        screen->log = &hooks;
        screen->screenType = type;
        // The frame object is active itself but sits under an inactive screen, so it becomes
        // active in the hierarchy together with its screen.
        engine::GameObject* frameObject = Child(w, o, name + "Frame");
        auto* frame = frameObject->AddComponent<KorvaneCommon::UI::Frame>();
        frame->_specialMessage = MakeSpecialMessage(w, frameObject, "Special", popupMessage);
        screen->_windowFrame = frame;
        return screen;
    }

    // Starts the lobby as the scene's start-up does: loading screen current, controller enabled.
    void Start() {
        // Has to come before Enable, so that the controller starts with the loading screen as the
        // one to switch away from.
        lobby->MakeLoadingScreenCurrent();
        lobby->Enable();
    }
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) shell.world.Step(seconds);
    }
    // The fade's show animation ends (the screen is covered), then frames pass.
    void Covered(int frames = 3) {
        fade->OnShowAnimationEnds();
        Frames(frames);
    }
    // The fade's hide animation ends.
    void Uncovered() { fade->OnHideAnimationEnds(); }
    // A whole switch: covered, activated, uncovered.
    void CompleteSwitch() {
        // Covered also steps three frames, which gives the controller time to exchange the screens
        // before the fade is reported as gone.
        Covered();
        Uncovered();
    }
    // Leaves the list empty, so the next call returns just the hooks recorded since this one.
    std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

    korv::MemoryPreferences preferences;
    shell_test::ShellWorld shell;
    std::vector<std::string> hooks;
    engine::GameObject* root = nullptr;
    engine::GameObject* screens = nullptr;
    Lobby* lobby = nullptr;
    korv::client::ShowHideBackgroundFade* fade = nullptr;
    RecordingScreen* loading = nullptr;
    RecordingScreen* main = nullptr;
    RecordingScreen* map = nullptr;
    RecordingScreen* deck = nullptr;
    RecordingScreen* craft = nullptr;
};

}  // namespace lobby_test
