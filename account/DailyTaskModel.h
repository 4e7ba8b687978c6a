#pragma once
// One of the day's tasks of the account, as the server sends it: the task's
// row of the daily-tasks table, its rule rows, and the points gained so far.

#include <cstdint>
#include <memory>

#include "data/economy/DailyTaskRulesDB.h"
#include "data/economy/DailyTasksDB.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class DailyTaskModel : public korv::Serializable {
    KORV_SERIALIZABLE(DailyTaskModel)

public:
    std::unique_ptr<DailyTasksData> TasksData;
    korv::List<DailyTasksRulesData> Rules;
    int64_t CurrentPoints = 0;
    bool isRewardTaken = false;

    // The task row is present and its target points are reached.
    bool IsCompleted() const { return TasksData && CurrentPoints >= TasksData->targetPoints; }
};

}  // namespace KorvaneServer::GameData
