// The survival map number the analytics reports give a survival battle.

#include <gtest/gtest.h>

#include <optional>

#include "rules/mission/QuestEventManager.h"
#include "shell/AnalyticsHelper.h"

namespace {

using KorvaneServer::QuestEvents::QuestEventManager;

// Gives a fresh script one random value per row and checks which survival map it selects. The
// upper bounds are inclusive: 200 is still map 1, 201 is map 2, and 1001 passes the last bound and
// gives -1.
TEST(AnalyticsHelperTest, TheSurvivalMapIsTheFirstOfFiveBoundsAtLeastTheScriptsRandomParameter) {
    const std::pair<std::optional<int32_t>, int32_t> cases[] = {
        {std::nullopt, 1}, {0, 1}, {200, 1}, {201, 2}, {1000, 5}, {1001, -1}, {-5, 1},
    };
    for (const auto& [random, map] : cases) {
        QuestEventManager script(nullptr, nullptr);
        // A decoy: read by mistake, 3000 would give -1 where a script without Random must give 1.
        script.AddGlobalParameter("Total_counter", 3000);
        if (random) script.AddGlobalParameter("Random", *random);
        EXPECT_EQ(AnalyticsHelper::GetSurvivalTopologyIndex(&script), map) << random.value_or(-999);
    }
    EXPECT_EQ(AnalyticsHelper::GetSurvivalTopologyIndex(nullptr), 1) << "no script: no parameter";
}

}  // namespace
