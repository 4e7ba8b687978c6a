/*
 * Keeps an account's daily tasks in the service state: replaces them when the day changes, adds
 * points as event counters move, and builds the models an answer carries. The three entry points
 * work on one task list that holds just ids, points and claimed flags; rows and rules are looked
 * up by id in the design tables. Scoring reaches only the tasks held at that moment, so today's
 * have to be given first.
 */
#include "protocol/service/DailyTaskRules.h"

#include <limits>
#include <memory>

#include "account/ProbabilityUtils.h"
#include "data/economy/DailyTaskRulesDB.h"
#include "data/economy/DailyTasksDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::Service {

using GameData::DailyTasksDB;

namespace {

// One task drawn by weight for each type, in type order, up to the count.
void Draw(const DailyTasksDB::TasksByType& byType, int32_t count, std::vector<ServiceState::DailyTask>& tasks) {
    int32_t drawn = 0;
    for (const auto& [type, candidates] : byType) {
        if (drawn >= count) return;
        Utils::ProbabilityUtils::Weights weights;
        for (const GameData::DailyTasksData* task : candidates) weights.Set(task->id, task->weight);
        const int32_t id = Utils::ProbabilityUtils::GetRandomObjectAccordingProbability(weights, -1);
        // A type whose draw yields no id does not use up the count, so a later type can still fill
        // the place.
        if (id < 0) continue;
        tasks.push_back({id, 0, false});
        ++drawn;
    }
}

// Tests the room left before adding, since signed overflow is undefined: with a at the maximum
// less 5 and b at 10, the result is the maximum.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
    return a + b;
}

}  // namespace

void DailyTaskRules::GiveTodaysTasks(ServiceContext& context) {
    ServiceState::DailyTasks& held = context.state.dailyTasks;
    if (held.day == context.Today()) return;
    // Marking the day makes later calls today return early, so points earned since the draw are
    // kept.
    held.day = context.Today();
    held.tasks.clear();
    Draw(DailyTasksDB::GetTasksForAccount(context.account, false), GameParameters::commonDailyTasksCount, held.tasks);
    // The last premium day itself still counts. This draw starts its own count, so the common
    // tasks take nothing from the premium limit.
    if (context.state.battlePass.premiumLastDay >= context.Today())
        Draw(DailyTasksDB::GetTasksForAccount(context.account, true), GameParameters::premiumDailyTasksCount,
             held.tasks);
}

korv::List<GameData::DailyTaskModel> DailyTaskRules::Models(const ServiceState::DailyTasks& tasks) {
    korv::List<GameData::DailyTaskModel> models;
    for (const ServiceState::DailyTask& task : tasks.tasks) {
        GameData::DailyTaskModel model;
        if (const GameData::DailyTasksData* row = DailyTasksDB::TryGet(task.id))
            model.TasksData = std::make_unique<GameData::DailyTasksData>(*row);
        for (const GameData::DailyTasksRulesData* rule : GameData::DailyTaskRulesDB::GetRulesForTask(task.id))
            model.Rules.push_back(*rule);
        model.CurrentPoints = task.points;
        model.isRewardTaken = task.rewardTaken;
        models.push_back(std::move(model));
    }
    return models;
}

void DailyTaskRules::Score(ServiceContext& context, int32_t counterId, int64_t delta) {
    for (ServiceState::DailyTask& task : context.state.dailyTasks.tasks)
        for (const GameData::DailyTasksRulesData* rule : GameData::DailyTaskRulesDB::GetRulesForTask(task.id))
            if (static_cast<int32_t>(rule->eventCounter) == counterId) {
                // In double: a large delta times a multiplier stays in range before the cut.
                const double gained = static_cast<double>(delta) * rule->multiplier / 1000.0;
                // Casting a double beyond the range of int64_t, about 9.22e18, is undefined. The
                // cast drops the fraction on each call: a delta of 3 at multiplier 500 gives 1.5
                // and adds 1 point.
                const double bounded = std::max(-9.0e18, std::min(9.0e18, gained));
                task.points = SaturatingAdd(task.points, static_cast<int64_t>(bounded));
            }
}

}  // namespace KorvaneServer::Service
