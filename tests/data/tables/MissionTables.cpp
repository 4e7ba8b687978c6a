/*
 * Fills the mission, challenge and wave tables with test rows by way of their own file format. The
 * tables are shared instances, so the rows stay until the next fill or clear.
 */
#include "data/tables/MissionTables.h"

#include "core/Stream.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/SurvivalWavesInfoDB.h"

using namespace KorvaneServer::GameData;

namespace korv::testing {

namespace {

// Adds the rows, writes the table's file, and loads the table back from it.
template <class Table, class Row, class ToValues>
void Fill(const std::vector<Row>& rows, ToValues toValues) {
    Table& table = Table::Instance();
    // Rows from an earlier fill would otherwise be saved along with the new ones.
    table.Clear();
    for (const Row& row : rows) table.AddItem(toValues(row));
    MemoryStream file;
    table.Save(file);
    // Emptying the table again ensures that the rows found afterwards came from the file.
    table.Clear();
    // Writing leaves the position at the end, where Load would find nothing to read.
    file.SetPosition(0);
    table.Load(file);
}

}  // namespace

void ClearMissionTables() {
    MissionsDB::Instance().Clear();
    ChallengesDB::Instance().Clear();
    SurvivalWavesInfoDB::Instance().Clear();
}

void FillMissions(const std::vector<MissionRow>& rows) {
    Fill<MissionsDB>(rows, [](const MissionRow& m) {
        // Columns without a MissionRow field get fixed values or follow the id: mission 5 gets
        // scene_name mission_5 and lobby_index 5.
        return ValuesMap{
            {"id", m.id},
            {"scene_name", "mission_" + std::to_string(m.id)},
            {"required_challenge", m.requiredChallenge},
            {"required_challenge2", m.requiredChallenge2},
            {"is_main_mission", true},
            {"is_key_mission", false},
            {"forced_mate_id", m.forcedMateId},
            {"min_creeps_level", 1},
            {"max_creeps_level", 3},
            {"chapter", m.chapter},
            {"no_mates", false},
            {"lobby_index", m.id},
            {"optional_npc_data_id", 0},
            {"not_available_actions_in_lobby", std::string()},
            {"mission_type", static_cast<int32_t>(m.missionType)},
            {"energy_cost", 6},
            {"kills_limit", 0},
        };
    });
}

void FillChallenges(const std::vector<ChallengeRow>& rows) {
    Fill<ChallengesDB>(rows, [](const ChallengeRow& c) {
        return ValuesMap{{"id", c.id}, {"scene_id", c.sceneId}, {"name", c.name}};
    });
}

void FillWaves(const std::vector<WaveRow>& rows) {
    Fill<SurvivalWavesInfoDB>(rows, [](const WaveRow& w) {
        // The reward id is derived from the wave id, so wave 5 gets reward 105.
        return ValuesMap{
            {"id", w.id}, {"challenge_id", w.challengeId}, {"reward_id", 100 + w.id}, {"chance_reward", 0}};
    });
}

}  // namespace korv::testing
