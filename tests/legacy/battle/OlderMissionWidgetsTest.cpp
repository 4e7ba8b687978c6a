// The older reward cell's counting (kinds, ranges, probabilities, chests,
// card rows and their rarity sign), the objectives dialog's rows, the
// after-mission challenge line, the waves counter and the revive dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "legacy/battle/MissionObjectivesUI.h"
#include "legacy/battle/ReviveDialogUI.h"
#include "legacy/battle/RewardUI.h"
#include "legacy/battle/VictoryChallengeUI.h"
#include "legacy/battle/WavesCounterUI.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/PopupFxUI.h"
#include "legacy/widgets/RotateWidgets.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestCondition.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEventManager.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace legacy_test;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CraftChanceData;
using KorvaneServer::GameData::CraftChancesDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;
using Kind = RewardUI::RewardType;
using Row = KorvaneServer::GameData::RewardType;

constexpr int32_t kAccountId = 31;

// Builds one reward row. The defaults describe a plain certain reward: -1 as valueMax means no
// range, and -1 as weight means no chance is involved. The name matters too, because a name
// containing "chest" changes how card rows are counted.
RewardItemData Reward(Row type, int32_t value, int32_t valueMax = -1, int32_t weight = -1, const std::string& name = "win") {
    RewardItemData r;
    r.questId = name;
    r.type = type;
    r.value = value;
    r.valueMax = valueMax;
    r.probabilityWeight = weight;
    return r;
}

// Unlike the plain battle card, this one carries a rarity, which the reward cell reads to choose
// its sign.
CardData Card(int32_t id, CardData::Rarity rarity) {
    CardData c;
    c.id = id;
    c.rarity = rarity;
    c.type = CardData::Type::Use;
    c.actionType = CardData::ActionType::None;
    c.triggerAction = CardData::ActionType::None;
    c.armorCompatibility = {true};
    return c;
}

// Holds the world, a quest script and the process-wide data the widgets read: the account, the
// texts and the card tables. Tests that loop over cases create one per case, so nothing a case
// completes or fills reaches the next.
struct MissionWorld {
    MissionWorld() {
        auto account = std::make_unique<AccountData>();
        account->id = kAccountId;
        // The third amount, 7, is the one the revive dialog shows as its rune count.
        account->cash = {100, 5, 7, 0, 9};
        ServerRequest::SetAccount(std::move(account));
        // The cut text has two spaces before its ampersand, so a test on it also shows that
        // trailing blanks are trimmed.
        korv::LocalizationStore::SetCurrent(
            "English", {{"obj_main", "Reach the gate"}, {"obj_cut", "Hold the bridge  & more"}, {"label_mission_complete", "Mission complete"},
                        {"dialog_text_revive_hint_campaign", "Once in this mission"},
                        {"dialog_text_revive_hint_challenges", "After every fall"}, {"obj_1", "Challenge 1"}, {"obj_2", "Challenge 2"},
                        {"obj_3", "Challenge 3"}, {"obj_4", "Challenge 4"}, {"obj_5", "Challenge 5"}});
        // One rare and one common card. The common one counts as rarity 0, below the lowest rarity
        // of the craft level set up next, and the sign tests depend on that difference.
        CardsDB::SetItems({Card(7, CardData::Rarity::Rare), Card(8, CardData::Rarity::Common)});
        // Craft level 3 gives rarity 1 and up.
        korv::testing::FillTable<CraftChancesDB>({korv::testing::RowOf<CraftChanceData>(
            {{"id", 3}, {"rarity0_chance", 0}, {"rarity1_chance", 10}, {"rarity2_chance", 5}, {"rarity3_chance", 0},
             {"rarity4_chance", 0}, {"fail_chance", 0}, {"armor", -1}, {"craft_group", -2}, {"card_group", 0}})});
    }
    // The account and tables outlive the fixture unless they are emptied here. The rewards table
    // is cleared even though only some tests fill it.
    ~MissionWorld() {
        ServerRequest::SetAccount(nullptr);
        CardsDB::SetItems({});
        CraftChancesDB::Instance().Clear();
        RewardsDB::Instance().Clear();
    }
    // A cell of a kind with its root, label and rarity sprites.
    RewardUI* Cell(Kind kind, engine::GameObject* parent = nullptr) {
        // The component sits on the outer object and shows or hides its inner root, so a hidden
        // cell still exists and can be given rewards again.
        engine::GameObject* o = Child(w.world, parent, "Cell");
        auto* cell = o->AddComponent<RewardUI>();
        cell->type = kind;
        cell->root = Child(w.world, o, "Root");
        cell->valueLabel = Child(w.world, cell->root.get(), "Value")->AddComponent<engine::UILabel>();
        cell->cardRarity = Child(w.world, cell->root.get(), "Rarity")->AddComponent<engine::UISprite>();
        cell->cardRarityBack = Child(w.world, cell->root.get(), "RarityBack")->AddComponent<engine::UISprite>();
        // The backs are picked from this list, while the sign's sprite name is the prefix followed
        // by a rarity number or by "random".
        cell->rarityBackSpriteNames = {"back_plain", "back_epic", "back_legend"};
        cell->raritySpritePrefix = "rarity_";
        return cell;
    }
    // Adds a quest whose one condition uses the same text key as the quest itself. The flags and
    // the reward name decide which effects it gets, and those effects are what the dialogs look at
    // to sort and price it.
    QuestEvent& Add(const std::string& textKey, int32_t challengeId, bool reusable = false, bool victory = false,
                    const std::string& reward = "") {
        // The id is the number of quests already in the script, so ids run 0, 1, 2 in the order of
        // the calls.
        auto event = std::make_unique<QuestEvent>(textKey, static_cast<int32_t>(script.GetEvents().size()), nullptr);
        event->challengeId = challengeId;
        event->isReusable = reusable;
        event->SetTextId(textKey);
        auto condition = std::make_unique<QuestCondition>();
        condition->SetTextId(textKey);
        event->AddCondition(std::move(condition));
        // A main objective needs both parts: the flag that lists it and an effect that wins the
        // mission.
        if (victory) {
            event->isShowAsObjective = true;
            auto effect = std::make_unique<QuestEffect>();
            effect->SetType(QuestEffect::Type::WinMission);
            event->AddEffect(std::move(effect));
        }
        // The effect refers to its rewards by group name, so a cell shows something for it when
        // the rewards table has been filled with that name, as CreditsReward does for "win".
        if (!reward.empty()) {
            auto effect = std::make_unique<QuestEffect>();
            effect->SetType(QuestEffect::Type::Reward);
            effect->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, reward);
            event->AddEffect(std::move(effect));
        }
        // Taken before the move. Moving the unique_ptr hands over ownership but leaves the quest
        // where it is, so the reference stays good while the script keeps it.
        QuestEvent& ref = *event;
        script.AddEvent(std::move(event));
        return ref;
    }
    // Records the challenge in the account, as opposed to marking the quest complete in the
    // running battle. It needs the account the constructor has set.
    void CompletedBefore(int32_t challengeId) {
        AccountData::ChallengeAccountData done;
        done.challengeId = challengeId;
        ServerRequest::account()->completedChallengesData.push_back(done);
    }
    // Reward group 40, named "win": 40 credits.
    static void CreditsReward() {
        // With no range and no chance, this row counts as exactly 40 and shows as "40", not "40+".
        korv::testing::FillTable<RewardsDB>({korv::testing::RowOf<RewardItemData>(
            {{"id", 1}, {"reward_name", "win"}, {"reward_id", 40}, {"type", 2}, {"value", 40}, {"value_max", -1}, {"probability", -1}})});
    }
    // Looks at the root's own switch, not at its parents', so a cell inside an inactive container
    // still reports its number.
    static std::string Shown(const RewardUI& cell) { return cell.root->activeSelf() ? cell.valueLabel->text : "(hidden)"; }

    LegacyWorld w;
    QuestEventManager script{nullptr, nullptr};
};

TEST(OlderRewardCell, EachKindCountsItsOwnRows) {
    // Rows of the cell's kind are added up: 40 + 5 shows "45", and a range of 10 to 20 shows its
    // lower end as "10+". Completion works in two directions. It hides credits and certain cards
    // that cannot be earned again, unless the quest is reusable or the row belongs to a chest, and
    // it reveals chance rows, which stay hidden until then. Card rows count one each, whatever
    // their value.
    struct Case {
        const char* name;
        Kind kind;
        std::vector<RewardItemData> rows;
        bool complete, reusable;
        std::string shown;
    } cases[] = {
        {"credits", Kind::Credits, {Reward(Row::Credits, 40), Reward(Row::Credits, 5)}, false, false, "45"},
        {"credits once complete", Kind::Credits, {Reward(Row::Credits, 40)}, true, false, "(hidden)"},
        {"credits of a reusable complete", Kind::Credits, {Reward(Row::Credits, 40)}, true, true, "40"},
        {"a range", Kind::Credits, {Reward(Row::Credits, 10, 20)}, false, false, "10+"},
        {"parts whatever the state", Kind::Parts, {Reward(Row::Credits, 40), Reward(Row::Parts, 3)}, true, false, "3"},
        {"a chance row before completion", Kind::Boosters, {Reward(Row::Boosters, 2, -1, 50)}, false, false, "(hidden)"},
        {"a chance row once complete", Kind::Boosters, {Reward(Row::Boosters, 2, -1, 50)}, true, false, "2"},
        {"revive runes", Kind::ReviveRunes, {Reward(Row::ReviveRunes, 1), Reward(Row::CraftRunes, 4)}, false, false, "1"},
        {"a drawn card is only a bonus", Kind::Cards, {Reward(Row::RandomCard, 7, -1, -2)}, true, false, "(hidden)"},
        {"the bonus", Kind::Bonus, {Reward(Row::RandomCard, 7, -1, -2)}, true, false, "1"},
        {"a card", Kind::Cards, {Reward(Row::SpecificCard, 7)}, false, false, "1"},
        {"a card once complete", Kind::Cards, {Reward(Row::SpecificCard, 7)}, true, false, "(hidden)"},
        {"a chest's card once complete", Kind::Cards, {Reward(Row::SpecificCard, 7, -1, -1, "Silver_Chest")}, true, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld m;
        RewardUI* cell = m.Cell(c.kind);
        // The last argument, the rows actually drawn, is null here, so the table rows are what
        // gets counted.
        cell->SetRewards(&c.rows, c.complete, c.reusable, nullptr);
        EXPECT_EQ(MissionWorld::Shown(*cell), c.shown);
    }
}

TEST(OlderRewardCell, TheRaritySignFollowsTheLastGroupRowOrTheLowestCard) {
    // The sign is worked out row by row. Card 8 is common (0) and craft level 3 starts at rarity
    // 1. Card then group gives 0, then 1, because a group row overwrites; group then card gives 1,
    // then the smaller of 1 and 0, which is 0. Both rows count either way, hence "2".
    struct Case {
        const char* name;
        std::vector<RewardItemData> rows;
        bool complete;
        bool fixed;
        std::string rarity, back, shown;
    } cases[] = {
        // A group row replaces the minimum the card before it set.
        {"card then group", {Reward(Row::SpecificCard, 8), Reward(Row::RandomCard, 3)}, false, false, "rarity_1", "back_plain", "2"},
        {"group then card", {Reward(Row::RandomCard, 3), Reward(Row::SpecificCard, 8)}, false, false, "rarity_0", "back_plain", "2"},
        {"a fixed rarity of another group", {Reward(Row::RandomCard, 3)}, false, true, "", "", "(hidden)"},
        {"a completed chest", {Reward(Row::RandomCard, 3, -1, -1, "gold_CHEST")}, true, false, "rarity_random", "back_plain", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld m;
        RewardUI* cell = m.Cell(Kind::Cards);
        cell->fixedCardRarity = c.fixed;
        // Set in every case but used just when the rarity is fixed: the first case still shows
        // rarity 1. In the fixed case the group's 1 does not match 2, so the row is left out, the
        // cell hides and its sprites keep their empty names.
        cell->cardRarityIndex = 2;
        cell->SetRewards(&c.rows, c.complete, false, nullptr);
        EXPECT_EQ(MissionWorld::Shown(*cell), c.shown);
        EXPECT_EQ(cell->cardRarity->spriteName, c.rarity);
        EXPECT_EQ(cell->cardRarityBack->spriteName, c.back);
    }
}

TEST(OlderRewardCell, ACardWidgetShowsTheCardAndDrawnRowsReplaceTheTableOnceComplete) {
    MissionWorld m;
    // The reward card is a template that the cell copies under its own root, so hiding the root
    // hides the card along with the label.
    engine::GameObject* prefab = m.w.world.CreateTemplate("RewardCard");
    prefab->AddComponent<UIFixedRotate>();
    prefab->AddComponent<CardUI>();
    RewardUI* cell = m.Cell(Kind::Bonus);
    cell->cardUIPrefab = prefab->GetComponent<CardUI>();
    // The same row type is read in two ways. In the table, value 3 is a craft level with a chance
    // of 10; in the drawn row, weight -2 marks a finished draw and value 7 is the id of the card
    // that came out.
    const std::vector<RewardItemData> table = {Reward(Row::RandomCard, 3, -1, 10)};
    const std::vector<RewardItemData> drawn = {Reward(Row::RandomCard, 7, -1, -2)};
    // The card widget is created on this first call even though there is nothing to show yet. The
    // drawn rows are already passed in but have no effect before completion.
    cell->SetRewards(&table, false, false, &drawn);
    ASSERT_NE(cell->Card(), nullptr);
    EXPECT_EQ(cell->Card()->transform()->parent(), cell->root->transform());
    EXPECT_EQ(MissionWorld::Shown(*cell), "(hidden)") << "not complete: the table's chance row is skipped";
    // Now the drawn row stands in for the table row, so the count is 1 and the widget shows card
    // 7.
    cell->SetRewards(&table, true, false, &drawn);
    EXPECT_EQ(MissionWorld::Shown(*cell), "1");
    ASSERT_NE(cell->Card()->GetCard(), nullptr);
    EXPECT_EQ(cell->Card()->GetCard()->id, 7);
    EXPECT_TRUE(cell->Card()->CanRotate());
    // Null rewards are a valid input and empty the cell, even after it has shown a card.
    cell->SetRewards(nullptr, false, false, nullptr);
    EXPECT_FALSE(cell->root->activeSelf());
}

// A dialog of four rows (the main one, one set in the scene, two empty) over
// a main objective and five challenges, the first done in an earlier battle.
TEST(OlderObjectivesDialog, TheMainRowAndThreeChallengesFitFourRows) {
    MissionWorld m;
    MissionWorld::CreditsReward();
    // The victory quest has challenge id 0 and no reward name, which sets it apart from the five
    // challenges after it.
    m.Add("obj_main", 0, false, true);
    // The ids are 101 to 105, and each challenge pays the 40 credits set up above.
    for (int i = 1; i <= 5; ++i) m.Add("obj_" + std::to_string(i), 100 + i, false, false, "win");
    m.CompletedBefore(101);
    engine::GameObject* dialogObject = Child(m.w.world, nullptr, "Objectives");
    dialogObject->SetActive(false);
    auto* dialog = dialogObject->AddComponent<MissionObjectivesUI>();
    engine::GameObject* grid = Child(m.w.world, dialogObject, "Grid");
    dialog->optionalObjectivesGrid = grid->AddComponent<engine::UIGrid>();
    // Makes a complete row by hand: text, the four icons, and a reward grid with one credits cell.
    // The two rows built with it are also what the dialog has available to copy.
    auto row = [&](const char* name) {
        engine::GameObject* o = Child(m.w.world, grid, name);
        auto* objective = o->AddComponent<ObjectiveUI>();
        objective->textLabel = Child(m.w.world, o, "Text")->AddComponent<engine::UILabel>();
        objective->optionalMissionIcon = Child(m.w.world, o, "Optional");
        objective->optionalMissionCompleteIcon = Child(m.w.world, o, "OptionalDone");
        objective->mainMissionIcon = Child(m.w.world, o, "Main");
        objective->mainMissionCompleteIcon = Child(m.w.world, o, "MainDone");
        engine::GameObject* rewards = Child(m.w.world, o, "Rewards");
        objective->rewardsContainer = rewards->AddComponent<engine::UIGrid>();
        objective->rewardsUI = {m.Cell(Kind::Credits, rewards)};
        return objective;
    };
    // The two null entries are places to be filled. The list's length sets the limit: one main row
    // and three challenges, so the fourth and fifth challenges get no row.
    dialog->_objectives = {row("MainRow"), row("Row"), nullptr, nullptr};
    // Switching on and off again lets the dialog do its start-up work with the rows set, then
    // leaves it closed for the next check.
    dialogObject->SetActive(true);
    dialogObject->SetActive(false);
    dialog->UpdateObjectives(&m.script, true);
    EXPECT_EQ(dialog->_objectives[2].get(), nullptr) << "a closed dialog is not refilled";
    // Show opens the dialog and fills it, which is when the empty entries finally receive their
    // copies.
    dialog->Show(&m.script, false);
    EXPECT_TRUE(dialogObject->activeSelf());
    ASSERT_EQ(dialog->_objectives.size(), 4u);
    std::vector<std::string> texts;
    for (const auto& objective : dialog->_objectives) {
        ASSERT_NE(objective.get(), nullptr);
        EXPECT_TRUE(objective->gameObject()->activeSelf());
        texts.push_back(objective->textLabel->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Reach the gate", "Challenge 1", "Challenge 2", "Challenge 3"}));
    // Two rows were built under the grid and two were copied, and none was created for the
    // challenges that did not fit.
    EXPECT_EQ(grid->transform()->childCount(), 4) << "the empty rows got copies under the grid";
    const ObjectiveUI& done = *dialog->_objectives[1];
    EXPECT_TRUE(done.optionalMissionCompleteIcon->activeSelf());
    EXPECT_FALSE(done.optionalMissionIcon->activeSelf());
    // The challenge is complete and not reusable, so the rule for credits hides the cell.
    EXPECT_EQ(MissionWorld::Shown(*done.rewardsUI[0]), "(hidden)") << "its credits were granted before";
    // This row is one of the copies. Its cell shows 40 while the first challenge's is hidden, so
    // the two rows do not share a cell.
    const ObjectiveUI& fresh = *dialog->_objectives[2];
    EXPECT_TRUE(fresh.optionalMissionIcon->activeSelf());
    EXPECT_EQ(MissionWorld::Shown(*fresh.rewardsUI[0]), "40");
    // Either switch may do the hiding: the whole container or the cell inside it.
    EXPECT_FALSE(dialog->_objectives[0]->rewardsContainer->gameObject()->activeSelf() &&
                 dialog->_objectives[0]->rewardsUI[0]->root->activeSelf())
        << "the victory quest has no rewards";
    dialog->OnBackClick();
    EXPECT_FALSE(dialogObject->activeSelf());
}

TEST(OlderObjectivesDialog, ALocalizedRowIsCutAtItsAmpersand) {
    MissionWorld m;
    // Both the ampersand's tail and the two spaces before it go; the second text has no ampersand
    // and comes back whole.
    EXPECT_EQ(ObjectiveUI::LocalizedText("obj_cut"), "Hold the bridge");
    EXPECT_EQ(ObjectiveUI::LocalizedText("obj_main"), "Reach the gate");
}

TEST(OlderVictoryLine, ARewardedChallengeCountsAsCompleteAndOnlyThisBattlesRevealPlays) {
    // Two facts combine: whether the account has the challenge, and whether the quest was
    // completed in this battle. Account alone gives a gold plate with no rewards. Both together
    // mean it was earned just now, so the line starts on steel with its rewards visible and turns
    // gold in the reveal. Neither gives a steel plate and no rewards.
    struct Case {
        const char* name;
        bool before, here;
        bool gold, rewardsShown, reveals;
    } cases[] = {
        {"done in an earlier battle", true, false, true, false, false},
        {"done now", true, true, false, true, true},
        {"not done", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld m;
        MissionWorld::CreditsReward();
        QuestEvent& e = m.Add("obj_1", 101, false, false, "win");
        // The flag is set directly, so no quest condition has to be played through.
        e._isComplete = c.here;
        if (c.before) m.CompletedBefore(101);
        engine::GameObject* o = Child(m.w.world, nullptr, "Line");
        auto* line = o->AddComponent<VictoryChallengeUI>();
        line->text = Child(m.w.world, o, "Text")->AddComponent<engine::UILabel>();
        line->background = Child(m.w.world, o, "Plate")->AddComponent<engine::UISprite>();
        line->goldPlateSpriteName = "gold";
        line->steelPlateSpriteName = "steel";
        // Both icon sets are filled so the checks can tell which one the line uses: the additional
        // set for a challenge, with the main set switched off.
        for (auto* icons : {&line->mainMissionIcons, &line->additionalMissionIcons}) {
            engine::GameObject* set = Child(m.w.world, o, "Icons");
            icons->completeIcon = Child(m.w.world, set, "Skull");
            icons->completeIconBack = Child(m.w.world, set, "Back");
            icons->incompleteIconBack = Child(m.w.world, set, "NoBack");
        }
        engine::GameObject* rewards = Child(m.w.world, o, "Rewards");
        line->rewardsContainer = rewards->AddComponent<engine::UIGrid>();
        RewardUI* cell = m.Cell(Kind::Credits, rewards);
        line->rewardsUI = {cell};
        line->completeEffectPrefab = m.w.world.CreateTemplate("Sparkle");
        line->Init(&m.script, &e, false);
        EXPECT_EQ(line->text->text, "Challenge 1");
        EXPECT_EQ(line->isCompleteNow(), c.reveals);
        EXPECT_EQ(line->background->spriteName, c.gold ? "gold" : "steel");
        EXPECT_EQ(line->additionalMissionIcons.completeIcon->activeSelf(), c.gold);
        // The container carries the decision to show rewards. The cell inside is filled in every
        // case, which is why the next check finds 40 even where the player sees nothing.
        EXPECT_EQ(rewards->activeSelf(), c.rewardsShown);
        EXPECT_EQ(MissionWorld::Shown(*cell), "40") << "a line passes the reusable flag (false) as its complete flag too";
        EXPECT_FALSE(line->mainMissionIcons.completeIconBack->activeSelf()) << "a challenge line's icons";
        EXPECT_EQ(line->additionalMissionIcons.completeIconBack->activeSelf(), c.gold);
        EXPECT_EQ(line->additionalMissionIcons.incompleteIconBack->activeSelf(), !c.gold);
        int ended = 0;
        // For a line with nothing to reveal this starts no effect and drops the callback: the
        // count is still 0 at the end.
        line->StartCompleteAnimation([&] { ++ended; });
        if (c.reveals) {
            ASSERT_NE(line->CompleteEffect(), nullptr);
            EXPECT_EQ(line->CompleteEffect()->name(), "Sparkle");
            EXPECT_TRUE(line->CompleteEffect()->activeSelf());
            // The plate turns gold as soon as the reveal starts, while the skull stays hidden
            // until OnEnableCompleteIcon is called partway through. Calling them in this order
            // separates the two steps.
            EXPECT_EQ(line->background->spriteName, "gold");
            EXPECT_FALSE(line->additionalMissionIcons.completeIcon->activeSelf());
            line->OnEnableCompleteIcon();
            EXPECT_TRUE(line->additionalMissionIcons.completeIcon->activeSelf());
        }
        line->OnEndCompleteAnimation();
        // The repeated call checks that the callback is used up by the first one, so whatever
        // waits on it does not go ahead twice.
        line->OnEndCompleteAnimation();
        EXPECT_EQ(ended, c.reveals ? 1 : 0) << "once";
    }
}

TEST(OlderWavesCounter, ThePopupShowsOncePerNewWaveFromOne) {
    MissionWorld m;
    engine::GameObject* fx = m.w.world.CreateTemplate("WavePopup");
    fx->AddComponent<PopupFxUI>();
    Child(m.w.world, fx, "Text")->AddComponent<engine::UILabel>()->text = "Wave!";
    engine::GameObject* o = Child(m.w.world, nullptr, "Waves");
    // The counter looks for its fields on activation and makes its popup then, so it stays off
    // until both are set.
    o->SetActive(false);
    auto* counter = o->AddComponent<WavesCounterUI>();
    counter->popupsRoot = Child(m.w.world, nullptr, "Popups")->transform();
    counter->popupFx = fx->GetComponent<PopupFxUI>();
    o->SetActive(true);
    // The popup is a copy made at start-up and kept hidden, ready to be shown again for each wave.
    ASSERT_NE(counter->Popup(), nullptr);
    EXPECT_FALSE(counter->Popup()->gameObject()->activeSelf());
    // A script without the "ArenaWave" parameter is not a wave mission: Init returns false and the
    // counter hides its own object. The parameter's presence is what counts, since a value of 0 is
    // accepted below.
    QuestEventManager plain{nullptr, nullptr};
    EXPECT_FALSE(counter->Init(&plain));
    EXPECT_FALSE(o->activeSelf());
    m.script.AddGlobalParameter("ArenaWave", 0);
    EXPECT_TRUE(counter->Init(&m.script));
    EXPECT_TRUE(o->activeSelf());
    const engine::GameObject* popup = counter->Popup()->gameObject();
    // The counter compares each value with the wave it last announced. 0 is below the first wave,
    // 1 is new, the second 1 is a repeat, -3 is ignored, and 2 is new again.
    struct Step {
        int32_t wave;
        bool shows;
    } steps[] = {{0, false}, {1, true}, {1, false}, {-3, false}, {2, true}};
    for (const Step& s : steps) {
        // Nothing here ends the popup by itself, so it is hidden by hand before each step. If it
        // is active afterwards, this very step showed it.
        counter->Popup()->gameObject()->SetActive(false);
        m.script.SetGlobalParameterByName("ArenaWave", s.wave);
        counter->QuestChanged();
        EXPECT_EQ(popup->activeSelf(), s.shows) << s.wave;
    }
    EXPECT_EQ(popup->transform()->Find("Text")->gameObject()->GetComponent<engine::UILabel>()->text, "Wave!")
        << "no number is written";
    CapturingLogSink log;
    // This object is active from the start, so the field check runs inside AddComponent, before
    // anything could be assigned. The sink is created first to catch its message.
    engine::GameObject* bare = Child(m.w.world, nullptr, "Bare");
    bare->AddComponent<WavesCounterUI>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing fields!"));
}

TEST(OlderReviveDialog, ItShowsThePriceTheRunesAndTheHintOfItsKind) {
    // The flag changes just the hint: true takes the campaign text, false the one for challenges.
    // The rune count is the same for both.
    for (bool single : {true, false}) {
        MissionWorld m;
        engine::GameObject* o = Child(m.w.world, nullptr, "Revive");
        auto* dialog = o->AddComponent<ReviveDialogUI>();
        dialog->runesCountLabel = Child(m.w.world, o, "Runes")->AddComponent<engine::UILabel>();
        dialog->reviveHintLabel = Child(m.w.world, o, "Hint")->AddComponent<engine::UILabel>();
        OldButtonParts button = MakeOldButton(m.w.world, o, "Buy");
        dialog->leftButton = button.button;
        // Closed by hand so that the next check proves Show opens the dialog itself.
        o->SetActive(false);
        dialog->Show(single);
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(dialog->runesCountLabel->text, "7");
        EXPECT_EQ(dialog->reviveHintLabel->text, single ? "Once in this mission" : "After every fall");
        // The caption is checked for being filled in, not for a particular price, so a changed
        // price does not break this test.
        EXPECT_FALSE(button.caption->text.empty());
        dialog->Close();
        EXPECT_FALSE(o->activeSelf());
    }
}

}  // namespace
