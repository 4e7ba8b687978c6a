// The client board's queue of logic steps: items appended after the queued
// ones, items put first before them, each taken in turn, also while others are
// put around the items still queued and after the queue ran empty.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/WorkQueue.h"

namespace korvane_work_queue_test {

using korv::client::WorkQueue;

// Plays a script of steps: "a<c>" appends c, "p<c>" puts c first, "t" takes the
// first item; gives what was taken in order.
std::string Played(const std::vector<std::string>& steps, WorkQueue<std::unique_ptr<char>>& queue) {
    std::string taken;
    for (const std::string& step : steps) {
        if (step[0] == 'a') queue.Append(std::make_unique<char>(step[1]));
        else if (step[0] == 'p') queue.Prepend(std::make_unique<char>(step[1]));
        else taken += *queue.TakeFirst();
    }
    return taken;
}

TEST(WorkQueueTest, ItemsAreTakenInTheirOrderWhereverTheyWerePut) {
    struct Case {
        std::vector<std::string> steps;
        std::string taken;
        size_t left;
    };
    const Case cases[] = {
        {{"a1", "a2", "a3", "t", "t", "t"}, "123", 0},
        {{"a1", "p2", "t", "t"}, "21", 0},
        // Put first after a take: into the place played.
        {{"a1", "a2", "t", "p3", "t", "t"}, "132", 0},
        // Twice first after one take: the second goes before the room kept.
        {{"a1", "a2", "t", "p3", "p4", "t", "t", "t"}, "1432", 0},
        {{"p1", "p2", "a3", "t", "t", "t"}, "213", 0},
        {{"a1", "a2", "a3", "t", "p4", "a5", "t", "t", "t", "t"}, "14235", 0},
        // After the queue ran empty, from its start again.
        {{"a1", "t", "a2", "p3", "t", "t"}, "132", 0},
        {{"a1", "t", "p2", "a3", "t"}, "12", 1},
        {{"a1", "a2", "a3", "t"}, "1", 2},
    };
    for (const Case& c : cases) {
        WorkQueue<std::unique_ptr<char>> queue;
        EXPECT_EQ(Played(c.steps, queue), c.taken) << ::testing::PrintToString(c.steps);
        EXPECT_EQ(queue.Size(), c.left) << ::testing::PrintToString(c.steps);
        EXPECT_EQ(queue.Empty(), c.left == 0) << ::testing::PrintToString(c.steps);
    }
}

TEST(WorkQueueTest, ClearLeavesNothingQueuedAndTheQueueWorksOn) {
    WorkQueue<std::unique_ptr<char>> queue;
    EXPECT_EQ(Played({"a1", "a2", "t"}, queue), "1");
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(Played({"p3", "a4", "t", "t"}, queue), "34");
    EXPECT_TRUE(queue.Empty());
}

}  // namespace korvane_work_queue_test
