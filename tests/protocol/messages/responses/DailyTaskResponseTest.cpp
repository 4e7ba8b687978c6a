// The daily tasks' answer with a null among its tasks: a task is an object held
// by value whose task row is required, so the null is refused with the reader's
// message (the list is logged and left empty) on the table path and the wire
// path alike, instead of becoming a task without a row that the reader then
// refuses when it is written back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/ValueWire.h"
#include "protocol/messages/responses/DailyTaskResponse.h"

namespace {

using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
using KorvaneServer::GameData::DailyTaskModel;
using KorvaneServer::GameData::DailyTasksData;
using KorvaneServer::Operations::DailyTaskResponse;
using KorvaneServer::Utils::Serializer;

// The answer's table with one task, then a null in the task list.
DataTable AnswerWithANullTask() {
    DailyTaskResponse sent;
    DailyTaskModel task;
    task.TasksData = std::make_unique<DailyTasksData>();
    task.TasksData->id = 5;
    task.TasksData->targetPoints = 3;
    task.CurrentPoints = 2;
    sent.DailyTasks.push_back(std::move(task));
    DataTable table = *Serializer::ToData(sent);
    table.At(0).As<ObjectArray>()->push_back(Value());
    return table;
}

struct Read {
    // The fields the reader could not set.
    std::vector<std::string> errors;
    size_t tasks = 0;
    std::optional<DataTable> writtenBack;
};

TEST(DailyTaskResponse, ANullTaskIsRefusedWithTheReadersMessage) {
    korv::ManualClock clock(638000000000000000);
    korv::ScopedClock stopped(clock);
    const DataTable table = AnswerWithANullTask();
    korv::Bytes bytes;
    korv::wire::WriteTable(bytes, table);
    const auto read = [&](bool wire) {
        CapturingLogSink log;
        DailyTaskResponse received;
        if (wire) Serializer::FromCheckedWireTable(bytes, received);
        else Serializer::FromData(table, received);
        // The task row's class carries no sendable marker, which is logged too.
        std::vector<std::string> unset;
        for (const std::string& error : log.Messages(LogLevel::Error))
            if (error.starts_with("Unable to set")) unset.push_back(error);
        return Read{unset, received.DailyTasks.size(), Serializer::ToData(received)};
    };
    for (bool wire : {false, true}) {
        SCOPED_TRACE(wire ? "wire" : "table");
        const Read answer = read(wire);
        EXPECT_EQ(answer.tasks, 0u);
        ASSERT_EQ(answer.errors.size(), 1u);
        EXPECT_NE(answer.errors[0].find("Unable to set deserialized value: class=DailyTaskResponse, field=DailyTasks,"),
                  std::string::npos)
            << answer.errors[0];
        EXPECT_NE(answer.errors[0].find("Recieved data does not contain required field: TasksData(Code=0)"),
                  std::string::npos)
            << answer.errors[0];
        // What was read is written back and read again without a refusal.
        CapturingLogSink log;
        DailyTaskResponse again;
        Serializer::FromData(*answer.writtenBack, again);
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
    }
    EXPECT_EQ(read(true).writtenBack, read(false).writtenBack);
}

}  // namespace
