// The maps of tests/fixtures/lobby/maps.scene.json: the plain missions map and
// the chapters map with its dialog and description, over a mission whose
// objectives give an armour, a mate, "main" parts, a second reward and a chest.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/tables/CardsDB.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "lobby/ChaptersMapScreenUI.h"
#include "lobby/MissionButtonUI.h"
#include "lobby/MissionsMapScreenUI.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"

namespace korvane_maps_fixture_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeData;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;
using Cells = std::vector<std::tuple<int32_t, int32_t, RewardType>>;

// Two tests run the plain missions map and the chapters map over a small but complete world of
// tables, a saved mission script, account progress and a scene. Member order carries the setup:
// later members use references, addresses or paths of earlier ones and are destroyed before them.
// The constructor body then fills the tables, writes the script into the temporary folder, records
// progress and loads the scene last. A test activates one screen; the chapters test also clicks
// through it and compares the reward cells recorded by the controllers.
struct MapsWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // The value itself carries nothing: the lambda makes the registration part of member
    // initialisation, so it has run before the constructor body loads the scene.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::test::TempDir resources;
    // Both folders are the temporary directory, where the constructor later writes the mission
    // script. The directory has to be declared first because its path is read here.
    korv::Files::ScopedFolders folders{resources.Path().string(), resources.Path().string()};
    bool shipped = [] {
        korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
        return true;
    }();
    // These tables are singletons shared by the whole process, so rows of other tests must not mix
    // with the ones added below. The cards table is not in this list; the destructor empties it.
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &ChallengesDB::Instance(), &RewardsDB::Instance()};
    AccountData account;
    // The provider gets the address of the account, so the account is declared before it and
    // outlives it. Progress added in the constructor body goes into that same object.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};

    MapsWorld() {
        korv::LocalizationStore::SetCurrent("English", {{"mission_name_1", "The Landing"}});
        // Each tuple is mission id, chapter and the challenge that opens it. With 101 and 201 both
        // unfinished, only mission 1, which requires 0, is open; mission 3 is alone in chapter 2,
        // so that chapter stays closed.
        for (auto [id, chapter, required] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 1, 0}, {2, 1, 101}, {3, 2, 201}})
            MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
                {{"id", id}, {"chapter", chapter}, {"required_challenge", required}, {"mission_type", 1},
                 {"is_main_mission", true}, {"scene_name", "Level" + std::to_string(id)}}));
        // The second number ties a challenge to its mission: 101, 102 and 103 all belong to
        // mission 1, which gives its description three objectives.
        for (auto [challenge, scene] : std::vector<std::pair<int32_t, int32_t>>{{101, 1}, {102, 1}, {103, 1}, {201, 2}, {301, 3}})
            ChallengesDB::Instance().AddItem(korv::testing::RowOf<ChallengeData>({{"id", challenge}, {"scene_id", scene}}));
        struct Row {
            int32_t group;
            std::string name;
            RewardType type;
            // Minus one stands in where a row names no upper value or no weight. Only the boosters
            // row sets a weight and only the specific card row sets an upper value.
            int32_t value, valueMax = -1, weight = -1;
        };
        std::vector<ValuesMap> rows;
        int32_t id = 1;
        // Rows with the same group number form one reward. The second reward's value 30 leads to
        // group 30, while the 40 in gold_chest is an amount of credits and has nothing to do with
        // group 40, which is reached through the chest card below.
        for (const Row& r : std::vector<Row>{{10, "win_main", RewardType::Parts, 7},
                                             {10, "win_main", RewardType::Credits, 100},
                                             {10, "win_main", RewardType::Armor, 1},
                                             {11, "side", RewardType::Mate, 4},
                                             {11, "side", RewardType::SecondReward, 30},
                                             {30, "second", RewardType::Credits, 60},
                                             {30, "second", RewardType::Boosters, 9, -1, 5},
                                             {12, "gold_chest", RewardType::Credits, 40},
                                             {40, "chest_box", RewardType::SpecificCard, 61, 2}})
            rows.push_back(korv::testing::RowOf<RewardItemData>(
                {{"id", id++}, {"reward_name", r.name}, {"reward_id", r.group}, {"type", static_cast<int32_t>(r.type)},
                 {"value", r.value}, {"value_max", r.valueMax}, {"probability", r.weight}}));
        korv::testing::FillTable<RewardsDB>(rows);
        KorvaneServer::GameData::CardData chest;
        chest.id = NewMissionsMapObjectiveUI::CHEST_REWARD_CARD_ID;
        // The first parameter names reward group 40, so opening up this card leads to card 61 with
        // an upper value of 2, the cell expected for the chest objective.
        chest.actionParameters = {40, 0, 0};
        KorvaneServer::GameData::CardsDB::SetItems({chest});
        // Mission 1: the victory (101) gives main parts, credits and an armour; the side objective (102) a
        // mate and a second reward; the chest objective (103) a chest.
        QuestEventManager script(nullptr, nullptr);
        const std::vector<std::tuple<std::string, int32_t, std::string, bool>> events = {
            {"win", 101, "win_main", true}, {"side", 102, "side", false}, {"chest", 103, "gold_chest", false}};
        int32_t eventId = 0;
        for (const auto& [name, challenge, reward, victory] : events) {
            auto event = std::make_unique<QuestEvent>(name, eventId++, nullptr);
            event->challengeId = challenge;
            // Only the "win" event gets a WinMission effect besides its reward, which is what sets
            // challenge 101 apart as the victory objective.
            if (victory) {
                auto win = std::make_unique<QuestEffect>();
                win->SetType(QuestEffect::Type::WinMission);
                event->AddEffect(std::move(win));
            }
            auto effect = std::make_unique<QuestEffect>();
            effect->SetType(QuestEffect::Type::Reward);
            // The script refers to a reward by its name, not by its group number, so this string
            // must match a reward_name in the rows above.
            effect->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, reward);
            event->AddEffect(std::move(effect));
            script.AddEvent(std::move(event));
        }
        korv::MemoryStream stream;
        script.Save(stream);
        std::filesystem::create_directories(resources.Path() / "Export");
        // The file name is the scene_name of mission 1, "Level1", plus "_events". Renaming the
        // scene in the missions table means renaming this file too. The Export folder must exist
        // before the write.
        korv::WriteAllBytes(resources.File("Export/Level1_events"), stream.ToArray());
        // Challenges 102 and 103 are done and 101 is not. This one choice keeps mission 2 closed
        // and gives the description both an open objective and finished ones.
        account.completedChallengesData.push_back({102, {}, 0});
        account.completedChallengesData.push_back({103, {}, 0});

        const std::string file = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/maps.scene.json";
        std::ifstream in(file);
        auto source = std::make_unique<engine::MemorySceneSource>();
        // The parser throws if the fixture cannot be opened or is not valid JSON, so a bad path
        // stops the test here and not at a later lookup.
        source->Add("Maps", nlohmann::json::parse(in), file);
        w.sceneManager().AddSource(std::move(source));
        // Loading comes last so that components waking with the scene already find the tables,
        // script and account filled.
        w.sceneManager().LoadSceneNow("Maps", engine::LoadSceneMode::Single);
    }
    ~MapsWorld() {
        // The body runs before any member is destroyed, so the cards and texts go while the world
        // still exists. Neither has a scoped member above to restore it.
        KorvaneServer::GameData::CardsDB::SetItems({});
        korv::LocalizationStore::ResetForTests();
    }
    engine::GameObject* Screen(const std::string& name) const {
        // The name may be a path of children, such as "PlainMap/Map/ChapterI". The scene must have
        // a Canvas; a child missing under it gives null.
        engine::Transform* found = engine::GameObject::Find("Canvas")->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    }
    // The reward cells set up so far, by the objective row they were made under.
    std::map<const engine::Transform*, Cells> CellsByRow() const {
        std::map<const engine::Transform*, Cells> out;
        // Cells are grouped by their parent transform and keep the order in which they were
        // recorded, so the comparisons below check order as well as content.
        for (const auto& c : controllers.rewardCells) out[c.cell->transform()->parent()].emplace_back(c.value, c.amount, c.type);
        return out;
    }
};

TEST(MapsFixture, ThePlainMapOpensOnTheChapterOfTheLastMission) {
    MapsWorld m;
    engine::GameObject* plain = m.Screen("PlainMap");
    ASSERT_NE(plain, nullptr);
    auto* screen = plain->GetComponent<MissionsMapScreenUI>();
    plain->SetActive(true);
    // The index counts from zero, so 0 is chapter 1, the chapter of the only open mission.
    EXPECT_EQ(screen->CurrentChapterIndex(), 0);
    ASSERT_NE(screen->LastActiveMission(), nullptr);
    EXPECT_EQ(screen->LastActiveMission()->MissionID(), 1);
    EXPECT_TRUE(m.Screen("PlainMap/Map/ChapterI")->activeSelf());
}

TEST(MapsFixture, TheChaptersMapDescribesWhatEachObjectiveStillGives) {
    MapsWorld m;
    engine::GameObject* chapters = m.Screen("ChaptersMap");
    ASSERT_NE(chapters, nullptr);
    auto* screen = chapters->GetComponent<ChaptersMapScreenUI>();
    chapters->SetActive(true);
    ASSERT_EQ(screen->ChapterButtons().size(), 2u);
    EXPECT_TRUE(screen->ChapterButtons()[0]->IsEnabled());
    EXPECT_FALSE(screen->ChapterButtons()[1]->IsEnabled());
    // Invoking the click event runs the handlers directly, so the dialog can be read on the next
    // lines without stepping the world.
    screen->ChapterButtons()[0]->Button()->onClick.Invoke();
    ChapterMissionsDialog* dialog = screen->chapterMissionsDialog.get();
    ASSERT_EQ(dialog->MissionButtons().size(), 2u);
    dialog->MissionButtons()[0]->Button()->onClick.Invoke();
    MissionDescriptionPanel* panel = dialog->missionDescriptionPanel.get();
    EXPECT_EQ(panel->_missionNameLabel->text(), "The Landing");
    // The armour and the mate are still locked: both rows.
    ASSERT_EQ(panel->AdditionalRewards().size(), 2u);
    EXPECT_EQ(panel->AdditionalRewards()[0]->GetRewardType(), RewardType::Armor);
    // Objective 102, which gives the mate, is already completed, yet its mate is still listed
    // here.
    EXPECT_EQ(panel->AdditionalRewards()[1]->GetRewardType(), RewardType::Mate);
    // Victory first (open), then the done side objective (its second reward without chances) and the done chest.
    ASSERT_EQ(panel->Objectives().size(), 3u);
    // The snapshot is taken before the dialog closes, because the keys are transforms of objective
    // rows that closing removes.
    const auto cells = m.CellsByRow();
    auto of = [&](size_t row) {
        const auto found = cells.find(panel->Objectives()[row]->_rewardsContent.get());
        // A row without recorded cells yields an empty list, so the comparison fails with a
        // readable message and the end iterator is never dereferenced.
        return found == cells.end() ? Cells{} : found->second;
    };
    // The armour of group 10 is missing here because it has its own row among the additional
    // rewards.
    EXPECT_EQ(of(0), (Cells{{7, 7, RewardType::Parts}, {100, 100, RewardType::Credits}}));
    // Value 30 is followed to group 30: its 60 credits are shown, its boosters with weight 5 are
    // not, and the mate has its own row above.
    EXPECT_EQ(of(1), (Cells{{60, 60, RewardType::Credits}}));
    // The chest's contents appear in place of the 40 credits of gold_chest. The amount 2 comes
    // from value_max, while the parts and credits cells repeat their value as the amount.
    EXPECT_EQ(of(2), (Cells{{61, 2, RewardType::SpecificCard}}));
    // Closing: the objective rows go, the reward rows stay, the chapter highlight goes.
    dialog->_closeDialogButton->Button()->onClick.Invoke();
    EXPECT_TRUE(panel->Objectives().empty());
    EXPECT_EQ(panel->AdditionalRewards().size(), 2u);
    EXPECT_FALSE(screen->ChapterButtons()[0]->IsHighlight());
}

}  // namespace korvane_maps_fixture_test
