// The lobby controller's per-frame work: a frame on the main screen that
// handles one deferred reply, and the frames of a switch between two screens
// (the fade's ends are signalled at once), on a lobby built in code; and an
// idle frame resting on the main screen, a plain screen's against the main
// lobby screen's own (its background's globes, character tap areas, events
// button and tournament poll).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lobby/Frame.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyUI.h"
#include "lobby/MainLobbyScreen.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "shell/ClientProjectSettings.h"
#include "ui/DialogsManager.h"
#include "ui/GameButtonUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

namespace engine = korv::engine;
using korv::client::LobbyUI;
using korv::client::PlainLobbyScreen;
using Switchable = KorvaneCommon::UI::SwitchableScreen;

// Builds a lobby by hand and measures its frames in four benchmarks, each on a fresh BenchLobby.
// The constructor wires a controller, a fade and two screens together, then plays the first
// opening through, so that timing starts with the main screen at rest. No animation runs the fade
// here: the code calls OnShowAnimationEnds and OnHideAnimationEnds itself, in that order, with
// frames between them. The benchmarks then step the world by kFrame, either alone, after queuing a
// reply or around a screen switch.
constexpr float kFrame = 0.02f;
// Has to match the steps in BM_LobbySwitchFrame: one after ActivateScreen, kSwitchFrames - 2 = 2
// after the fade is shown and one after it is hidden, 4 in all. Below 2 the division there would
// no longer fit the frames run.
constexpr int kSwitchFrames = 4;

struct BenchLobby {
    // withMainScreen: the main screen is a main lobby screen with its background.
    explicit BenchLobby(bool withMainScreen = false) : world(ClientProjectSettings()) {
        korv::Preferences::SetCurrent(&preferences);
        auto source = std::make_unique<engine::MemorySceneSource>();
        // The scene brings no objects of its own; the constructor creates them once it is loaded.
        source->AddBuilder("Lobby", [](engine::World&) { return std::vector<engine::GameObject*>{}; });
        world.sceneManager().AddSource(std::move(source));
        world.sceneManager().LoadSceneNow("Lobby", engine::LoadSceneMode::Single);
        world.CreateGameObject("Dialogs")->AddComponent<KorvaneCommon::DialogsManager>();
        engine::GameObject* root = world.CreateGameObject("LobbyUI");
        // The root is inactive and the controller disabled until the fields are assigned, so that
        // its start-up does not meet null references.
        root->SetActive(false);
        lobby = root->AddComponent<LobbyUI>();
        lobby->SetEnabled(false);
        engine::GameObject* fadeObject = Child(root, "Fade", false);
        fade = fadeObject->AddComponent<korv::client::ShowHideBackgroundFade>();
        // The listener captures this, so a BenchLobby has to stay where it was constructed.
        fade->_onFadeFinished.AddListener([this] { lobby->OnFadeFinished(); });
        lobby->_backgroundFade = fadeObject;
        lobby->_defaultBackground = Child(root, "Background", false);
        engine::GameObject* screens = Child(root, "Screens", true);
        lobby->_switchableScreens = screens->transform();
        // The cast gives both branches a common type, since neither screen's pointer converts to
        // the other's.
        main = withMainScreen ? MainScreen(screens, root) : static_cast<Switchable*>(Screen(screens, "_MainLobbyScreen"));
        other = Screen(screens, "Craft");
        lobby->_defaultScreen = main;
        lobby->_mainLobbyScreen = main;
        lobby->_screenCraft = other;
        root->SetActive(true);
        lobby->Enable();
        Frames(3);
        // The opening of the default screen also waits for the fade, so both of its ends are
        // signalled here before any timing.
        fade->OnShowAnimationEnds();
        Frames(3);
        fade->OnHideAnimationEnds();
    }
    // The pointer is cleared before the members are destroyed, so it is not left pointing at this
    // lobby's preferences.
    ~BenchLobby() { korv::Preferences::SetCurrent(nullptr); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active) {
        engine::GameObject* o = world.CreateGameObject(name);
        o->transform()->SetParent(parent->transform(), false);
        o->SetActive(active);
        return o;
    }
    // The screen's object starts inactive, leaving it to the lobby to show it, while its frame is
    // active in itself and so appears along with the screen.
    PlainLobbyScreen* Screen(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = Child(parent, name, false);
        auto* screen = o->AddComponent<PlainLobbyScreen>();
        screen->_windowFrame = Child(o, name + "Frame", true)->AddComponent<KorvaneCommon::UI::Frame>();
        return screen;
    }
    // Gives the main lobby screen the parts it works on each frame. The background hangs under the
    // lobby's root, not under the screen, so the screen reaches it through its field.
    MainLobbyScreen* MainScreen(engine::GameObject* parent, engine::GameObject* root) {
        engine::GameObject* o = Child(parent, "_MainLobbyScreen", false);
        auto* screen = o->AddComponent<MainLobbyScreen>();
        screen->_windowFrame = Child(o, "_MainLobbyScreenFrame", true)->AddComponent<KorvaneCommon::UI::Frame>();
        engine::GameObject* background = Child(root, "MainBackground", true);
        engine::GameObject* globes = Child(background, "Globes", true);
        for (int i = 1; i <= 3; ++i) Child(globes, "Globe" + std::to_string(i), true);
        screen->_screenBackground = background;
        // Must equal the name given to the globes' container above, as the screen is handed only
        // this text and no pointer.
        screen->_chaptersGlobesContainerName = "Globes";
        for (const char* name : {"HeroTap", "AshCallerTap", "MorrowinTap", "NpcTap"})
            screen->charactersButtons.push_back(Child(o, name, false));
        engine::GameObject* events = Child(o, "Events", true);
        auto* button = events->AddComponent<KorvaneCommon::UI::GameButtonUI>();
        button->_button = events->AddComponent<engine::Button>();
        button->_canvasGroup = events->AddComponent<engine::CanvasGroup>();
        button->_marker = Child(events, "Marker", true);
        screen->_eventsLobbyButton = button;
        return screen;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    // Declared before the world, so it is constructed first and destroyed after it.
    korv::MemoryPreferences preferences;
    engine::World world;
    LobbyUI* lobby = nullptr;
    korv::client::ShowHideBackgroundFade* fade = nullptr;
    Switchable* main = nullptr;
    PlainLobbyScreen* other = nullptr;
};

void BM_LobbyDeferredReplyFrame(benchmark::State& state) {
    BenchLobby lobby;
    for (auto _ : state) {
        lobby.lobby->OnAbstractResponse(std::make_shared<KorvaneServer::Operations::GetPendingRewardsResponse>());
        lobby.world.Step(kFrame);
    }
    // An empty queue at the end shows that the steps handled the replies; otherwise the time would
    // be partly that of piling them up.
    if (lobby.lobby->QueuedReplies() != 0) state.SkipWithError("a reply stayed queued");
}
BENCHMARK(BM_LobbyDeferredReplyFrame)->Unit(benchmark::kMillisecond);

// A switch there and back; the time reported is that of one of its frames.
void BM_LobbySwitchFrame(benchmark::State& state) {
    BenchLobby lobby;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The target is the screen not shown now, so the first iteration goes from the main screen
        // to Craft and the next one comes back.
        lobby.lobby->ActivateScreen(lobby.lobby->CurrentScreen() == lobby.main ? lobby.other : lobby.main);
        lobby.world.Step(kFrame);
        lobby.fade->OnShowAnimationEnds();
        lobby.Frames(kSwitchFrames - 2);
        lobby.fade->OnHideAnimationEnds();
        lobby.world.Step(kFrame);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The measured span covers the whole switch, so it is divided by its frames: 8 ms for a
        // switch would be reported as 2 ms.
        state.SetIterationTime(elapsed.count() / kSwitchFrames);
    }
}
BENCHMARK(BM_LobbySwitchFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame resting on the main screen, a plain one or the main lobby screen.
void BM_LobbyIdleFrame(benchmark::State& state) {
    BenchLobby lobby;
    for (auto _ : state) lobby.world.Step(kFrame);
    // Checked after the loop, so that a lobby that has left the main screen does not pass as an
    // idle one.
    if (lobby.lobby->CurrentScreen() != lobby.main) state.SkipWithError("not on the main screen");
}
BENCHMARK(BM_LobbyIdleFrame)->Unit(benchmark::kMicrosecond);

// The same loop as BM_LobbyIdleFrame with only the screen changed, so the difference between the
// two times is the cost of the main lobby screen's own work.
void BM_MainLobbyScreenFrame(benchmark::State& state) {
    BenchLobby lobby(true);
    for (auto _ : state) lobby.world.Step(kFrame);
    if (lobby.lobby->CurrentScreen() != lobby.main) state.SkipWithError("not on the main screen");
}
BENCHMARK(BM_MainLobbyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
