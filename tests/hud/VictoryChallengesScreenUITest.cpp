// The after-mission screen of challenge missions: the challenge rows (plates,
// icons, texts, reward cells), the payout of the challenges completed now
// into the frame's cash panel and the balance restored at Continue, the
// card steps (passed over when empty), the tutorial gates, Escape, and the
// reward-card scroll's cells.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "core/UtilitesCore.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "hud/HudTypes.h"
#include "hud/RewardCardsScroll.h"
#include "hud/VictoryChallengeUI.h"
#include "hud/VictoryChallengesScreenUI.h"
#include "lobby/Frame.h"
#include "progression/RewardContainerUI.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/SignedInShellWorld.h"
#include "shell/SmoothValue.h"
#include "support/SampleTables.h"
#include "ui/ShowHideUI.h"
#include "ui/UITypes.h"

namespace victory_challenges_screen_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;
using State = VictoryChallengesScreenState;
using Reward = QuestEventManager::Reward;

// The screen with its frame, a template row with both icon sets and a
// template reward cell, the card step's window and a template card view.
struct AfterMissionWorld {
    // Members are built in this order and destroyed in reverse, so the tables exist before the
    // signed-in world and outlast it. The two references below must likewise follow signedIn.
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    AccountData& account = signedIn.account;
    // Built without collaborators; the tests fill it by hand with Challenge, Drawn and SetReward
    // before calling Open.
    QuestEventManager script{nullptr, nullptr};
    VictoryChallengesScreenUI* screen = nullptr;
    Frame* frame = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* cardsWindow = nullptr;
    engine::GameObject* grid = nullptr;
    engine::GameObject* skullsTutorial = nullptr;
    ShowHideWithCallbackUI* fade = nullptr;
    engine::Text* level = nullptr;
    engine::Text* cardsNum = nullptr;
    SmoothValue* xp = nullptr;
    int exits = 0;

    AfterMissionWorld() {
        UITypes::Register();
        HudTypes::Register();
        korv::LocalizationStore::Texts texts;
        texts.Set("label_victory_level", "Level {0}");
        texts.Set("label_victory_receive_cards", "You get {0} cards");
        texts.Set("label_mission_complete", "Mission complete");
        // These two texts cover the ampersand rule: a row shows what stands before the first
        // ampersand, without the trailing space, but an ampersand as the very first character does
        // not cut the text.
        texts.Set("kill_all", "Kill them all & more   & even more");
        texts.Set("amp_first", "&Keep this");
        texts.Set("plain", "Survive");
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        // These flags are static and would carry over between tests, so they are set here and
        // cleared in the destructor.
        ServerRequest::isTutorial = false;
        ServerRequest::isPlayingFromLobby = true;
        // The payout test shows that Credits use index 0 and Boosters index 4 of this list.
        account.cash = {100, 50, 0, 0, 10};
        account.armorLevels[static_cast<size_t>(account.selectedArmor)] = 7;

        engine::GameObject* root = Child(nullptr, "AfterMission");
        // Kept inactive while the fields are assigned; the screen first becomes visible through
        // Open.
        root->SetActive(false);
        screen = root->AddComponent<VictoryChallengesScreenUI>();
        engine::GameObject* frameObject = Child(root, "Frame");
        frame = frameObject->AddComponent<Frame>();
        left = Child(frameObject, "Left");
        frame->_leftButton = left->AddComponent<engine::Button>();
        frame->_rightButton = Child(frameObject, "Right")->AddComponent<engine::Button>();
        screen->_frame = frame;

        // The template is inactive, and so a copy made from it by hand has to be activated before
        // its cells can be looked at.
        engine::GameObject* row = Child(root, "RowTemplate", false);
        row->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 60});
        VictoryChallengeUI* templateRow = row->AddComponent<VictoryChallengeUI>();
        templateRow->_text = Child(row, "Text")->AddComponent<engine::Text>();
        // The loop takes pointers so that the real sets are filled. Each set gets objects of its
        // own, although the names repeat.
        for (auto* set : {&templateRow->_mainMissionIcons, &templateRow->_additionalMissionIcons}) {
            set->_completeIcon = Child(row, "Icon");
            set->_completeIconBack = Child(row, "Back");
            set->_incompleteIconBack = Child(row, "NoBack");
        }
        engine::GameObject* rewards = Child(row, "Rewards");
        templateRow->_rewardsContainer = rewards->GetComponent<engine::RectTransform>();
        templateRow->_rewardContainerPrefab = Child(row, "CellTemplate", false)->AddComponent<RewardContainerUI>();
        templateRow->_background = Child(row, "Plate")->AddComponent<engine::Image>();
        templateRow->_animationComplete = Child(row, "Completion");
        templateRow->_completeEffectPrefab = Child(row, "CompleteEffect", false);
        templateRow->_goldPlateSprite = "UI/plate_gold";
        templateRow->_steelPlateSprite = "UI/plate_steel";
        screen->_challengePrefab = templateRow;
        parent = Child(root, "Challenges");
        screen->_challengesParent = parent->GetComponent<engine::RectTransform>();

        level = Child(root, "Level")->AddComponent<engine::Text>();
        screen->_levelLabel = level;
        xp = Child(root, "Xp")->AddComponent<SmoothValue>();
        // Starts disabled, so a test can recognise the end of the payouts by the screen enabling
        // it.
        xp->SetEnabled(false);
        screen->_xpSkullProgressController = xp;
        cardsWindow = Child(root, "CardsWindow", false);
        screen->_cardsWindow = cardsWindow;
        grid = Child(cardsWindow, "Grid");
        screen->cardsGrid = grid->GetComponent<engine::RectTransform>();
        cardsNum = Child(cardsWindow, "CardsNum")->AddComponent<engine::Text>();
        screen->_cardsNumLabel = cardsNum;
        skullsTutorial = Child(root, "SkullsTutorial", false);
        screen->_skullsTutorial = skullsTutorial;
        fade = Child(root, "Fade", false)->AddComponent<ShowHideWithCallbackUI>();
        screen->_fadePanel = fade;
    }
    ~AfterMissionWorld() {
        ServerRequest::isTutorial = false;
        ServerRequest::isPlayingFromLobby = false;
        korv::LocalizationStore::ResetForTests();
    }

    // A null parent makes a top-level object. Every object gets its RectTransform here, which is
    // why callers can fetch one with GetComponent without adding it.
    engine::GameObject* Child(engine::GameObject* parentObject, const std::string& name, bool active = true) {
        engine::GameObject* o = w.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        if (parentObject) o->transform()->SetParent(parentObject->transform(), false);
        o->SetActive(active);
        return o;
    }
    // The two completion flags are independent. completedByAccount adds an entry to the account's
    // list, while completeNow marks the event itself: true with false is a challenge from an
    // earlier battle, true with true one completed in this mission. The number of existing events
    // serves as the id, which keeps ids distinct.
    QuestEvent& Challenge(const std::string& textId, int32_t challengeId, bool completedByAccount, bool completeNow,
                          bool reusable = false) {
        auto event = std::make_unique<QuestEvent>(textId, static_cast<int32_t>(script.GetEvents().size()), nullptr);
        event->SetActive(true);
        event->SetTextId(textId);
        event->challengeId = challengeId;
        event->isReusable = reusable;
        event->_isComplete = completeNow;
        if (completedByAccount) account.completedChallengesData.emplace_back(challengeId, KorvaneServer::GameData::ChallengeStatus::Manually, 0);
        // The reference is taken before the pointer is moved away. It refers to the event on the
        // heap, which the script owns from then on.
        QuestEvent& ref = *event;
        script.AddEvent(std::move(event));
        return ref;
    }
    // The challenge's drawn rows for the signed-in account.
    void Drawn(int32_t challengeId, const std::vector<RewardItemData>& rows) {
        // Rows pile up in one map that is handed over whole each time, so a second call for
        // another challenge still includes the rows of the first.
        for (const RewardItemData& row : rows) drawn[challengeId].push_back(row);
        script.SetCalculatedRewarsdForUser(account.id, drawn, QuestEventManager::CalculatedRewardsType::Challenges);
    }
    QuestEventManager::RewardsByKey drawn;
    // A row with the default weight of -1 can pass the reward filter, while the filter test uses a
    // weight of 5 to have a row left out.
    static RewardItemData Row(RewardType type, int32_t value, int32_t valueMax = -1, int32_t weight = -1,
                              const std::string& questId = "") {
        RewardItemData row;
        row.type = type;
        row.value = value;
        row.valueMax = valueMax;
        row.probabilityWeight = weight;
        row.questId = questId;
        return row;
    }
    // Script and account must be complete before this call: the rows are built and the starting
    // balance is worked out during it, so later additions would not be seen.
    void Open() {
        screen->Show();
        screen->Init(&script, false);
    }
    // Steps in slices of 0.05 s, so timers run frame by frame and do not jump over the whole span
    // at once.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) w.Step(0.05f);
    }
    // Null counts as not shown, and an inactive parent hides its children, so this can be false
    // for an object that is itself active.
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Inactive containers are skipped, so the count is what the player would see. The strings
    // allow the contents of two cells to be compared.
    static std::vector<std::string> Cells(const VictoryChallengeUI& row) {
        std::vector<std::string> shown;
        for (const auto& cell : row.RewardContainers())
            if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell->DebugString());
        return shown;
    }
};

TEST(VictoryChallengesScreen, WithoutChallengesTheRowsStayHiddenUntilTheFrameEndsItsAnimation) {
    AfterMissionWorld f;
    f.Open();
    EXPECT_TRUE(f.Shown(f.screen));
    EXPECT_TRUE(f.Shown(f.frame));
    EXPECT_FALSE(f.Shown(f.left)) << "the frame's left button is hidden";
    EXPECT_TRUE(f.screen->Rows().empty());
    EXPECT_FALSE(f.Shown(f.parent));
    // The number is the level of the selected armor, set to 7 by the fixture.
    EXPECT_EQ(f.level->text(), "Level 7");
    // Called by hand in place of the frame's own animation; the rows' parent is hidden until this
    // arrives, even when there are no rows.
    f.frame->AnimationFinish();
    EXPECT_TRUE(f.Shown(f.parent));
    EXPECT_EQ(f.screen->State(), State::Challenges);
}

TEST(VictoryChallengesScreen, OneContinuePassesBothEmptyCardStepsAndTheFadeLeavesTheLevel) {
    AfterMissionWorld f;
    f.Open();
    // The script holds no cards, so a single click runs from Challenges through both card steps to
    // Exit.
    f.screen->OnContinueClick();
    EXPECT_EQ(f.screen->State(), State::Exit);
    EXPECT_FALSE(f.Shown(f.cardsWindow)) << "no card step was shown";
    EXPECT_TRUE(f.Shown(f.fade));
    // Exit only starts the fade. The frame is hidden when the fade reports its end, which the test
    // triggers directly.
    f.fade->OnShowAnimationEnds();
    EXPECT_FALSE(f.Shown(f.frame)) << "leaving hides the frame";
    EXPECT_FALSE(ServerRequest::isTutorial);
}

TEST(VictoryChallengesScreen, TheMissionCardsStepAndATapOnACardContinues) {
    // The card views themselves are drawn in the HUD's picture test (they need a whole card template).
    AfterMissionWorld f;
    Reward reward;
    // One id appears twice, and the label still says 3: it counts cards, not different cards.
    reward.cards = std::vector<int32_t>{1001, 1001, 1002};
    f.script.SetReward(reward);
    f.Open();
    // Goes through the frame's button and not OnContinueClick, so the wiring between the two is
    // covered as well.
    f.frame->RightButton()->onClick.Invoke();
    EXPECT_EQ(f.screen->State(), State::Cards);
    EXPECT_TRUE(f.Shown(f.cardsWindow));
    EXPECT_FALSE(f.Shown(f.parent));
    EXPECT_EQ(f.cardsNum->text(), "You get 3 cards");
    // The tap needs no particular card; with null it still moves to the next step.
    f.screen->OnCardClick(nullptr);
    EXPECT_EQ(f.screen->State(), State::Exit) << "no random cards: the special step is passed over";
    EXPECT_TRUE(f.Shown(f.fade));
}

TEST(VictoryChallengesScreen, PlatesIconsAndTextsOfEarlierNowReusableAndOpenChallenges) {
    // The first three flags are the challenge's state and the next three what its row must show:
    // gold plate, complete icon, and completion still to be played.
    struct Case {
        const char* textId;
        bool byAccount, now, reusable;
        bool gold, completeIcon, completeNow;
        const char* text;
    };
    const Case cases[] = {
        {"kill_all", true, false, false, true, true, false, "Kill them all"},  // completed in an earlier battle
        {"plain", true, true, false, false, false, true, "Survive"},           // completed now: steel until its animation
        {"amp_first", true, false, true, false, false, false, "&Keep this"},   // reusable: never gold
        {"plain", false, false, false, false, false, false, "Survive"},        // open
    };
    for (const Case& c : cases) {
        // A fresh world for each case, because completed challenges and script events would
        // otherwise add up.
        AfterMissionWorld f;
        f.Challenge(c.textId, 21, c.byAccount, c.now, c.reusable);
        f.Open();
        ASSERT_EQ(f.screen->Rows().size(), 1u) << c.textId;
        VictoryChallengeUI& row = *f.screen->Rows()[0];
        EXPECT_TRUE(f.Shown(f.parent));
        EXPECT_EQ(row._text->text(), c.text);
        EXPECT_EQ(row.IsGoldPlate(), c.gold) << c.textId;
        EXPECT_EQ(row._additionalMissionIcons._completeIcon->activeSelf(), c.completeIcon) << c.textId;
        EXPECT_EQ(row._additionalMissionIcons._completeIconBack->activeSelf(), c.gold) << c.textId;
        EXPECT_EQ(row.isCompleteNow, c.completeNow) << c.textId;
        EXPECT_EQ(f.screen->IsAnyCompletedNow(), c.completeNow);
        // The completion effect is created only for a row that still has its completion to play.
        EXPECT_EQ(row.CompleteEffect() != nullptr, c.completeNow) << c.textId;
        EXPECT_FALSE(f.Shown(row._rewardsContainer.get())) << "no rewards on these rows";
        if (c.completeNow) {
            // Called by hand in the order the animation would use: first the icon appears, then
            // the end of the animation turns the plate.
            row.OnEnableCompleteIcon();
            row.OnEndCompleteAnimation();
            EXPECT_TRUE(row.IsGoldPlate()) << "the completion turns the plate gold";
            EXPECT_TRUE(row._additionalMissionIcons._completeIcon->activeSelf());
            EXPECT_TRUE(row.CompleteEffect()->activeSelf());
        }
    }
}

TEST(VictoryChallengesScreen, ChallengesCompletedNowPayTheirCashOnceAndContinueRestoresTheBalance) {
    AfterMissionWorld f;
    Reward reward;
    // The account's 100 and 10 already include this reward. The screen takes it off again, 100 -
    // 40 = 60 and 10 - 5 = 5, so that the challenges can add it back visibly.
    reward.cash = std::vector<int32_t>{40, 0, 0, 0, 5};
    f.script.SetReward(reward);
    f.Challenge("plain", 31, true, true);
    // An open challenge between the two completed ones, so that the payout has a row to skip.
    f.Challenge("plain", 32, false, false);
    f.Challenge("kill_all", 33, true, true);
    f.Drawn(31, {AfterMissionWorld::Row(RewardType::Credits, 25)});
    f.Drawn(33, {AfterMissionWorld::Row(RewardType::Credits, 15), AfterMissionWorld::Row(RewardType::Boosters, 5)});
    f.Open();
    EXPECT_EQ(f.account.cash, (std::vector<int32_t>{60, 50, 0, 0, 5})) << "the panel starts before the mission";
    ASSERT_EQ(f.screen->Rows().size(), 3u);
    // Each call pays the next completed row: 60 + 25 = 85 first, then 85 + 15 = 100 together with
    // 5 + 5 = 10 for the Boosters.
    f.screen->OnChallengeAnimationFinished();
    EXPECT_EQ(f.account.cash, (std::vector<int32_t>{85, 50, 0, 0, 5}));
    f.screen->OnChallengeAnimationFinished();  // the open row is passed over
    EXPECT_EQ(f.account.cash, (std::vector<int32_t>{100, 50, 0, 0, 10}));
    EXPECT_FALSE(f.xp->enabled());
    // Nothing is left to pay after the second call, so this one enables the progress controller,
    // and the one after it must change nothing.
    f.screen->OnChallengeAnimationFinished();
    f.screen->OnChallengeAnimationFinished();
    EXPECT_EQ(f.account.cash, (std::vector<int32_t>{100, 50, 0, 0, 10})) << "each row pays once";
    EXPECT_TRUE(f.xp->enabled()) << "all paid: the progress controller runs";
    // Values that cannot result from any payout, so the next check passes only if Continue really
    // writes the stored balance back.
    f.account.cash = {1, 1, 1, 1, 1};
    f.screen->OnContinueClick();
    EXPECT_EQ(f.account.cash, (std::vector<int32_t>{100, 50, 0, 0, 10})) << "the balance of when the screen opened";
}

TEST(VictoryChallengesScreen, TheRowsCompletionsFollowTheirDelaysAndComeBackForTheNextPayout) {
    AfterMissionWorld f;
    Reward reward;
    // The mission reward holds no cash here, so nothing is taken off and the panel starts at the
    // full 100.
    f.script.SetReward(reward);
    f.Challenge("plain", 41, true, true);
    f.Challenge("plain", 42, true, true);
    f.Drawn(41, {AfterMissionWorld::Row(RewardType::Credits, 10)});
    f.Drawn(42, {AfterMissionWorld::Row(RewardType::Credits, 20)});
    f.Open();
    // Only the first payout is called by hand, giving 100 + 10 = 110. The second has to come from
    // the row's own completion.
    f.screen->OnChallengeAnimationFinished();  // the first payout starts the first row's completion
    EXPECT_EQ(f.account.cash[0], 110);
    f.Seconds(0.2f);
    EXPECT_EQ(f.account.cash[0], 110) << "the first row waits 0.25 s";
    // 0.35 s in all, past the first row's 0.25 s delay, so the second row has paid: 110 + 20 =
    // 130.
    f.Seconds(0.15f);
    EXPECT_EQ(f.account.cash[0], 130) << "its completion came back for the second row";
    // Leaves time for the second row's completion, which finds no further row to pay and enables
    // the progress controller.
    f.Seconds(1.0f);
    EXPECT_TRUE(f.xp->enabled());
}

TEST(VictoryChallengesScreen, TheRewardFilterKeepsWhatTheRowShows) {
    // The number of cells is compared with what the filter should leave over for the given items
    // and flags.
    struct Case {
        std::vector<RewardItemData> items;
        bool completed, reusable;
        size_t cells;
    };
    using W = AfterMissionWorld;
    // An open or reusable challenge shows its plain rows and a completed one hides them, except a
    // row whose quest id is "Main_reward". A row with weight 5 is left out even when reusable, and
    // so are the Mate and Skulls rows.
    const Case cases[] = {
        {{W::Row(RewardType::Credits, 30), W::Row(RewardType::Parts, 4)}, false, false, 2},
        {{W::Row(RewardType::Credits, 30), W::Row(RewardType::Parts, 4)}, true, false, 0},
        {{W::Row(RewardType::Credits, 30), W::Row(RewardType::Parts, 4)}, true, true, 2},
        {{W::Row(RewardType::Parts, 4, -1, -1, "Main_reward")}, true, false, 1},
        {{W::Row(RewardType::Credits, 30, -1, 5)}, false, false, 0},
        {{W::Row(RewardType::Credits, 30, -1, 5)}, false, true, 0},
        {{W::Row(RewardType::Mate, 1), W::Row(RewardType::Skulls, 3)}, false, false, 0},
        {{}, false, false, 0},
    };
    for (const Case& c : cases) {
        W f;
        f.Open();
        // The row is copied straight from the template, so SetupRewards is tested without the
        // screen choosing its arguments.
        VictoryChallengeUI* row = engine::World::Current().Instantiate(f.screen->_challengePrefab.get());
        row->gameObject()->SetActive(true);
        row->SetupRewards(c.items, c.completed, c.reusable, nullptr);
        EXPECT_EQ(W::Cells(*row).size(), c.cells) << c.items.size() << " " << c.completed << c.reusable;
        // The container follows the list passed in, not the cells left after filtering: the second
        // case has two items and no cells, yet its container is active.
        EXPECT_EQ(row->_rewardsContainer->gameObject()->activeSelf(), !c.items.empty());
    }
}

TEST(VictoryChallengesScreen, AChestCompletedOnStartShowsItsCardsOnceAndEqualCardsShareACell) {
    AfterMissionWorld f;
    f.Open();
    VictoryChallengeUI* row = engine::World::Current().Instantiate(f.screen->_challengePrefab.get());
    row->gameObject()->SetActive(true);
    using W = AfterMissionWorld;
    // Both calls pass the same card, amounts and flags. Only the quest id differs, so any
    // difference between the cells comes from the chest rule.
    row->SetupRewards({W::Row(RewardType::SpecificCard, 1001, 3, -1, "Daily_Chest"),
                       W::Row(RewardType::SpecificCard, 1001, 3, -1, "Daily_Chest")},
                      true, false, nullptr);
    // The texts are copied now because the second SetupRewards fills the same row again.
    const std::vector<std::string> chest = W::Cells(*row);
    row->SetupRewards({W::Row(RewardType::SpecificCard, 1001, 3, -1, "Daily"),
                       W::Row(RewardType::SpecificCard, 1001, 3, -1, "Daily")},
                      true, false, nullptr);
    const std::vector<std::string> plain = W::Cells(*row);
    ASSERT_EQ(chest.size(), 1u) << "two rows of one card: one cell";
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_NE(chest[0], plain[0]) << "the chest's cards count at most one each";
}

TEST(VictoryChallengesScreen, InATutorialGameContinueWaitsForTheSkullsThenDismissesTheirPanel) {
    AfterMissionWorld f;
    // Tutorial marks are kept outside the fixture, so the test sets the ones it depends on and
    // clears them again at its end.
    UtilitesCore::SetTutorialComplete("Skulls", false);
    UtilitesCore::SetTutorialComplete("Challenges", false);
    ServerRequest::isTutorial = true;
    ServerRequest::isOfflinePlay = true;
    // Completed now, so there is a completion that Continue has to wait for.
    f.Challenge("plain", 51, true, true);
    f.Open();
    // Ignored while the completion is running: the state must not move.
    f.screen->OnContinueClick();
    EXPECT_EQ(f.screen->State(), State::Challenges) << "the completion is still running";
    // The first call deals with the only completed row. The second finds none left, and that is
    // when the skulls panel opens.
    f.screen->OnChallengeAnimationFinished();
    f.screen->OnChallengeAnimationFinished();
    EXPECT_TRUE(f.Shown(f.skullsTutorial));
    EXPECT_TRUE(ServerRequest::isTutorial) << "offline the tutorial flag stays";
    // With the panel open, Continue only closes it and marks "Skulls" as complete. It takes
    // another Continue to leave the step, which then marks "Challenges".
    f.screen->OnContinueClick();
    EXPECT_FALSE(f.Shown(f.skullsTutorial));
    EXPECT_EQ(f.screen->State(), State::Challenges) << "dismissing the panel is no step";
    EXPECT_TRUE(UtilitesCore::IsTutorialComplete("Skulls"));
    f.screen->OnContinueClick();
    EXPECT_EQ(f.screen->State(), State::Exit);
    EXPECT_TRUE(UtilitesCore::IsTutorialComplete("Challenges"));
    // Clears the marks for later tests, "Cards" included, since the last Continue also passed
    // through the card steps.
    UtilitesCore::SetTutorialComplete("Skulls", false);
    UtilitesCore::SetTutorialComplete("Challenges", false);
    UtilitesCore::SetTutorialComplete("Cards", false);
}

TEST(VictoryChallengesScreen, EscapeActsAsContinue) {
    AfterMissionWorld f;
    f.Open();
    auto& queue = f.w.Service<engine::InputState>().queue;
    // The key is only queued here; the screen reacts during the next Step. With no cards to show,
    // a single Escape goes all the way to Exit.
    queue.Add(engine::InputEvent(engine::InputEvent::Kind::KeyDown, engine::KeyCode::Escape));
    f.w.Step(0.02f);
    EXPECT_EQ(f.screen->State(), State::Exit);
}

// ---- the reward-card scroll ----

TEST(RewardCardsScroll, ACellShowsItsCardAtOnceOrRevealsItAfterItsTime) {
    AfterMissionWorld f;
    engine::GameObject* cellObject = f.Child(nullptr, "Cell");
    RewardsCardContainer* cell = cellObject->AddComponent<RewardsCardContainer>();
    cell->_cardContainer = f.Child(cellObject, "Holder")->GetComponent<engine::RectTransform>();
    cell->_cardOpeningEffect = f.Child(cellObject, "Opening", false);
    cell->_cardRevealEffect = f.Child(cellObject, "Reveal", false);
    CardUI* first = f.Child(nullptr, "First")->AddComponent<CardUI>();
    CardUI* second = f.Child(nullptr, "Second")->AddComponent<CardUI>();
    // Held from the start so that the destruction of the first card can be observed after the cell
    // has moved on to the second.
    const engine::Ref<CardUI> firstHeld(first);
    int revealed = 0;
    // The card is placed under the cell's holder at once, while the opening effect runs for the
    // 0.5 s given here.
    cell->UpdateContent(RewardCardData(first, true, 0.5f, [&revealed] { ++revealed; }));
    EXPECT_EQ(first->transform()->parent(), cell->_cardContainer.get());
    EXPECT_TRUE(cell->_cardOpeningEffect->activeSelf());
    EXPECT_TRUE(cell->IsRevealing());
    f.Seconds(0.4f);
    EXPECT_EQ(revealed, 0);
    // 0.6 s in all, past the reveal time: the callback has run once and the reveal effect has
    // replaced the opening one.
    f.Seconds(0.2f);
    EXPECT_EQ(revealed, 1);
    EXPECT_FALSE(cell->_cardOpeningEffect->activeSelf());
    EXPECT_TRUE(cell->_cardRevealEffect->activeSelf());
    // Starts a second reveal with the same counter, so a callback that survived the stop below
    // would raise it to 2.
    cell->UpdateContent(RewardCardData(second, true, 0.5f, [&revealed] { ++revealed; }));
    // Showing without a reveal ends the running one and switches both effects off, but the cell
    // keeps its second card.
    cell->Show(false, 0, nullptr);  // a new show stops the running reveal
    EXPECT_FALSE(cell->IsRevealing());
    EXPECT_FALSE(cell->_cardOpeningEffect->activeSelf());
    EXPECT_FALSE(cell->_cardRevealEffect->activeSelf());
    // Twice the reveal time, long enough for a reveal that was still running to have called back.
    f.Seconds(1.0f);
    EXPECT_EQ(revealed, 1) << "the stopped reveal never calls back";
    EXPECT_EQ(cell->Card(), second);
    EXPECT_FALSE(static_cast<bool>(firstHeld)) << "the card held before is destroyed";
}

}  // namespace victory_challenges_screen_test
