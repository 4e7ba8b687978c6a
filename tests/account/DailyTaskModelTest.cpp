// A day's task as the server sends it: the task row, its rules and the points.

#include <gtest/gtest.h>

#include <memory>

#include "account/AccountData.h"
#include "account/DailyTaskModel.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"

namespace {

using KorvaneServer::GameData::DailyTaskModel;
using KorvaneServer::GameData::DailyTasksData;
using KorvaneServer::GameData::DailyTasksRulesData;
using KorvaneServer::Utils::Serializer;
using Counter = KorvaneServer::GameData::AccountData::EventCountersEnum;

// Only the target varies between tests. The model owns its task, hence the unique_ptr that is
// moved into it.
std::unique_ptr<DailyTasksData> Task(int32_t targetPoints) {
    auto task = std::make_unique<DailyTasksData>();
    task->id = 4;
    task->taskType = "pvp";
    task->targetPoints = targetPoints;
    return task;
}

TEST(DailyTaskModelTest, IsCompletedOnceTheTargetIsReached) {
    struct Case {
        bool hasTask;
        int32_t target;
        int64_t points;
        bool completed;
    };
    // Reaching the target is enough, so 10 of 10 is complete. A target of 0 is complete without
    // any points, but a model with no task is not, even with 100 points.
    for (const Case& c : std::vector<Case>{{true, 10, 9, false},
                                           {true, 10, 10, true},
                                           {true, 10, 11, true},
                                           {true, 0, 0, true},
                                           {false, 0, 100, false}}) {
        DailyTaskModel model;
        // Without this assignment TasksData stays null, which IsCompleted has to cope with.
        if (c.hasTask) model.TasksData = Task(c.target);
        model.CurrentPoints = c.points;
        EXPECT_EQ(model.IsCompleted(), c.completed) << c.target << " / " << c.points;
    }
}

TEST(DailyTaskModelTest, TravelsWithItsRowsUnderTheirKeys) {
    DailyTaskModel model;
    model.TasksData = Task(30);
    DailyTasksRulesData rule;
    rule.id = 2;
    // Matches the id that Task gives its row.
    rule.dailyTaskId = 4;
    rule.eventCounter = Counter::WonPvPMatches;
    rule.multiplier = 500;
    model.Rules.push_back(rule);
    model.CurrentPoints = 7;
    model.isRewardTaken = true;

    // In place before both conversions, because the two log checks at the end need one message
    // from writing and one from reading.
    CapturingLogSink log;
    auto table = Serializer::ToData(model);
    ASSERT_TRUE(table.has_value());
    // The cast makes a failure print the key as a number, since a uint8_t would be streamed as a
    // character.
    for (uint8_t key : {0, 1, 2, 3}) EXPECT_NE(table->Find(key), nullptr) << int(key);
    EXPECT_EQ(table->Find(255), nullptr);

    DailyTaskModel back;
    Serializer::FromData(*table, back);
    // An ASSERT, not an EXPECT: the lines below dereference the pointer, so the test must stop
    // here if it is null. The size check before Rules[0] has the same purpose.
    ASSERT_NE(back.TasksData, nullptr);
    EXPECT_EQ(back.TasksData->taskType, "pvp");
    EXPECT_EQ(back.TasksData->targetPoints, 30);
    ASSERT_EQ(back.Rules.size(), 1u);
    EXPECT_EQ(back.Rules[0].eventCounter, Counter::WonPvPMatches);
    EXPECT_EQ(back.Rules[0].multiplier, 500);
    EXPECT_EQ(back.CurrentPoints, 7);
    EXPECT_TRUE(back.isRewardTaken);
    // The table rows carry no sendable marker, which the serializer reports both ways.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Class DailyTasksData is serialized, but is not marked as 'Sendable'"));
    // The marker errors are only reported. The values checked above came through in spite of them.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Class DailyTasksRulesData is deserialized, but is not marked"));
}

}  // namespace
