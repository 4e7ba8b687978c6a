#pragma once
// The daily tasks: tasks of a type with a target, for the ordinary and the
// premium list, and the rules that decide which an account may get.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

// The screen that a task's go button opens.
KORV_ENUM(DailyTaskDestination, int32_t,
    NONE = 0,
    MAIN_SCREEN = 1,
    SHOP = 2,
    PLAY = 3,
    PVE_CAMPAIN = 4,
    PVP_SCREEN = 5,
    FORGE = 6,
    LOOTBOX_SCREEN_COMMON = 7,
    LOOTBOX_SCREEN_ARMOR = 8,
    LOOTBOX_SCREEN_SPECIAL = 9,
)

class DailyTasksData : public AbstractData {
public:
    std::string techName;
    std::string iconName;
    // Reward group for completing the task.
    int32_t rewardId = 0;
    // A task of the premium list.
    bool isPremium = false;
    // Tasks are grouped by type.
    std::string taskType;
    int32_t targetPoints = 0;
    // Challenges that must both be completed; 0 for none.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    // Paying-user groups of the task, both included.
    int32_t minUserGroup = 0;
    int32_t maxUserGroup = 0;
    // Selection weight; 0 or less excludes the task.
    int32_t weight = 0;
    bool isEnabled = false;
    DailyTaskDestination goDestination = DailyTaskDestination::NONE;

    KORV_SERIALIZABLE(DailyTasksData)
};

class DailyTasksDB : public AbstractDB<DailyTasksDB, DailyTasksData> {
public:
    static constexpr std::string_view CLASS_NAME = "DailyTasksDB";
    using TasksByType = korv::Dictionary<std::string, std::vector<const DailyTasksData*>>;

    std::string GetTableName() override { return "daily_tasks"; }
    int32_t GetVersion() override { return 1; }

    // A new list of every task type, ordinary and premium, in order of first appearance.
    static std::vector<std::string> GetAllTaskTypes();
    // For every type of the ordinary (or premium) list, in table order, the tasks
    // of that type the account may get: its paying group in the task's range,
    // both challenges (where set) completed, enabled, weight above 0. A type
    // whose tasks all fail keeps an empty list.
    template <class Account>
    static TasksByType GetTasksForAccount(const Account& account, bool isPremium) {
        return TasksForAccount(
            account.paymentsCount, [&account](int32_t challengeId) { return account.IsChallengeCompleted(challengeId); },
            isPremium);
    }

protected:
    void ItemAdded(DailyTasksData& item) override;
    void OnClear() override;

private:
    // The one above on the account's purchase count and challenges.
    static TasksByType TasksForAccount(int32_t paymentsCount, const std::function<bool(int32_t)>& isChallengeCompleted,
                                       bool isPremium);

    static inline TasksByType _tasksByType;
    static inline TasksByType _premiumTasksByType;
    static inline korv::HashSet<std::string> _taskTypes;
};

}  // namespace KorvaneServer::GameData
