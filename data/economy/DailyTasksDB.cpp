/*
 * Groups daily tasks by type as rows are added, with ordinary and premium tasks kept apart, and
 * selects from one of these groupings the tasks open to an account. The selection weighs the
 * account's paying group, its completed challenges and the row's own settings, and it leaves the
 * shared groupings unchanged. Queries see only what ItemAdded has stored since the last clear.
 */
#include "data/economy/DailyTasksDB.h"

#include "data/economy/PayingUserGroupsDB.h"

namespace KorvaneServer::GameData {

namespace {

// A challenge id of 0 sets no condition, and the short circuit keeps the callback from being asked
// about it.
bool IsDoneOrUnset(const std::function<bool(int32_t)>& isChallengeCompleted, int32_t challengeId) {
    return challengeId == 0 || isChallengeCompleted(challengeId);
}

}  // namespace

const korv::ClassInfo& DailyTasksData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<DailyTasksData, AbstractData>("DailyTasksData", "KorvaneServer.GameData.DailyTasksData")
            .Field<&DailyTasksData::techName>("techName", 1, "tech_name")
            .Field<&DailyTasksData::iconName>("iconName", 2, "icon_name")
            .Field<&DailyTasksData::rewardId>("rewardId", 3, "reward_id")
            .Field<&DailyTasksData::isPremium>("isPremium", 4, "is_premium")
            .Field<&DailyTasksData::taskType>("taskType", 5, "task_type")
            .Field<&DailyTasksData::targetPoints>("targetPoints", 6, "task_target_points")
            .Field<&DailyTasksData::challengeFrom>("challengeFrom", 7, "challenge_from")
            .Field<&DailyTasksData::challengeTo>("challengeTo", 8, "challenge_to")
            .Field<&DailyTasksData::minUserGroup>("minUserGroup", 9, "min_user_group")
            .Field<&DailyTasksData::maxUserGroup>("maxUserGroup", 10, "max_user_group")
            .Field<&DailyTasksData::weight>("weight", 11, "weight")
            .Field<&DailyTasksData::isEnabled>("isEnabled", 12, "enabled")
            .Field<&DailyTasksData::goDestination>("goDestination", 13, "go_destination")
            .Build();
    return info;
}

std::vector<std::string> DailyTasksDB::GetAllTaskTypes() {
    return std::vector<std::string>(_taskTypes.begin(), _taskTypes.end());
}

DailyTasksDB::TasksByType DailyTasksDB::TasksForAccount(int32_t paymentsCount,
                                                        const std::function<bool(int32_t)>& isChallengeCompleted,
                                                        bool isPremium) {
    const TasksByType& source = isPremium ? _premiumTasksByType : _tasksByType;
    // The group depends only on the number of payments, so it's worked out once, before the loops.
    const int32_t group = PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(paymentsCount);
    TasksByType result;
    for (const auto& [taskType, tasks] : source) {
        // The entry is made before any task is tested, so a type whose tasks are all refused stays
        // in the result with an empty list. A key in the result therefore doesn't prove that a
        // task is available.
        std::vector<const DailyTasksData*>& allowed = result[taskType];
        for (const DailyTasksData* task : tasks) {
            // Both ends of the group range count: limits 1 and 3 admit groups 1, 2 and 3 but not
            // 4. A weight of 0 or less keeps a task out even when it is enabled.
            if (task->minUserGroup <= group && group <= task->maxUserGroup &&
                IsDoneOrUnset(isChallengeCompleted, task->challengeFrom) &&
                IsDoneOrUnset(isChallengeCompleted, task->challengeTo) &&
                task->isEnabled && task->weight > 0)
                allowed.push_back(task);
        }
    }
    return result;
}

void DailyTasksDB::ItemAdded(DailyTasksData& item) {
    // The type is recorded for disabled rows and for both kinds of task, so GetAllTaskTypes can
    // name a type that yields no task for an account.
    _taskTypes.Add(item.taskType);
    (item.isPremium ? _premiumTasksByType : _tasksByType)[item.taskType].push_back(&item);
}

void DailyTasksDB::OnClear() {
    // The groupings hold pointers to rows, not copies, so they have to be emptied along with the
    // table. Since ItemAdded appends, entries left behind would also stay in the lists beside
    // newly loaded tasks.
    _tasksByType.Clear();
    _premiumTasksByType.Clear();
    _taskTypes.Clear();
}

}  // namespace KorvaneServer::GameData
