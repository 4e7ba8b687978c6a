#pragma once
// The missions table: one row per mission (scene, chapter, opening challenges,
// creeps levels, kind, energy cost), and the campaign chain built from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class MissionData : public AbstractData {
public:
    KORV_NESTED_ENUM(MissionType, int32_t, Udefined = 0, PveCampaign = 1, Pvp = 2, PveSurvival = 3, PveStories = 4)

    // The level scene; its level file is "/Export/" + this name, its mission script the same + "_events".
    std::string sceneName;
    // The challenge that opens this mission; 0 for none.
    int32_t requiredChallenge = 0;
    // A second opening challenge; 0 for none.
    int32_t requiredChallenge2 = 0;
    bool isMainMission = false;
    bool isKeyMission = false;
    // A mate the mission imposes; 1 or more when set.
    int32_t forcedMateId = 0;
    // Bounds of the enemies' level; 0 for none.
    int32_t minCreepsLevel = 0;
    int32_t maxCreepsLevel = 0;
    int32_t chapter = 0;
    // The squad goes without mates.
    bool noMates = false;
    // Place of the mission in the lobby.
    int32_t lobbyIndex = 0;
    // An optional non-player unit.
    int32_t optionalNpcDataId = 0;
    // Lobby actions not available while this mission is current.
    std::string lobbyDialogs;
    // The kind of mission, kept as read.
    MissionType missionType = MissionType::Udefined;
    int32_t energyCost = 0;
    int32_t killsLimit = 0;

    bool IsRandomMission() const { return false; }
    // Campaign and story missions: each of their challenges is completed once.
    bool IsSingleUseChallengesMission() const {
        return missionType == MissionType::PveCampaign || missionType == MissionType::PveStories;
    }
    bool IsSurvivalMission() const { return missionType == MissionType::PveSurvival; }
    bool IsCampaignMission() const { return missionType == MissionType::PveCampaign; }

    KORV_SERIALIZABLE(MissionData)
};

class MissionsDB : public AbstractDB<MissionsDB, MissionData> {
public:
    static constexpr std::string_view CLASS_NAME = "MissionsDB";
    static constexpr int32_t VERSION = 2;

    std::string GetTableName() override { return "missions_view"; }
    int32_t GetVersion() override { return VERSION; }

    // The campaign chain: every campaign mission that a challenge opens, each
    // after the mission whose challenge opens it, with the missions that lead to
    // them. Built on first use and kept (the list stays valid) until the table is
    // cleared. A missing challenge or mission throws the table's not-found error;
    // opening requirements that go round in a cycle throw InvalidDataException
    // naming the missions.
    static const std::vector<int32_t>& GetMissionsChain();

    // The highest chapter of all missions; an empty table throws InvalidOperationException.
    static int32_t GetChaptersAmount();

    // Counts the clears of the table, so that what is built from its rows
    // elsewhere can tell that it must be built again.
    static uint64_t Generation() { return _generation; }

protected:
    void OnClear() override;

private:
    static std::vector<int32_t> CreateMissionsChain();
    static void AddMissionRecursively(std::vector<int32_t>& result, korv::HashSet<int32_t>& added,
                                      const MissionData& mission);

    static inline std::optional<std::vector<int32_t>> _missionsChain;
    static inline uint64_t _generation = 0;
};

}  // namespace KorvaneServer::GameData
