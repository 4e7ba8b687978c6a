#pragma once
// The server's side of the daily tasks: the day's tasks given to the account,
// scored by the event counters their rules name, and their rewards claimed.

#include <cstdint>

#include "account/DailyTaskModel.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

struct DailyTaskRules {
    // The tasks of today, given when the ones held are of another day: for each
    // task type the account may get a task of, one drawn by weight, up to
    // commonDailyTasksCount; the premium list likewise up to
    // premiumDailyTasksCount while the battle pass is premium.
    static void GiveTodaysTasks(ServiceContext& context);
    // The tasks held, as the answers carry them.
    static korv::List<GameData::DailyTaskModel> Models(const ServiceState::DailyTasks& tasks);
    // Each task with a rule on the counter gains delta times the rule's multiplier in thousandths.
    static void Score(ServiceContext& context, int32_t counterId, int64_t delta);
};

}  // namespace KorvaneServer::Service
