// GameUtils' helpers on mission rows.
#include "data/tables/GameUtilsTables.h"
#include "data/tables/MissionsDB.h"

int32_t GameUtilsTables::GetMissionMatesCount(const KorvaneServer::GameData::MissionData& missionData) {
    return missionData.forcedMateId >= 1 ? 1 : 2;
}
