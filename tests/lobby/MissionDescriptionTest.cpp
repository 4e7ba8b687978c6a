// The mission description panel: objective rows with what each still gives,
// the armour and mate rows, the texts and the close event.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "data/tables/CardsDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/MissionDescriptionPanel.h"
#include "lobby/MissionObjectiveRows.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "ui/UILocalize.h"

namespace korvane_mission_description_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Rows with the same group number form one reward, which objectives refer to by name. A weight of
// -1 marks an entry that is always given and a positive one an entry given by chance; valueMax is
// the count for cards and lootboxes.
struct RewardRow {
    int32_t group;
    std::string name;
    RewardType type;
    int32_t value, valueMax = -1, weight = -1;
};

// One objective of a script: its challenge, whether it wins the mission, whether it is reusable, its reward group.
struct ObjectiveRow {
    std::string text;
    int32_t challenge;
    bool victory = false, reusable = false;
    std::string reward;
};

// The name "goal" contains neither "chest" nor "main", so by default an item gets none of the
// exceptions tied to the group's name.
RewardItemData Item(RewardType type, int32_t value, int32_t valueMax = -1, const std::string& questId = "goal") {
    RewardItemData item;
    item.type = type;
    item.value = value;
    item.valueMax = valueMax;
    item.questId = questId;
    return item;
}

engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// Keeps the folders, tables, account and controllers replaced for as long as the world lives.
// Members are destroyed in reverse order, so the folder override ends before the temporary
// directory it points to.
struct PanelWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::test::TempDir resources;
    // Both folders point at the same temporary directory, so the scripts written by AddMission are
    // the ones the panel finds.
    korv::Files::ScopedFolders folders{resources.Path().string(), resources.Path().string()};
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &RewardsDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    MissionDescriptionPanel* panel = nullptr;
    engine::Transform* content = nullptr;

    // The texts include one with an ampersand in the middle and one that begins with it, for the
    // test of the cut. Keys left out are shown as they are.
    PanelWorld() {
        korv::LocalizationStore::SetCurrent("English", {{"mission_name_7", "Mission 7"}, {"mission_name_9", "Mission 9"},
                                                        {"goal_hold", "Hold the gate & more"},
                                                        {"goal_amp", "&Hold"},
                                                        {"armor_additional_mission_reward_text", "New armour"},
                                                        {"mate_additional_mission_reward_text", "New mate:"},
                                                        {"mate_name_4", "Jugg"}});
    }
    ~PanelWorld() { korv::LocalizationStore::ResetForTests(); }

    // Row ids count up from 1 in list order. They only keep the rows apart; what ties them
    // together is the group number in reward_id.
    void AddRewards(const std::vector<RewardRow>& rows) {
        std::vector<ValuesMap> maps;
        int32_t id = 1;
        for (const RewardRow& r : rows)
            maps.push_back(korv::testing::RowOf<RewardItemData>({{"id", id++},
                                                                 {"reward_name", r.name},
                                                                 {"reward_id", r.group},
                                                                 {"type", static_cast<int32_t>(r.type)},
                                                                 {"value", r.value},
                                                                 {"value_max", r.valueMax},
                                                                 {"probability", r.weight}}));
        korv::testing::FillTable<RewardsDB>(maps);
    }

    // The mission's script file, with one event per objective.
    void AddMission(int32_t id, const std::string& scene, const std::vector<ObjectiveRow>& objectives) {
        // The scene name links the table row to the script, which is stored below as
        // Export/<scene>_events. For "Level7" that is Export/Level7_events.
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>({{"id", id}, {"scene_name", scene}}));
        // The script is built and saved with the game's own classes, so the panel reads the real
        // format and not a copy of it made for the test.
        QuestEventManager script(nullptr, nullptr);
        int32_t eventId = 0;
        for (const ObjectiveRow& o : objectives) {
            auto event = std::make_unique<QuestEvent>(o.text, eventId++, nullptr);
            event->challengeId = o.challenge;
            event->isReusable = o.reusable;
            event->SetTextId(o.text);
            // An objective counts as a main one because of its WinMission effect; there is no
            // separate flag for it in the script.
            if (o.victory) {
                auto win = std::make_unique<QuestEffect>();
                win->SetType(QuestEffect::Type::WinMission);
                event->AddEffect(std::move(win));
            }
            if (!o.reward.empty()) {
                auto reward = std::make_unique<QuestEffect>();
                reward->SetType(QuestEffect::Type::Reward);
                // The effect holds the name of the reward group, not its number, so it must match
                // a RewardRow name exactly.
                reward->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, o.reward);
                event->AddEffect(std::move(reward));
            }
            script.AddEvent(std::move(event));
        }
        korv::MemoryStream stream;
        script.Save(stream);
        // The folder must exist before the file is written; calling this again for a second
        // mission does no harm.
        std::filesystem::create_directories(resources.Path() / "Export");
        const korv::Bytes bytes = stream.ToArray();
        korv::WriteAllBytes(resources.File("Export/" + scene + "_events"), bytes);
    }
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }

    // Texture fields are plain names here. The tests can therefore tell which look was chosen by
    // comparing the sprite's string, without loading any image.
    NewMissionsMapObjectiveUI* ObjectiveTemplate(const std::string& name) {
        engine::GameObject* row = w.CreateTemplate(name);
        auto* ui = row->AddComponent<NewMissionsMapObjectiveUI>();
        ui->_background = Child(w, row, "Background")->AddComponent<engine::Image>();
        ui->_mainObjectiveBackgroundTexture = "Main";
        ui->_optionalObjectiveBackgroundTexture = "Optional";
        ui->_objectiveIcon = Child(w, row, "Icon")->AddComponent<engine::Image>();
        ui->_completedObjectTexture = "Done";
        ui->_incompletedObjectTexture = "Open";
        ui->_objectiveText = Child(w, row, "Text")->AddComponent<engine::Text>();
        ui->_rewardsContent = Child(w, row, "Rewards")->transform();
        ui->_rewardContainerPrefab = w.CreateTemplate("RewardCell");
        return ui;
    }

    void MakePanel() {
        engine::GameObject* root = Child(w, nullptr, "Description");
        panel = root->AddComponent<MissionDescriptionPanel>();
        engine::GameObject* name = Child(w, root, "Name");
        auto* label = name->AddComponent<engine::Text>();
        // The label starts with the key of another mission, so a correct name later shows that
        // Setup replaced it.
        name->AddComponent<KorvaneCommon::UI::UILocalize>()->SetKey("mission_name_0");
        panel->_missionNameLabel = label;
        engine::GameObject* scroll = Child(w, root, "Scroll");
        scroll->AddComponent<engine::RectTransform>();
        auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
        engine::GameObject* contentObject = Child(w, scroll, "Content");
        // The scroll's content is the parent of both kinds of row, which is why the tests count
        // its children.
        scrollRect->content = contentObject->AddComponent<engine::RectTransform>();
        content = contentObject->transform();
        panel->_objectivesScroll = scrollRect;
        panel->_objectiveNarrowPref = ObjectiveTemplate("Narrow");
        panel->_objectiveWidePref = ObjectiveTemplate("Wide");
        // The two sizes differ so that the font size read after Setup tells which layout was used;
        // 30 means the narrow one.
        panel->_headerNarrowFontSize = 30;
        panel->_headerWideFontSize = 24;
        engine::GameObject* extra = w.CreateTemplate("Extra");
        auto* extraUi = extra->AddComponent<AdditionalRewardUI>();
        extraUi->_rewardIcon = Child(w, extra, "Icon")->AddComponent<engine::Image>();
        extraUi->_rewardDescription = Child(w, extra, "Text")->AddComponent<engine::Text>();
        extraUi->_mateRewardTexture = "MateIcon";
        // The position is the armour number, so an Armor reward with value 2 must show "Armor2".
        extraUi->_armorSprites = {"Armor0", "Armor1", "Armor2", "Armor3"};
        panel->_additionalRewardPrefab = extraUi;
    }

    // The reward cells set up so far, as (value, amount, type), and forgets them.
    std::vector<std::tuple<int32_t, int32_t, RewardType>> TakeCells() {
        // The recorder keeps cells from every set-up, so they are cleared here to make the next
        // call return only new ones.
        std::vector<std::tuple<int32_t, int32_t, RewardType>> out;
        for (const auto& c : controllers.rewardCells) out.emplace_back(c.value, c.amount, c.type);
        controllers.rewardCells.clear();
        return out;
    }
};

using Cells = std::vector<std::tuple<int32_t, int32_t, RewardType>>;

// Each row gives one combination its amount. Currencies use the value, 40, and cards and lootboxes
// the count, 3. A finished objective drops to 0 unless it is reusable or its type or group name
// makes an exception.
TEST(NewMissionsMapObjectiveUI, AmountsFollowTypeCompletionReuseAndTheGroupName) {
    struct Case {
        RewardType type;
        bool complete, reusable;
        std::string questId;
        int32_t expected;  // value 40, valueMax 3
    };
    // Once finished, cards return for a name with "chest" and Parts for one with "main", in any
    // letter case, but those words do not help Lootbox or Boosters. Reuse brings back most types,
    // though not RandomCard. Both kinds of runes stay at 40. Armor and Mate give 0 even when open,
    // since the panel shows them in rows of their own.
    const std::vector<Case> cases = {
        {RewardType::RandomCard, false, false, "goal", 3},   {RewardType::RandomCard, true, true, "goal", 0},
        {RewardType::RandomCard, true, false, "Big_Chest", 3}, {RewardType::SpecificCard, true, false, "goal", 0},
        {RewardType::SpecificCard, true, true, "goal", 3},   {RewardType::SpecificCard, true, false, "chest", 3},
        {RewardType::Credits, false, false, "goal", 40},     {RewardType::Credits, true, false, "goal", 0},
        {RewardType::Credits, true, true, "goal", 40},       {RewardType::Parts, true, false, "goal", 0},
        {RewardType::Parts, true, false, "x_MAIN", 40},      {RewardType::Parts, true, true, "goal", 40},
        {RewardType::ReviveRunes, true, false, "goal", 40},  {RewardType::CraftRunes, true, false, "goal", 40},
        {RewardType::Boosters, true, false, "main", 0},      {RewardType::Boosters, false, false, "goal", 40},
        {RewardType::Lootbox, false, false, "goal", 3},      {RewardType::Lootbox, true, false, "chest", 0},
        {RewardType::Lootbox, true, true, "goal", 3},        {RewardType::Armor, false, false, "goal", 0},
        {RewardType::Mate, false, false, "goal", 0},
    };
    for (const Case& c : cases) {
        QuestEvent event("e", 0, nullptr);
        event.isReusable = c.reusable;
        EXPECT_EQ(NewMissionsMapObjectiveUI::CountRewardAmount(Item(c.type, 40, 3, c.questId), event, c.complete), c.expected)
            << korv::EnumToString(c.type) << " complete " << c.complete << " reusable " << c.reusable << " " << c.questId;
    }
    // Without a count above 1 a card or lootbox counts once.
    QuestEvent event("e", 0, nullptr);
    // Both a missing maximum (-1) and a maximum of 1 give 1. The value 7 names the item and must
    // not be taken for its count.
    EXPECT_EQ(NewMissionsMapObjectiveUI::CountRewardAmount(Item(RewardType::Lootbox, 7, -1), event, false), 1);
    EXPECT_EQ(NewMissionsMapObjectiveUI::CountRewardAmount(Item(RewardType::SpecificCard, 7, 1), event, false), 1);
}

// The rewards of one objective: weighted rows, a credit range drawn, energy, craft runes, gold, parts.
const std::vector<RewardRow> kGoalRewards = {
    {10, "goal", RewardType::Credits, 100},      {10, "goal", RewardType::ReviveRunes, 5},
    {10, "goal", RewardType::CraftRunes, 2},     {10, "goal", RewardType::Boosters, 30},
    {10, "goal", RewardType::Parts, 8},          {10, "goal", RewardType::Lootbox, 77, 2},
    {10, "goal", RewardType::Credits, 500, -1, 3}, {11, "goal_main", RewardType::Parts, 9},
};

// Runs whole reward groups through SetupReward and compares the cells it asks for, in table order.
// Entries with amount 0 or with a weight must leave no cell behind.
TEST(NewMissionsMapObjectiveUI, ListsWhatTheObjectiveStillGives) {
    struct Case {
        const char* name;
        bool complete, reusable;
        std::vector<RewardRow> extra;  // added to kGoalRewards
        std::string reward;
        Cells expected;
    };
    // An open "goal" lists six entries: the 500 credits have weight 3 and are left out. For a
    // lootbox the pair is item 77 and count 2, while currencies repeat the value. In the last case
    // the value 13 of the SecondReward row is the number of another group. Its 60 credits are
    // shown although the objective is done, whereas the weighted 9 and the 1 credit of group 12
    // are not.
    const std::vector<Case> cases = {
        {"open: no chance entries", false, false, {}, "goal",
         {{100, 100, RewardType::Credits}, {5, 5, RewardType::ReviveRunes}, {2, 2, RewardType::CraftRunes},
          {30, 30, RewardType::Boosters}, {8, 8, RewardType::Parts}, {77, 2, RewardType::Lootbox}}},
        {"done: energy, runes, chance entries too", true, false, {}, "goal",
         {{5, 5, RewardType::ReviveRunes}, {2, 2, RewardType::CraftRunes}}},
        {"done: main parts stay", true, false, {}, "goal_main", {{9, 9, RewardType::Parts}}},
        {"done and reusable keeps cash and lootboxes", true, true, {}, "goal",
         {{100, 100, RewardType::Credits}, {5, 5, RewardType::ReviveRunes}, {2, 2, RewardType::CraftRunes},
          {30, 30, RewardType::Boosters}, {8, 8, RewardType::Parts}, {77, 2, RewardType::Lootbox}}},
        {"done with a second reward: its groups without chances", true, false,
         {{12, "with_second", RewardType::SecondReward, 13}, {12, "with_second", RewardType::Credits, 1},
          {13, "second", RewardType::Credits, 60}, {13, "second", RewardType::Boosters, 9, -1, 4}},
         "with_second", {{60, 60, RewardType::Credits}}},
    };
    for (const Case& c : cases) {
        PanelWorld world;
        // The shared rows are copied first, so a case's extra groups are added without changing
        // the list for the next case.
        std::vector<RewardRow> rows = kGoalRewards;
        rows.insert(rows.end(), c.extra.begin(), c.extra.end());
        world.AddRewards(rows);
        NewMissionsMapObjectiveUI* row = world.w.Instantiate(world.ObjectiveTemplate("Row"));
        QuestEvent event("e", 0, nullptr);
        event.isReusable = c.reusable;
        auto reward = std::make_unique<QuestEffect>();
        reward->SetType(QuestEffect::Type::Reward);
        reward->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, c.reward);
        event.AddEffect(std::move(reward));
        row->SetupReward(event, c.complete);
        EXPECT_EQ(world.TakeCells(), c.expected) << c.name;
        // A child for each cell and no more: entries dropped from the list must not leave empty
        // containers in the row.
        EXPECT_EQ(row->_rewardsContent->childCount(), static_cast<int>(c.expected.size())) << c.name;
    }
}

// For a finished objective whose reward name contains "chest", the row turns to the group named by
// a fixed card. The 100 credits of "Gold_Chest" itself are not shown in either state.
TEST(NewMissionsMapObjectiveUI, ADoneChestObjectiveShowsTheChestCardsGroup) {
    PanelWorld world;
    KorvaneServer::GameData::CardData chest;
    chest.id = NewMissionsMapObjectiveUI::CHEST_REWARD_CARD_ID;
    // The first action parameter is the number of the reward group to show, here 20, which matches
    // the "box_content" rows below.
    chest.actionParameters = {20, 0, 0};
    KorvaneServer::GameData::CardsDB::SetItems({chest});
    world.AddRewards({{10, "Gold_Chest", RewardType::Credits, 100},
                      {20, "box_content", RewardType::Boosters, 15},
                      {20, "box_content", RewardType::SpecificCard, 61, 2, 5}});
    NewMissionsMapObjectiveUI* row = world.w.Instantiate(world.ObjectiveTemplate("Row"));
    QuestEvent event("e", 0, nullptr);
    auto reward = std::make_unique<QuestEffect>();
    reward->SetType(QuestEffect::Type::Reward);
    reward->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, std::string("Gold_Chest"));
    event.AddEffect(std::move(reward));
    row->SetupReward(event, true);
    // Done without a second reward: the chest's group shows whole, chance entries too; its rows are
    // no chest rows, so a collected objective gives none of them.
    EXPECT_EQ(world.TakeCells(), (Cells{}));
    // The same row is set up again with only reuse changed. Boosters then count by value, 15, and
    // the card by its maximum, 2, and the card appears despite its weight of 5.
    event.isReusable = true;
    row->SetupReward(event, true);
    EXPECT_EQ(world.TakeCells(), (Cells{{15, 15, RewardType::Boosters}, {61, 2, RewardType::SpecificCard}}));
    // PanelWorld clears only the missions and rewards tables, so the card set here has to be
    // removed by the test itself.
    KorvaneServer::GameData::CardsDB::SetItems({});
}

// One row is set up repeatedly, so each call must replace the text, background and icon left by
// the one before.
TEST(NewMissionsMapObjectiveUI, TextsLooksAndTheAmpersandCut) {
    PanelWorld world;
    NewMissionsMapObjectiveUI* row = world.w.Instantiate(world.ObjectiveTemplate("Row"));
    struct Case {
        std::string text;
        bool main, complete, localize;
        std::string shown, background, icon;
    };
    // "Hold the gate & more" is cut before the ampersand, and the space goes too. In "&Hold" the
    // sign comes first, so the text stays whole and does not end up empty. An unknown key is its
    // own text and is cut in the same way. Without localizing, the key is shown as given.
    const std::vector<Case> cases = {
        {"goal_hold", true, false, true, "Hold the gate", "Main", "Open"},
        {"goal_amp", false, true, true, "&Hold", "Optional", "Done"},
        {"no_such_key & x", false, false, true, "no_such_key", "Optional", "Open"},
        {"goal_hold", false, false, false, "goal_hold", "Optional", "Open"},
    };
    for (const Case& c : cases) {
        row->Setup(c.text, c.main, c.complete, c.localize);
        EXPECT_EQ(row->_objectiveText->text(), c.shown) << c.text;
        EXPECT_EQ(row->_background->sprite, c.background) << c.text;
        EXPECT_EQ(row->_objectiveIcon->sprite, c.icon) << c.text;
    }
}

// Checks the additional rows, the objectives and their order, then unlocks the second armour and
// sets the same panel up again.
TEST(MissionDescriptionPanel, RowsForObjectivesAndForWhatIsStillLocked) {
    PanelWorld world;
    // Armour 2 is unlocked, armour 3 is not: the armour row shows the first value, 2.
    world.account.customDecks.Set(static_cast<AccountData::ArmorType>(2), {});
    world.AddRewards({{10, "win", RewardType::Credits, 100},
                      {10, "win", RewardType::Armor, 2},
                      {11, "side", RewardType::Armor, 3},
                      {11, "side", RewardType::Mate, 4}});
    // The side objective is written first although the winning one must be shown first, so the
    // order on screen cannot come from the file. Challenge 71, completed below, belongs to the
    // side objective.
    world.AddMission(7, "Level7", {{"goal_side", 71, false, false, "side"}, {"goal_hold", 72, true, false, "win"}});
    world.Complete(71);
    world.MakePanel();
    world.panel->Setup(7);

    // The three armour and mate rewards make two rows, because there is one row per type. Both
    // armours share the first, which exists as armour 3 is still locked.
    ASSERT_EQ(world.panel->AdditionalRewards().size(), 2u);
    EXPECT_EQ(world.panel->AdditionalRewards()[0]->GetRewardType(), RewardType::Armor);
    EXPECT_EQ(world.panel->AdditionalRewards()[0]->GetRewardValue(), 2);
    EXPECT_EQ(world.panel->AdditionalRewards()[0]->_rewardIcon->sprite, "Armor2");
    EXPECT_EQ(world.panel->AdditionalRewards()[1]->GetRewardType(), RewardType::Mate);
    // The description joins the general text and the mate's name with a space; value 4 leads to
    // the key mate_name_4.
    EXPECT_EQ(world.panel->AdditionalRewards()[1]->_rewardDescription->text(), "New mate: Jugg");
    // The victory objective first; the done side objective shows the completed icon.
    ASSERT_EQ(world.panel->Objectives().size(), 2u);
    EXPECT_EQ(world.panel->Objectives()[0]->_objectiveText->text(), "Hold the gate");
    EXPECT_EQ(world.panel->Objectives()[0]->_background->sprite, "Main");
    EXPECT_EQ(world.panel->Objectives()[1]->_objectiveIcon->sprite, "Done");
    EXPECT_EQ(world.panel->_missionNameLabel->text(), "Mission 7");
    // Two objectives fit the narrow layout, whose header size is 30.
    EXPECT_EQ(world.panel->_missionNameLabel->fontSize, 30);
    // Reward rows come first under the scroll content.
    ASSERT_EQ(world.content->childCount(), 4);
    EXPECT_NE(world.content->GetChild(0)->gameObject()->GetComponent<AdditionalRewardUI>(), nullptr);
    EXPECT_NE(world.content->GetChild(2)->gameObject()->GetComponent<NewMissionsMapObjectiveUI>(), nullptr);

    // With armour 3 unlocked too, only the mate row is left.
    world.account.customDecks.Set(static_cast<AccountData::ArmorType>(3), {});
    world.panel->Setup(7);
    // Rows from the first set-up leave the scroll content only when a frame has run, so the
    // children are counted after this step.
    world.w.Step(0.02f);
    ASSERT_EQ(world.panel->AdditionalRewards().size(), 1u);
    EXPECT_EQ(world.panel->AdditionalRewards()[0]->GetRewardType(), RewardType::Mate);
    // One mate row and two objectives remain, which also shows that the second Setup did not add
    // to the first.
    EXPECT_EQ(world.content->childCount(), 3);

    // A tap on the row asks for the reward's details.
    engine::PointerEventData tap;
    world.panel->AdditionalRewards()[0]->OnPointerClick(tap);
    ASSERT_EQ(world.controllers.rewardDetails.size(), 1u);
    // The details are asked for by type and value, so the row must keep both from the reward it
    // was made for.
    EXPECT_EQ(world.controllers.rewardDetails[0], (RecordingLobbyControllers::RewardDetails{RewardType::Mate, 4}));
}

// The table row exists but no script file is written. The panel must report this in the log and
// still show the mission's name.
TEST(MissionDescriptionPanel, AMissionWithoutAScriptKeepsItsNameAndShowsNoRows) {
    PanelWorld world;
    // Added directly and not through AddMission, which would also write the script.
    MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>({{"id", 9}, {"scene_name", std::string("Level9")}}));
    world.MakePanel();
    ::CapturingLogSink log;
    world.panel->Setup(9);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Description: Missing questEvents for mission: Level9"));
    EXPECT_TRUE(world.panel->Objectives().empty());
    EXPECT_TRUE(world.panel->AdditionalRewards().empty());
    EXPECT_EQ(world.panel->_missionNameLabel->text(), "Mission 9");
}

// Closing must remove the objectives, leave the additional reward row in place and raise the close
// event exactly once.
TEST(MissionDescriptionPanel, ClosingRemovesTheObjectivesOnlyAndTellsItsOwner) {
    PanelWorld world;
    world.AddRewards({{10, "win", RewardType::Mate, 4}});
    world.AddMission(7, "Level7", {{"goal_hold", 72, true, false, "win"}});
    world.MakePanel();
    world.panel->Setup(7);
    int closed = 0;
    world.panel->MapDescriptionDialogCloseEvent.Add([&] { ++closed; });
    world.panel->CloseDescriptionDialog();
    // Removed rows are still children until a frame has passed; the one child counted below is the
    // mate's reward row.
    world.w.Step(0.02f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(world.panel->Objectives().empty());
    EXPECT_EQ(world.panel->AdditionalRewards().size(), 1u);
    EXPECT_EQ(world.content->childCount(), 1);
}

// The scroll position can be set only once the new rows have been laid out, so the panel does it a
// frame after Setup. The test looks both before and after that frame.
TEST(MissionDescriptionPanel, TheObjectivesScrollToTheTopAFrameAfterSetup) {
    PanelWorld world;
    world.AddMission(7, "Level7", {{"goal_hold", 72, true, false, ""}});
    world.MakePanel();
    engine::ScrollRect* scroll = world.panel->_objectivesScroll.get();
    engine::AsRect(scroll->transform())->SetSizeDelta({100, 100});
    // The content is 400 high in a 100 high view, which leaves 300 to scroll. Without an overflow,
    // top and bottom could not be told apart.
    engine::AsRect(scroll->content->transform())->SetSizeDelta({100, 400});
    world.w.Step(0.02f);
    // 0 is the bottom and 1 the top. Starting from the bottom makes the later jump to 1 visible.
    scroll->SetVerticalNormalizedPosition(0);
    world.panel->Setup(7);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    world.w.Step(0.02f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

}  // namespace korvane_mission_description_test

namespace korvane_mission_description_test {

// Repeats the set-up with the row prefabs from the sample content in place of the templates built
// in code, to show that their fields are connected as the panel needs.
TEST(MissionDescriptionPanel, TheSampleRowsShowTheObjectiveAndTheMate) {
    PanelWorld world;
    world.AddRewards({{10, "win", RewardType::Credits, 100}, {10, "win", RewardType::Mate, 4}});
    world.AddMission(7, "Level7", {{"goal_hold", 72, true, false, "win"}});
    world.MakePanel();
    {
        // The sample resources are in effect only inside this block. Afterwards the temporary
        // folder is back, and Setup has to find the Level7 script there.
        korv::Files::ScopedFolders sample{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources",
                                          world.resources.Path().string()};
        const auto* row = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/MapObjectiveRow");
        const auto* extra = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/MapAdditionalReward");
        ASSERT_NE(row, nullptr);
        ASSERT_NE(extra, nullptr);
        // Loaded resources are const, but the panel's fields take plain pointers. They serve as
        // templates to copy, and the rows checked below are the copies.
        auto* rowUi = const_cast<NewMissionsMapObjectiveUI*>(row->GetComponent<NewMissionsMapObjectiveUI>());
        ASSERT_NE(rowUi->_rewardContainerPrefab.get(), nullptr) << "the sample reward cell";
        world.panel->_objectiveNarrowPref = rowUi;
        world.panel->_objectiveWidePref = rowUi;
        world.panel->_additionalRewardPrefab = const_cast<AdditionalRewardUI*>(extra->GetComponent<AdditionalRewardUI>());
    }
    world.panel->Setup(7);
    ASSERT_EQ(world.panel->Objectives().size(), 1u);
    NewMissionsMapObjectiveUI* row = world.panel->Objectives()[0].get();
    EXPECT_EQ(row->_objectiveText->text(), "Hold the gate");
    // Compared with the row's own field, because the texture name is set in the prefab and not by
    // this test.
    EXPECT_EQ(row->_background->sprite, row->_mainObjectiveBackgroundTexture);
    // The group also holds a mate, but its amount counts as 0 here, so it appears only as the
    // additional row checked at the end.
    EXPECT_EQ(row->_rewardsContent->childCount(), 1) << "one credits cell";
    ASSERT_EQ(world.controllers.rewardCells.size(), 1u);
    // The cell must be placed in the copied row's own container, not in that of the prefab it was
    // made from.
    EXPECT_EQ(world.controllers.rewardCells[0].cell->transform()->parent(), row->_rewardsContent.get());
    ASSERT_EQ(world.panel->AdditionalRewards().size(), 1u);
    EXPECT_EQ(world.panel->AdditionalRewards()[0]->_rewardDescription->text(), "New mate: Jugg");
}

}  // namespace korvane_mission_description_test
