// GameUtils' helpers on mission rows.
#include "data/GameUtils.h"
#include "data/tables/MissionsDB.h"

int32_t GameUtils::GetMissionMatesCount(const KorvaneServer::GameData::MissionData& missionData) {
    return missionData.forcedMateId >= 1 ? 1 : 2;
}
