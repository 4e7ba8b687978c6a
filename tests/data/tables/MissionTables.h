#pragma once
// Small mission, challenge and survival-wave tables for tests, filled through
// the tables' own export path: rows added from named values, the table saved to
// a file, cleared and loaded back from that file.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/MissionsDB.h"

namespace korv::testing {

struct MissionRow {
    int32_t id;
    int32_t requiredChallenge = 0;
    KorvaneServer::GameData::MissionData::MissionType missionType =
        KorvaneServer::GameData::MissionData::MissionType::PveCampaign;
    int32_t chapter = 1;
    int32_t forcedMateId = 0;
    int32_t requiredChallenge2 = 0;
};

struct ChallengeRow {
    int32_t id;
    int32_t sceneId;
    std::string name;
};

struct WaveRow {
    int32_t id;
    int32_t challengeId;
};

// Empties the missions, challenges and survival-waves tables.
void ClearMissionTables();

// Replace the rows of a table with these (the scene name of mission n is "mission_n").
void FillMissions(const std::vector<MissionRow>& rows);
void FillChallenges(const std::vector<ChallengeRow>& rows);
void FillWaves(const std::vector<WaveRow>& rows);

}  // namespace korv::testing
