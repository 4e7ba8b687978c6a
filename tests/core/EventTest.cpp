/*
 * Checks the order in which Event calls its listeners and what happens when a listener changes the
 * list, raises the event again or throws. Add returns an id that Remove takes later. A removal
 * takes effect at once, even in the running round, while a listener added during a round is first
 * called in the next one.
 */
#include "core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace korv {
namespace {

TEST(EventTest, CallsListenersInOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    // The call operator raises the event just as Invoke does.
    event(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "a2y", "b2y"}));
}

TEST(EventTest, RemoveByIdentity) {
    Event<> event;
    std::string calls;
    ListenerId a = event.Add([&] { calls += "a"; });
    ListenerId b = event.Add([&] { calls += "b"; });
    event.Add([&] { calls += "c"; });
    EXPECT_NE(a, b);
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b));
    // A default-made id matches no listener, so removing it reports false, as does removing the
    // same listener twice.
    EXPECT_FALSE(event.Remove(ListenerId{}));
    event.Invoke();
    EXPECT_EQ(calls, "ac");
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, ChangesDuringANotification) {
    struct Case {
        const char* name;
        // Which listener (0..2) acts, and how, when it is called.
        int actor;
        enum { RemoveSelf, RemoveLater, RemoveEarlier, AddNew, ClearAll } action;
        std::string firstRound, secondRound;
    };
    // Each digit is one listener call. When listener 0 removes listener 2, the first round is
    // already 01; when listener 1 adds one, the first round stays 012 and N appears in the second.
    const std::vector<Case> cases = {
        {"removes itself", 1, Case::RemoveSelf, "012", "02"},
        {"removes a later one", 0, Case::RemoveLater, "01", "01"},
        {"removes an earlier one", 2, Case::RemoveEarlier, "012", "12"},
        {"adds one", 1, Case::AddNew, "012", "012N"},
        {"clears all", 0, Case::ClearAll, "0", ""},
    };
    for (const Case& c : cases) {
        Event<> event;
        std::string calls;
        std::vector<ListenerId> ids(3);
        // Lets the actor act once, so the second round shows the result of a single change.
        bool acted = false;
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop variable is gone when the event is
            // raised. The ids are captured by reference, as the later ones don't exist yet.
            ids[static_cast<size_t>(i)] = event.Add([&, i] {
                calls += std::to_string(i);
                if (i != c.actor || acted) return;
                acted = true;
                switch (c.action) {
                    case Case::RemoveSelf: event.Remove(ids[static_cast<size_t>(i)]); break;
                    case Case::RemoveLater: event.Remove(ids[2]); break;
                    case Case::RemoveEarlier: event.Remove(ids[0]); break;
                    case Case::AddNew: event.Add([&] { calls += "N"; }); break;
                    // The listener is removed while its own call is still running.
                    case Case::ClearAll: event.Clear(); break;
                }
            });
        }
        event.Invoke();
        EXPECT_EQ(calls, c.firstRound) << c.name;
        calls.clear();
        event.Invoke();
        EXPECT_EQ(calls, c.secondRound) << c.name;
    }
}

TEST(EventTest, NestedRaiseAndThrowingListenerLeaveTheEventUsable) {
    Event<int> event;
    std::vector<int> seen;
    // Declared before Add because the listener captures it by reference; it holds the real id by
    // the time the event is raised.
    ListenerId self;
    self = event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) {
            event.Invoke(1);  // nested round
            event.Remove(self);
        }
    });
    event.Add([&](int depth) {
        seen.push_back(10 + depth);
        if (depth == 1) throw std::runtime_error("listener failed");
    });
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    // The outer round records 0, the nested one records 1 and then 11, where the second listener
    // throws. The exception passes through both rounds, so Remove is skipped and the second
    // listener never sees depth 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11}));
    seen.clear();
    event.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{5, 15}));  // the first listener never got to remove itself
}

}  // namespace
}  // namespace korv
