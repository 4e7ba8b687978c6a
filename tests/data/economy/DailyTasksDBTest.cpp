/*
 * Checks which daily tasks an account may get, grouped by task type, and which counting rules
 * belong to a task. Task rows are filled from short Task values, the account gets its completed
 * challenges and payment count from Prepare, and Describe flattens the grouped result into text
 * lines to compare. Payments count through the paying user groups, so that table is filled before
 * each test. Reloads are checked too, since the groupings must follow the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "data/economy/DailyTaskRulesDB.h"
#include "data/economy/DailyTasksDB.h"
#include "data/economy/PayingUserGroupsDB.h"
#include "support/TableFixtures.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;
using KorvaneServer::GameData::DailyTaskRulesDB;
using KorvaneServer::GameData::DailyTasksData;
using KorvaneServer::GameData::DailyTasksDB;
using KorvaneServer::GameData::DailyTasksRulesData;
using KorvaneServer::GameData::PayingUserGroupsDB;
using Counter = AccountData::EventCountersEnum;

namespace {

// The defaults describe a task open to everyone: no challenges, groups 0 to 5, a positive weight
// and enabled. The tests fill fields by position, so reordering them would change the meaning of
// the rows.
struct Task {
    int32_t id;
    std::string type;
    bool premium = false;
    int32_t challengeFrom = 0, challengeTo = 0;
    int32_t minGroup = 0, maxGroup = 5;
    int32_t weight = 1;
    bool enabled = true;
};

// The name and reward are derived from the id, so task 3 gets "task_3" and reward 103. Columns
// that Task lacks get fixed values.
ValuesMap ToMap(const Task& t) {
    return ValuesMap{{"id", t.id},
                     {"tech_name", "task_" + std::to_string(t.id)},
                     {"icon_name", "icon"},
                     {"reward_id", 100 + t.id},
                     {"is_premium", t.premium},
                     {"task_type", t.type},
                     {"task_target_points", 10},
                     {"challenge_from", t.challengeFrom},
                     {"challenge_to", t.challengeTo},
                     {"min_user_group", t.minGroup},
                     {"max_user_group", t.maxGroup},
                     {"weight", t.weight},
                     {"enabled", t.enabled},
                     {"go_destination", 6}};
}

void FillTasks(const std::vector<Task>& tasks) {
    std::vector<ValuesMap> maps;
    for (const Task& t : tasks) maps.push_back(ToMap(t));
    korv::testing::FillTable<DailyTasksDB>(maps);
}

// The ids of each type's tasks, as "type: id id".
std::vector<std::string> Describe(const DailyTasksDB::TasksByType& byType) {
    std::vector<std::string> lines;
    for (const auto& [type, tasks] : byType) {
        // A type without tasks still produces a line, such as "loot:", so an empty group can be
        // told from an absent one.
        std::string line = type + ":";
        for (const DailyTasksData* task : tasks) line += " " + std::to_string(task->id);
        lines.push_back(line);
    }
    return lines;
}

// Challenges are appended to those the account already has, so each case needs a fresh account.
void Prepare(AccountData& account, const std::vector<int32_t>& challenges, int32_t payments = 0) {
    account.paymentsCount = payments;
    for (int32_t id : challenges) account.completedChallengesData.emplace_back(id, ChallengeStatus::Manually, 0);
}

class DailyTasksDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        DailyTasksDB::Instance().Clear();
        DailyTaskRulesDB::Instance().Clear();
        // Groups: 0 purchases -> 0, 1 -> 1, 5 -> 2.
        korv::testing::FillTable<PayingUserGroupsDB>({ValuesMap{{"id", 1}, {"purchases_count", 0}},
                                                      ValuesMap{{"id", 2}, {"purchases_count", 1}},
                                                      ValuesMap{{"id", 3}, {"purchases_count", 5}}});
    }
    // The groups are cleared as well, because SetUp fills them for this fixture alone.
    void TearDown() override {
        DailyTasksDB::Instance().Clear();
        DailyTaskRulesDB::Instance().Clear();
        PayingUserGroupsDB::Instance().Clear();
    }
};

TEST_F(DailyTasksDBTest, TasksOfAnAccountByType) {
    FillTasks({{1, "pvp"},
               {2, "craft"},
               {3, "pvp", false, 1001, 0},       // needs 1001
               {4, "pvp", false, 0, 1002},       // needs 1002 too (not outstanding)
               {5, "pvp", false, 1001, 1002},    // needs both
               {6, "craft", false, 0, 0, 0, 5, 0},   // weight 0
               {7, "craft", false, 0, 0, 0, 5, 3, false},  // disabled
               {8, "loot", false, 0, 0, 2, 2},   // group 2 only
               {9, "pvp", true},
               {10, "premium_only", true}});
    struct Case {
        std::vector<int32_t> challenges;
        int32_t payments;
        std::vector<std::string> expected;
    };
    // A challenge id of 0 sets no condition, while task 5 needs both of its ids. Five payments
    // reach group 2 and open task 8; four stay in group 1, so "loot" is listed without tasks.
    // Tasks 6 and 7 do not appear in any case. Types come in the order in which they first occur
    // in the table, not alphabetically.
    const std::vector<Case> cases = {
        {{}, 0, {"pvp: 1", "craft: 2", "loot:"}},
        {{1001}, 0, {"pvp: 1 3", "craft: 2", "loot:"}},
        {{1002}, 0, {"pvp: 1 4", "craft: 2", "loot:"}},
        {{1001, 1002}, 0, {"pvp: 1 3 4 5", "craft: 2", "loot:"}},
        {{}, 5, {"pvp: 1", "craft: 2", "loot: 8"}},
        {{}, 4, {"pvp: 1", "craft: 2", "loot:"}},
    };
    for (const Case& c : cases) {
        AccountData account;
        Prepare(account, c.challenges, c.payments);
        EXPECT_EQ(Describe(DailyTasksDB::GetTasksForAccount(account, false)), c.expected)
            << c.challenges.size() << " challenges, " << c.payments << " payments";
    }
    AccountData account;
    // Premium and ordinary tasks are grouped apart: "craft" and "loot" are absent here, not empty,
    // and "premium_only" is missing from the ordinary lists above.
    EXPECT_EQ(Describe(DailyTasksDB::GetTasksForAccount(account, true)),
              (std::vector<std::string>{"pvp: 9", "premium_only: 10"}));
    EXPECT_EQ(DailyTasksDB::GetAllTaskTypes(), (std::vector<std::string>{"pvp", "craft", "loot", "premium_only"}));
}

TEST_F(DailyTasksDBTest, AReloadDropsTypesThatAreGone) {
    FillTasks({{1, "pvp"}, {2, "craft"}, {3, "loot", true}});
    // The second fill replaces the first. "loot" had only a premium task, so the premium result
    // must lose the type altogether and not keep it as an empty group.
    FillTasks({{1, "pvp"}});
    EXPECT_EQ(DailyTasksDB::GetAllTaskTypes(), (std::vector<std::string>{"pvp"}));
    AccountData account;
    EXPECT_EQ(Describe(DailyTasksDB::GetTasksForAccount(account, true)), (std::vector<std::string>{}));
    EXPECT_EQ(Describe(DailyTasksDB::GetTasksForAccount(account, false)), (std::vector<std::string>{"pvp: 1"}));
}

TEST_F(DailyTasksDBTest, RulesPerTaskInLoadOrder) {
    // The rules of task 5 are separated by one of task 6, so the lookup has to gather rows that
    // are not adjacent and keep their order.
    korv::testing::FillTable<DailyTaskRulesDB>(
        {ValuesMap{{"id", 1}, {"daily_task_id", 5}, {"event_counter_id", 78}, {"multiplier_x1000", 1000}},
         ValuesMap{{"id", 2}, {"daily_task_id", 6}, {"event_counter_id", 9}, {"multiplier_x1000", 500}},
         ValuesMap{{"id", 3}, {"daily_task_id", 5}, {"event_counter_id", 500}, {"multiplier_x1000", 250}}});
    std::vector<const DailyTasksRulesData*> rules = DailyTaskRulesDB::GetRulesForTask(5);
    // Stops the test on a wrong count, since the lines below index both elements.
    ASSERT_EQ(rules.size(), 2u);
    // Row 1 stores this counter as the number 78.
    EXPECT_EQ(rules[0]->eventCounter, Counter::WonPvPMatches);
    EXPECT_EQ(rules[0]->multiplier, 1000);
    // A counter value without a member is kept as read.
    EXPECT_EQ(static_cast<int32_t>(rules[1]->eventCounter), 500);
    EXPECT_TRUE(DailyTaskRulesDB::GetRulesForTask(7).empty());

    // Loading no rows must also empty the lookup by task, or task 5 would still find its old
    // rules.
    korv::testing::FillTable<DailyTaskRulesDB>({});
    EXPECT_TRUE(DailyTaskRulesDB::GetRulesForTask(5).empty());
}

}  // namespace
