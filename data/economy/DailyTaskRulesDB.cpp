/*
 * Binds the columns of the daily task rules and answers which rules score a task. The answer comes
 * from an index by task id that grows as rows are added and is emptied with the table, so no walk
 * over the rows is needed.
 */
#include "data/economy/DailyTaskRulesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& DailyTasksRulesData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<DailyTasksRulesData, AbstractData>("DailyTasksRulesData",
                                                              "KorvaneServer.GameData.DailyTasksRulesData")
            .Field<&DailyTasksRulesData::dailyTaskId>("dailyTaskId", 1, "daily_task_id")
            .Field<&DailyTasksRulesData::eventCounter>("eventCounter", 2, "event_counter_id")
            .Field<&DailyTasksRulesData::multiplier>("multiplier", 3, "multiplier_x1000")
            .Build();
    return info;
}

// Only the list is new: its pointers lead to the same row objects that ItemAdded indexed, so the
// caller doesn't own them.
std::vector<const DailyTasksRulesData*> DailyTaskRulesDB::GetRulesForTask(int32_t taskId) {
    return _rulesByTask.GetValueOrDefault(taskId);
}

}  // namespace KorvaneServer::GameData
