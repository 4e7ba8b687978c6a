// The daily tasks panel: a task's progress capped at its target, its icons and
// completed objects, which of the go, claim and get-premium buttons it shows
// for each state, the pooled items of a shorter list, and the screens its go
// button leads to.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/DailyTasksPanel.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "lobby/LobbyTestWorld.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::DailyTaskItemView;
using KorvaneCommon::UI::DailyTaskList;
using KorvaneCommon::UI::DailyTasksPanelView;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::DailyTaskDestination;
using KorvaneServer::GameData::DailyTaskModel;
using KorvaneServer::GameData::DailyTasksData;

// A day number, used both for the server's time and for the last day of premium. Premium still
// counts on its last day: kTaskDay has it, and kTaskDay - 1 does not.
constexpr int64_t kTaskDay = 740'000;

// The wrapper needs an engine button to drive, and both go on the same object. Showing or hiding
// the button is then a matter of that object's active flag.
GameButtonUI* TaskButton(engine::World& w, engine::GameObject* parent, const char* name) {
    engine::GameObject* object = ui_test::Child(w, parent, name);
    auto* button = object->AddComponent<GameButtonUI>();
    button->_button = object->AddComponent<engine::Button>();
    return button;
}

struct TasksWorld {
    shell_test::ShellWorld shell;
    AccountData account;
    // Points at the account above and is in turn used by the scope below. The three must stay in
    // this order, so that they are torn down from the scope back to the account.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    DailyTasksPanelView* panel = nullptr;

    TasksWorld() {
        RegisterClientTypes();
        // Five seconds into the day, so that dividing by a day's milliseconds gives exactly
        // kTaskDay.
        korv::Clock::SetServerTimeMillis(kTaskDay * 86'400'000 + 5000);
        // The tests write the last day of premium through this pointer, so it has to be filled
        // before any of them runs.
        account.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
        // The key ends in the task's techName, here "win", and the placeholder takes the target: a
        // target of 5 reads "Win 5 battles".
        korv::LocalizationStore::SetCurrent("English", {{"task_description_win", "Win {0} battles"}});
        engine::World& w = shell.world;
        // The item is a template with its parts wired up by hand. The panel makes its items from
        // it, so what is set here is what each of them starts with.
        engine::GameObject* item = w.CreateTemplate("Task");
        item->AddComponent<engine::RectTransform>();
        auto* view = item->AddComponent<DailyTaskItemView>();
        view->_commonIcon = ui_test::Child(w, item, "Common");
        view->_premiumIcon = ui_test::Child(w, item, "Premium");
        view->_taskDescriptionText = ui_test::Child(w, item, "Description")->AddComponent<engine::Text>();
        view->_progressionSlider = ui_test::Child(w, item, "Slider")->AddComponent<engine::Slider>();
        view->_progressionText = ui_test::Child(w, item, "Progress")->AddComponent<engine::Text>();
        view->_goButton = TaskButton(w, item, "Go");
        view->_claimButton = TaskButton(w, item, "Claim");
        view->_getPremiumButton = TaskButton(w, item, "GetPremium");
        // Two objects, so that a test can see the whole list being switched and not just its first
        // entry.
        view->_completedObjects = {ui_test::Child(w, item, "Done"), ui_test::Child(w, item, "Tick")};

        engine::GameObject* root = w.CreateGameObject("Tasks");
        root->AddComponent<engine::RectTransform>();
        panel = root->AddComponent<DailyTasksPanelView>();
        panel->_dailyTaskItemPrefab = view;
        panel->_dailyTasksContainer = ui_test::Child(w, root, "Content")->AddComponent<engine::RectTransform>();
    }
};

// The defaults describe a plain task that is not premium, not yet rewarded and leads to the
// campaign. The tests name what differs.
DailyTaskModel Task(int32_t id, int64_t points, int32_t target, bool premium = false, bool taken = false,
                    DailyTaskDestination go = DailyTaskDestination::PVE_CAMPAIN) {
    DailyTaskModel model;
    model.TasksData = std::make_unique<DailyTasksData>();
    model.TasksData->id = id;
    model.TasksData->techName = "win";
    model.TasksData->targetPoints = target;
    model.TasksData->isPremium = premium;
    model.TasksData->goDestination = go;
    model.CurrentPoints = points;
    model.isRewardTaken = taken;
    return model;
}

// Even with no models this returns a list that exists and is empty, because of the emplace. The
// tests start from that and push their tasks through the arrow, which needs a list to be there.
DailyTaskList Tasks(std::vector<DailyTaskModel> models) {
    DailyTaskList list;
    list.emplace();
    for (DailyTaskModel& model : models) list->push_back(std::move(model));
    return list;
}

// Reads the object's own active flag and does not look at its parents.
bool Visible(const engine::Ref<GameButtonUI>& button) { return button->gameObject()->activeSelf(); }

TEST(DailyTasksPanelTest, ProgressPastTheTargetIsShownFullAndTheTaskClaimable) {
    TasksWorld w;
    DailyTaskList list = Tasks({});
    // Seven points towards a target of five. Text and slider both stop at 5, and the surplus does
    // not keep the task from being claimable.
    list->push_back(Task(1, 7, 5));
    w.panel->SetData(list);
    ASSERT_EQ(w.panel->Items().size(), 1u);
    const DailyTaskItemView& item = *w.panel->Items()[0];
    EXPECT_EQ(item._progressionText->text(), "5/5");
    EXPECT_EQ(item._progressionSlider->value(), 5);
    EXPECT_EQ(item._progressionSlider->maxValue, 5);
    EXPECT_EQ(item._taskDescriptionText->text(), "Win 5 battles");
    EXPECT_TRUE(item._commonIcon->activeSelf());
    EXPECT_FALSE(item._premiumIcon->activeSelf());
    EXPECT_TRUE(Visible(item._claimButton));
    EXPECT_FALSE(Visible(item._goButton));
    EXPECT_FALSE(Visible(item._getPremiumButton));
    for (const auto& done : item._completedObjects) EXPECT_TRUE(done->activeSelf());
}

TEST(DailyTasksPanelTest, EachStateShowsItsButtons) {
    // Points are measured against a target of 5, so 2 is under way and 5 is complete. At most one
    // of the three buttons shows in a row, and two complete states show none: a reward already
    // taken, and a premium task without premium.
    struct Case {
        const char* name;
        int64_t points;
        bool premiumTask, taken;
        int64_t premiumLastDay;
        DailyTaskDestination go;
        bool goShown, claimShown, getPremiumShown;
    };
    const auto campaign = DailyTaskDestination::PVE_CAMPAIN;
    const Case cases[] = {
        {"under way", 2, false, false, 0, campaign, true, false, false},
        {"under way, leading nowhere", 2, false, false, 0, DailyTaskDestination::NONE, false, false, false},
        {"complete and claimed", 5, false, true, 0, campaign, false, false, false},
        {"premium under way without premium", 2, true, false, 0, campaign, false, false, true},
        {"premium complete without premium", 5, true, false, kTaskDay - 1, campaign, false, false, false},
        {"premium under way with premium", 2, true, false, kTaskDay, campaign, true, false, false},
        {"premium complete with premium", 5, true, false, kTaskDay, campaign, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the panel builds its item afresh and no button state is
        // carried over.
        TasksWorld w;
        w.account.battlePass->premiumBattlePassLastDay = c.premiumLastDay;
        DailyTaskList list = Tasks({});
        list->push_back(Task(1, c.points, 5, c.premiumTask, c.taken, c.go));
        w.panel->SetData(list);
        const DailyTaskItemView& item = *w.panel->Items()[0];
        EXPECT_EQ(Visible(item._goButton), c.goShown);
        EXPECT_EQ(Visible(item._claimButton), c.claimShown);
        EXPECT_EQ(Visible(item._getPremiumButton), c.getPremiumShown);
        EXPECT_EQ(item._premiumIcon->activeSelf(), c.premiumTask);
        // Completion follows the points alone. The objects show for a finished premium task even
        // when the player has no premium to claim it with.
        EXPECT_EQ(item._completedObjects[0]->activeSelf(), c.points >= 5);
    }
}

TEST(DailyTasksPanelTest, AShorterListKeepsTheRestOfThePoolHidden) {
    TasksWorld w;
    DailyTaskList eight = Tasks({});
    for (int32_t i = 1; i <= 8; ++i) eight->push_back(Task(i, 0, 5));
    w.panel->SetData(eight);
    ASSERT_EQ(w.panel->Items().size(), 8u);
    // A reference to the account's own list, so the second call hands the panel the account's data
    // and not a separate copy.
    DailyTaskList& five = w.account.DailyTasks();
    five = Tasks({});
    for (int32_t i = 11; i <= 15; ++i) five->push_back(Task(i, 0, 5));
    w.panel->SetData(five);
    // The pool does not shrink: eight items remain, and the last three are switched off for later
    // use.
    ASSERT_EQ(w.panel->Items().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(w.panel->Items()[i]->gameObject()->activeSelf(), i < 5) << i;
        if (i < 5) {
            // The new ids start at 11, so item 0 must hold 11 and no longer 1. This shows that
            // reused items are bound to the new tasks and not merely left visible.
            EXPECT_EQ(w.panel->Items()[i]->Model()->TasksData->id, 11 + static_cast<int32_t>(i));
        }
    }
}

// The go button of a task under way switches the lobby to the task's place; a
// task leading nowhere leaves the lobby where it is.
TEST(DailyTasksPanelTest, TheGoButtonLeadsToTheTasksPlace) {
    // fromMain says where the lobby stands before the click. The last two cases start from the
    // craft screen: returning to the main screen is then a real change, and leading nowhere can be
    // seen to stay put.
    struct Case {
        const char* name;
        DailyTaskDestination go;
        bool fromMain;
        const char* screen;
    };
    const Case cases[] = {
        {"the campaign", DailyTaskDestination::PVE_CAMPAIN, true, "MissionsMap"},
        {"the forge", DailyTaskDestination::FORGE, true, "Craft"},
        {"the main screen", DailyTaskDestination::MAIN_SCREEN, false, "_MainLobbyScreen"},
        {"nowhere", DailyTaskDestination::NONE, false, "Craft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterClientTypes();
        lobby_test::LobbyWorld lw;
        AccountData account;
        account.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
        FixedSessionAccount provider{&account};
        ScopedSessionAccount scoped{provider};
        lw.Start();
        lw.Frames(3);
        // The lobby's opening switch is completed before anything is clicked, and so is the switch
        // to the craft screen, so that the go button acts on a lobby at rest.
        lw.CompleteSwitch();
        if (!c.fromMain) {
            lw.lobby->OnCraftScreenClick();
            lw.CompleteSwitch();
        }
        engine::World& w = lw.shell.world;
        engine::GameObject* object = w.CreateGameObject("Task");
        object->AddComponent<engine::RectTransform>();
        // The item is built bare, with its three buttons and no texts, icons or slider. The click
        // needs no more than that, and no panel is involved.
        auto* item = object->AddComponent<DailyTaskItemView>();
        item->_goButton = TaskButton(w, object, "Go");
        item->_claimButton = TaskButton(w, object, "Claim");
        item->_getPremiumButton = TaskButton(w, object, "GetPremium");
        // No points out of 5, so the task is under way, the state in which the go button applies.
        DailyTaskModel task = Task(1, 0, 5, false, false, c.go);
        item->Setup(task);
        item->OnGoButtonClick();
        // Called for the nowhere case too, so that a switch started by mistake would have finished
        // and would show in the name below.
        lw.CompleteSwitch();
        ASSERT_NE(lw.lobby->CurrentScreen(), nullptr);
        EXPECT_EQ(lw.lobby->CurrentScreen()->gameObject()->name(), c.screen);
    }
}

}  // namespace
