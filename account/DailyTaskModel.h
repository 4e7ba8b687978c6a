#pragma once
// One of the day's tasks of the account, as the server sends it.
//
// The task's row of the daily-tasks table (key 0), its rule rows (key 1) and
// IsCompleted, which reads the row's target points, come with the daily-task tables.

#include <cstdint>

#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class DailyTaskModel : public korv::Serializable {
    KORV_SERIALIZABLE(DailyTaskModel)

public:
    int64_t CurrentPoints = 0;
    bool isRewardTaken = false;
};

}  // namespace KorvaneServer::GameData
