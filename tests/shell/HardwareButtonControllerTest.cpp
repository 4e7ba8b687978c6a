// The back-key router: each Escape press goes to exactly one registrant.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeDialogs.h"
#include "rules/board/GameLogic.h"
#include "shell/HardwareButtonController.h"
#include "shell/SceneSingleton.h"
#include "shell/ShellWorld.h"

namespace {

namespace engine = korv::engine;

// A battle scene's controller as the client places it.
class TestBattleController : public engine::Behaviour, public GameLogic {
public:
    // The router tests don't use an initiative bar, so the stub has none to give.
    IInitiativeBarService* InitiativeBarService() override { return nullptr; }
};

// Puts recording screens behind the router, so a test chooses the lobby screen, the interstitial
// and the battle menu by setting fields. Presses go through the world's input queue, except where
// a test calls HandleEscapeEvent directly for its return value.
class RouterTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so screens exists before its address is
    // handed over here. SetScreens returns the former pointer, which the destructor puts back
    // before screens is destroyed.
    RouterTest() : previousScreens(HardwareButtonController::SetScreens(&screens)) {
        router = HardwareButtonController::Instance();
        world.Step(0.02f);
    }
    ~RouterTest() override {
        HardwareButtonController::SetScreens(previousScreens);
        engine::NativeDialogs::ResetForTests();
    }

    // Runs two frames after queuing the key, so the whole press is taken in before the caller
    // looks at the result or queues another.
    void PressEscape() {
        world.Service<engine::InputState>().queue.KeyPress(engine::KeyCode::Escape);
        world.Step(0.02f);
        world.Step(0.02f);
    }
    // The new object is active and subscribed at once, so the order of Popup calls decides which
    // pop-up counts as the newer.
    engine::GameObject* Popup(const std::string& name) {
        engine::GameObject* popup = world.CreateGameObject(name);
        router->Subscribe(popup);
        return popup;
    }
    bool QuitRequested() { return world.Service<engine::ApplicationState>().quitRequested; }

    shell_test::ShellWorld shell;
    engine::World& world = shell.world;
    RecordingBackKeyScreens screens;
    IBackKeyScreens* previousScreens;
    HardwareButtonController* router = nullptr;
    std::vector<std::string> heard;
};

// One press has to deal with both entries: the hidden pop-up is dropped without using up the
// press, and the older one is closed and removed. Hence the count falls from 2 to 0.
TEST_F(RouterTest, TheNewerPopupAlreadyHiddenIsSkippedAndTheOlderCloses) {
    engine::GameObject* older = Popup("Settings");
    engine::GameObject* newer = Popup("Message");
    router->Subscribe(older);
    EXPECT_EQ(router->popupCount(), 2) << "a pop-up is listed once";
    newer->SetActive(false);
    PressEscape();
    EXPECT_FALSE(older->activeSelf());
    EXPECT_EQ(router->popupCount(), 0);
}

// Back actions, unlike pop-ups, may be listed twice. Each press takes one entry off, so two
// entries last for two presses, and Unsubscribe leaves one of the two.
TEST_F(RouterTest, ABackActionPushedTwiceRunsOncePerPress) {
    int runs = 0;
    FuncBack action = MakeFuncBack([&] { ++runs; });
    router->Subscribe(action);
    router->Subscribe(action);
    PressEscape();
    EXPECT_EQ(runs, 1);
    PressEscape();
    EXPECT_EQ(runs, 2);
    router->Subscribe(action);
    router->Subscribe(action);
    router->Unsubscribe(action);
    EXPECT_EQ(router->backActionCount(), 1) << "unsubscribing removes one entry";
}

// Reset empties the pop-ups and back actions, and the last press shows that the screen callback
// outlived it. The pop-up is subscribed again before the tutorial flag is set, so the ignored
// press had both a pop-up and a callback to reach.
TEST_F(RouterTest, ResetKeepsScreenCallbacksAndTutorialIgnoresTheKey) {
    int screenRuns = 0;
    router->Subscribe("_DecksScreen", MakeFuncBack([&] { ++screenRuns; }));
    engine::GameObject* popup = Popup("Dialog");
    router->Subscribe(MakeFuncBack([] {}));
    router->Reset();
    EXPECT_EQ(router->popupCount(), 0);
    EXPECT_EQ(router->backActionCount(), 0);
    screens.lobbyScreenName = "_DecksScreen";
    router->Subscribe(popup);
    router->SetIsTutorial(true);
    PressEscape();
    EXPECT_TRUE(popup->activeSelf()) << "nothing at all during the tutorial";
    EXPECT_EQ(screenRuns, 0);
    router->SetIsTutorial(false);
    router->Unsubscribe(popup);
    PressEscape();
    EXPECT_EQ(screenRuns, 1);
}

TEST_F(RouterTest, InterstitialBattleMenuAndAScreenWithoutCallback) {
    int runs = 0;
    router->Subscribe(MakeFuncBack([&] { ++runs; }));
    screens.interstitialShown = true;
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_EQ(runs, 0) << "an ad on screen takes the press";
    screens.interstitialShown = false;

    InstallSceneSearch<GameLogic>();
    world.CreateGameObject("Battle")->AddComponent<TestBattleController>();
    // Drops the back action left over from the interstitial case, which could otherwise take this
    // press before the battle menu.
    router->Reset();
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_EQ(screens.battleMenuOpened, 1);
    // Both the finder and the instance are cleared, so the cases below are not taken for a battle.
    GameLogic::SetFinder(nullptr);
    GameLogic::SetInstance(nullptr);

    screens.lobbyScreenName = "_ShopScreen";
    CapturingLogSink log;
    EXPECT_TRUE(router->HandleEscapeEvent()) << "used even when nothing applied";
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Window _ShopScreen is null"});
    screens.lobbyScreenName.reset();
    EXPECT_TRUE(router->HandleEscapeEvent()) << "outside battle and lobby: used";
}

TEST_F(RouterTest, TheQuitQuestionAnsweredEachWay) {
    // No texts loaded (whatever ran before in this process): the question shows its keys.
    korv::LocalizationStore::ResetForTests();
    screens.lobbyScreenName = HardwareButtonController::MAIN_LOBBY_SCREEN;
    // Button 0 is button_ok, 1 is button_cancel and -1 is neither. The quitting row comes last
    // because nothing in the loop clears quitRequested, and a later row expecting false would
    // fail.
    const struct {
        int button;
        bool quits;
    } rows[] = {{1, false}, {-1, false}, {0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        PressEscape();
        ASSERT_EQ(engine::NativeDialogs::openDialogs().size(), 1u);
        const engine::NativeDialog& dialog = engine::NativeDialogs::openDialogs()[0];
        EXPECT_EQ(dialog.kind, engine::NativeDialogKind::Question);
        EXPECT_EQ(dialog.title, "");
        EXPECT_EQ(dialog.message, "exit_game_text");
        EXPECT_EQ(dialog.buttons, (std::vector<std::string>{"button_ok", "button_cancel"}));
        // The scripted answer takes effect in the next step, which closes the dialog and so leaves
        // the list empty for the next row.
        engine::NativeDialogs::ScriptAnswer(row.button);
        world.Step(0.02f);
        EXPECT_TRUE(engine::NativeDialogs::openDialogs().empty());
        EXPECT_EQ(QuitRequested(), row.quits);
    }
}

// Two pop-ups (the newer hidden by its own button), a pushed back action and a
// lobby screen's callback; four presses through the input queue.
TEST_F(RouterTest, FourEscapePressesEachReachOneRegistrant) {
    engine::GameObject* older = Popup("RewardsDialog");
    engine::GameObject* newer = Popup("MessageBox");
    router->Subscribe(MakeFuncBack([&] { heard.push_back("back action"); }));
    router->Subscribe("_DecksScreen", MakeFuncBack([&] { heard.push_back("decks screen"); }));
    screens.lobbyScreenName = "_DecksScreen";
    // The presses then go down in order: the older pop-up, the back action, the screen's callback,
    // and on the main lobby screen the quit question.
    newer->SetActive(false);

    PressEscape();
    EXPECT_FALSE(older->activeSelf());
    EXPECT_TRUE(heard.empty());
    PressEscape();
    EXPECT_EQ(heard, std::vector<std::string>{"back action"});
    PressEscape();
    EXPECT_EQ(heard, (std::vector<std::string>{"back action", "decks screen"}));

    screens.lobbyScreenName = HardwareButtonController::MAIN_LOBBY_SCREEN;
    PressEscape();
    EXPECT_EQ(heard.size(), 2u);
    ASSERT_EQ(engine::NativeDialogs::openDialogs().size(), 1u);
    // Answer 1 is button_cancel, so the dialog must close without a quit request.
    engine::NativeDialogs::ScriptAnswer(1);
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    EXPECT_FALSE(QuitRequested()) << "answered no, the game runs on";
    EXPECT_TRUE(engine::NativeDialogs::openDialogs().empty());
    EXPECT_EQ(HardwareButtonController::Instance(), router);
}

}  // namespace
