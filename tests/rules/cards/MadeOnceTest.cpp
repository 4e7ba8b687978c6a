// A value made once on first use: each call site makes its own value once and finds that very
// value on every later call; the card classes' tables found that way name their classes.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "rules/cards/Action.h"
#include "rules/cards/DamageAction.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/cards/StatusAction.h"
#include "rules/cards/Trigger.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/UseCardRequest.h"

namespace korvane_made_once_test {

using KorvaneServer::MadeOnce;

// Checks that MadeOnce builds a value on the first request and returns the same object afterwards.
// Each site function holds its own static MadeOnce and a builder that raises a counter, so the
// tests can compare both the addresses returned and the number of builds. One test lets several
// threads ask together, and another checks the class tables of the card classes by address, name
// and base.
int firstMakes = 0;
int secondMakes = 0;

const std::string& FirstSite() {
    static constinit MadeOnce<std::string> value;
    return value.Get([] {
        ++firstMakes;
        return std::string("first");
    });
}

const std::string& SecondSite() {
    static constinit MadeOnce<std::string> value;
    return value.Get([] {
        ++secondMakes;
        return std::string("second");
    });
}

TEST(MadeOnceTest, EachSiteMakesItsOwnValueOnceAndFindsItAfterwards) {
    const std::string* first = &FirstSite();
    const std::string* second = &SecondSite();
    // Both sites use the same MadeOnce<std::string> type, so storage shared by type instead of by
    // site would show up here as equal addresses.
    EXPECT_NE(first, second);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(&FirstSite(), first);
        EXPECT_EQ(&SecondSite(), second);
    }
    EXPECT_EQ(*first, "first");
    EXPECT_EQ(*second, "second");
    EXPECT_EQ(firstMakes, 1);
    EXPECT_EQ(secondMakes, 1);
}

int racedMakes = 0;

const std::vector<int>& RacedSite() {
    static constinit MadeOnce<std::vector<int>> value;
    // The counter is a plain int, which is enough only because the builder runs once and the test
    // reads the count after joining the threads.
    return value.Get([] {
        ++racedMakes;
        return std::vector<int>{1, 2, 3};
    });
}

TEST(MadeOnceTest, ThreadsAskingFirstAtOnceShareOneValue) {
    std::vector<const std::vector<int>*> found(8, nullptr);
    std::vector<std::thread> threads;
    // The slots exist before any thread starts and each thread writes only its own, so the vector
    // needs no lock. The index is captured by value because the loop goes on changing it.
    for (size_t t = 0; t < found.size(); ++t) threads.emplace_back([&found, t] { found[t] = &RacedSite(); });
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<int>* value : found) EXPECT_EQ(value, &RacedSite());
    EXPECT_EQ(RacedSite(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(racedMakes, 1);
}

TEST(MadeOnceTest, TheCardClassesFindTheirOwnTables) {
    using namespace KorvaneServer;
    struct Case {
        const korv::ClassInfo& (*table)();
        const char* name;
        const char* base;  // "" for none
    };
    const std::vector<Case> cases = {
        {&Actions::Action::StaticClassInfo, "Action", ""},
        {&Actions::DamageAction::StaticClassInfo, "DamageAction", "Action"},
        {&Actions::SelectiveDamageAction::StaticClassInfo, "SelectiveDamageAction", "DamageAction"},
        {&Actions::StatusAction::StaticClassInfo, "StatusAction", "Action"},
        {&Triggers::Trigger::StaticClassInfo, "Trigger", ""},
        {&Utils::UseCardProcessor::StaticClassInfo, "UseCardProcessor", ""},
        {&GameOperations::UseCardRequest::StaticClassInfo, "UseCardRequest", "AbstractGameOperation"},
    };
    for (const Case& c : cases) {
        const korv::ClassInfo& info = c.table();
        EXPECT_EQ(&c.table(), &info) << c.name;
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.base ? info.base->name : std::string(), c.base) << c.name;
    }
    Actions::DamageAction damage;
    // Asking an object for its table must lead to the same table as asking its class.
    EXPECT_EQ(&damage.GetClassInfo(), &Actions::DamageAction::StaticClassInfo());
}

}  // namespace korvane_made_once_test
