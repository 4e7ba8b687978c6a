/*
 * Describes an achievement progress record to the serializer by binding its four fields to names
 * and to consecutive indices from 0. The description is built on the first call and the same
 * object is returned afterwards.
 */
#include "data/economy/AchievementState.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& AchievementState::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<AchievementState>("AchievementState", "KorvaneServer.GameData.AchievementState",
                                             korv::SendableMarker::Own)
            .Field<&AchievementState::strId>("strId", 0)
            .Field<&AchievementState::maxProgress>("maxProgress", 1)
            .Field<&AchievementState::oldProgress>("oldProgress", 2)
            .Field<&AchievementState::newProgress>("newProgress", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
