/*
 * Registers the daily task's four stored members for serialization under fixed names and indexes;
 * completion is not among them, because IsCompleted derives it from the points and the task row on
 * each call.
 */
#include "account/DailyTaskModel.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& DailyTaskModel::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<DailyTaskModel>("DailyTaskModel", "KorvaneServer.GameData.DailyTaskModel",
                                           korv::SendableMarker::Own)
            .Field<&DailyTaskModel::TasksData>("TasksData", 0)
            .Field<&DailyTaskModel::Rules>("Rules", 1)
            .Field<&DailyTaskModel::CurrentPoints>("CurrentPoints", 2)
            .Field<&DailyTaskModel::isRewardTaken>("isRewardTaken", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
