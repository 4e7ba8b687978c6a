#pragma once
// The ways daily tasks are scored: each rule counts an account event counter,
// times a multiplier in thousandths, towards one task.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountDataEnums.h"
#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class DailyTasksRulesData : public AbstractData {
public:
    // Id of the DailyTasksData row.
    int32_t dailyTaskId = 0;
    // The account event counter that scores the task (kept as read).
    AccountDataEnums::EventCountersEnum eventCounter = AccountDataEnums::EventCountersEnum::None;
    // Multiplier of the counter, in thousandths.
    int32_t multiplier = 0;

    KORV_SERIALIZABLE(DailyTasksRulesData)
};

class DailyTaskRulesDB : public AbstractDB<DailyTaskRulesDB, DailyTasksRulesData> {
public:
    static constexpr std::string_view CLASS_NAME = "DailyTaskRulesDB";

    std::string GetTableName() override { return "daily_tasks_rules"; }
    int32_t GetVersion() override { return 1; }

    // A new list of the task's rules in load order; empty when it has none.
    static std::vector<const DailyTasksRulesData*> GetRulesForTask(int32_t taskId);

protected:
    void ItemAdded(DailyTasksRulesData& item) override { _rulesByTask[item.dailyTaskId].push_back(&item); }
    void OnClear() override { _rulesByTask.Clear(); }

private:
    static inline korv::Dictionary<int32_t, std::vector<const DailyTasksRulesData*>> _rulesByTask;
};

}  // namespace KorvaneServer::GameData
