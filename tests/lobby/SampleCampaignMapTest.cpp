// The campaign map of the sample as it ships, for its returning player: the
// built tables and mission scripts, the shipped account and the sample lobby
// scene. Mission 1 is won but its quick victory is still open, and mission 2,
// the next one, waits at the end of the road. Each objective row of mission 1
// reads its own text and shows what it still gives: the done victory what a
// replay pays (its second reward), the open challenge its own reward.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "lobby/MissionDescriptionPanel.h"
#include "lobby/MissionObjectiveRows.h"
#include "lobby/MissionsMapWithDescriptionScreenUI.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"
#include "support/TempDir.h"

namespace korvane_sample_campaign_map_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;
using Cell = RecordingLobbyControllers::RewardCellSetup;

// The rows of the reward groups an event's reward effects name.
std::vector<const RewardItemData*> EventRewards(const QuestEvent& event) {
    std::vector<const RewardItemData*> rows;
    for (const auto& effect : event.GetEffects())
        if (effect->IsReward())
            for (const RewardItemData* row : RewardsDB::GetRewards(effect->GetRewardId())) rows.push_back(row);
    return rows;
}

// The reward cells recorded under one objective row.
std::vector<Cell> CellsOf(const RecordingLobbyControllers& controllers, const NewMissionsMapObjectiveUI& row) {
    std::vector<Cell> cells;
    for (const Cell& c : controllers.rewardCells)
        if (c.cell->transform()->parent() == row._rewardsContent.get()) cells.push_back(c);
    return cells;
}

TEST(MissionsMapWithDescriptionScreenUI, TheShippedSampleShowsItsReturningPlayerMissionOnesObjectivesAndRewards) {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    RegisterClientTypes();
    korv::test::TempDir persistent;
    // Scripts and templates from the build's resources, tables from its data folder.
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, persistent.Path().string()};
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    const auto shipped = UtilitesFiles::LoadBinary("/Export/fake_account_data");
    ASSERT_NE(shipped, nullptr);
    AccountData account(*shipped);
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    CapturingLogSink log;
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);

    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(w.sceneManager()));
    engine::Transform* place = korv::test::SampleLobbyScreen("CampaignMapScreen");
    ASSERT_NE(place, nullptr);
    auto* screen = place->gameObject()->GetComponent<MissionsMapWithDescriptionScreenUI>();
    ASSERT_NE(screen, nullptr);
    place->gameObject()->SetActive(true);

    // Mission 2 is open and not yet played: at the road's end, glowing, and in focus as the furthest one.
    NewMissionButtonUI* first = screen->MissionButtonById(1);
    NewMissionButtonUI* second = screen->MissionButtonById(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_TRUE(second->_currentMissionGlow->activeSelf());
    EXPECT_EQ(screen->ChosenMission(), 2);
    EXPECT_EQ(screen->Paths().size(), 1u);
    EXPECT_EQ(first->_missionObectivesStatusLabel->text(), "1/2");
    EXPECT_EQ(second->_missionObectivesStatusLabel->text(), "0/2");

    controllers.rewardCells.clear();
    screen->OnMissionClick(first);
    EXPECT_EQ(screen->ChosenMission(), 1);
    const auto& rows = screen->_missionDescriptionPanel->Objectives();
    ASSERT_EQ(rows.size(), 2u);

    const auto script = UtilitesFiles::GetMissionQuestData("SampleChapter1_Mission1");
    ASSERT_NE(script, nullptr);
    QuestEventManager manager(nullptr, nullptr);
    manager.Load(*script);
    const QuestEvent* victory = nullptr;
    const QuestEvent* quick = nullptr;
    for (const auto& event : manager.GetEvents())
        if (event->IsChallenge()) (event->IsVictoryQuest() ? victory : quick) = event.get();
    ASSERT_NE(victory, nullptr);
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(account.IsChallengeCompleted(victory->challengeId));
    EXPECT_FALSE(account.IsChallengeCompleted(quick->challengeId));

    // Each row reads its own objective's text, the victory first.
    const std::string victoryText = LocalizationUtils::LocalizeText(victory->GetTextId());
    const std::string quickText = LocalizationUtils::LocalizeText(quick->GetTextId());
    EXPECT_NE(victoryText, victory->GetTextId()) << "a text in the sample's languages";
    EXPECT_NE(quickText, quick->GetTextId()) << "a text in the sample's languages";
    EXPECT_NE(victoryText, quickText);
    EXPECT_EQ(rows[0]->_objectiveText->text(), victoryText);
    EXPECT_EQ(rows[1]->_objectiveText->text(), quickText);

    // The done victory shows what a replay pays: the credits of its second reward's group.
    std::vector<Cell> replay;
    for (const RewardItemData* row : EventRewards(*victory))
        if (row->IsSecondReward())
            for (const RewardItemData* paid : RewardsDB::GetRewards(row->value))
                replay.push_back({nullptr, paid->value, paid->value, paid->type});
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_EQ(replay[0].type, RewardType::Credits);
    const std::vector<Cell> victoryCells = CellsOf(controllers, *rows[0]);
    ASSERT_EQ(victoryCells.size(), 1u);
    EXPECT_EQ(victoryCells[0].type, replay[0].type);
    EXPECT_EQ(victoryCells[0].amount, replay[0].amount);

    // The open challenge shows its own fixed parts.
    const std::vector<Cell> quickCells = CellsOf(controllers, *rows[1]);
    ASSERT_EQ(quickCells.size(), 1u);
    EXPECT_EQ(quickCells[0].type, RewardType::Parts);
    int32_t parts = 0;
    for (const RewardItemData* row : EventRewards(*quick))
        if (row->type == RewardType::Parts && !row->IsHaveProbabity()) parts += row->value;
    EXPECT_GT(parts, 0);
    EXPECT_EQ(quickCells[0].amount, parts);
    EXPECT_FALSE(log.Contains("NewMissionsMapObjectiveUI")) << "no reward group is missing";

    korv::LocalizationStore::ResetForTests();
}

}  // namespace korvane_sample_campaign_map_test
