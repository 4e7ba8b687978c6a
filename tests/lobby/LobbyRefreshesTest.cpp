// The lobby's delayed refreshes: when the discounts and suggestions are asked
// again, and that a refresh due while pop-ups may not show waits for the main
// screen instead.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "data/tables/GameParameters.h"
#include "lobby/LobbyTestWorld.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"

namespace korvane_lobby_refreshes_test {

using namespace lobby_test;
using KorvaneServer::GameData::SuggestionState;
using KorvaneServer::Operations::ReceiveSuggestionResponse;

// The wait is the time left to the next UTC midnight plus 5 seconds, with the clock given in
// ticks. Exactly at midnight the next day is still a full day off, so 86400 + 5 = 86405 and not 5;
// one second before it, 1 + 5 = 6.
TEST(LobbyRefreshesTest, TheDiscountsAreAskedFiveSecondsAfterTheNextUtcDay) {
    const int64_t day = korv::DateTime::TICKS_PER_DAY;
    const int64_t second = korv::DateTime::TICKS_PER_SECOND;
    struct Case {
        const char* name;
        int64_t now;
        float seconds;
    };
    for (const Case& c : {Case{"midnight", 739000 * day, 86405.0f},
                          Case{"a second before midnight", 739001 * day - second, 6.0f},
                          Case{"noon", 739000 * day + day / 2, 43205.0f}})
        EXPECT_FLOAT_EQ(Lobby::SecondsToDiscountsRefresh(c.now), c.seconds) << c.name;
}

TEST(LobbyRefreshesTest, TheSuggestionsAreAskedAfterTheEarliestSetTimeOfTheirOffersElseAfter180Seconds) {
    const auto offer = [](int32_t expiry, int32_t delay) {
        SuggestionState s;
        s.expirationTimeSec = expiry;
        s.impressDelaySec = delay;
        return s;
    };
    struct Case {
        const char* name;
        std::vector<SuggestionState> offers;
        float seconds;
    };
    // Each expected value is the smallest set time over all offers, expiry and impression delay
    // alike, plus 5 seconds: for (600, 400) and (90, 300) that is 90 + 5 = 95. A negative time
    // counts as unset and is skipped, while 0 is a set time and gives 5. With no set time left,
    // 180 + 5 = 185 applies.
    const std::vector<Case> cases = {
        {"no offers", {}, 185.0f},
        {"the impression delay comes first", {offer(600, 40)}, 45.0f},
        {"the earliest over all offers", {offer(600, 400), offer(90, 300)}, 95.0f},
        {"an unset expiry counts for nothing", {offer(-1, 250)}, 255.0f},
        {"nothing set at all", {offer(-1, -1)}, 185.0f},
        {"a due offer asks again at once", {offer(0, 30)}, 5.0f},
    };
    for (const Case& c : cases) {
        ReceiveSuggestionResponse reply;
        for (const SuggestionState& s : c.offers) reply.suggestions.push_back(s);
        EXPECT_FLOAT_EQ(Lobby::SecondsToSuggestionsRefresh(reply), c.seconds) << c.name;
    }
}

// Without the special buttons no pop-up may show: a refresh that comes due then waits (its flag set)
// and only when its time has passed.
TEST(LobbyRefreshesTest, ARefreshDueWhilePopupsMayNotShowWaitsForTheMainScreen) {
    KorvaneServer::GameData::AccountData account;
    account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    LobbyWorld w;
    w.Start();
    w.Frames(3);
    w.CompleteSwitch();
    w.lobby->StartCoroutine(w.lobby->DelayedUpdateDiscounts(1.0f));
    w.lobby->StartCoroutine(w.lobby->DelayedUpdateSuggestions(2.0f));
    // 40 frames of 0.02 s make 0.8 s, short of the 1 s the discounts wait for.
    w.Frames(40, 0.02f);
    EXPECT_FALSE(w.lobby->WantsToUpdateDiscounts()) << "not before its time";
    // Now 1.2 s have passed: beyond the discounts' 1 s but not the suggestions' 2 s, so just one
    // of the two flags may be set.
    w.Frames(20, 0.02f);
    EXPECT_TRUE(w.lobby->WantsToUpdateDiscounts());
    EXPECT_FALSE(w.lobby->WantsToUpdateSuggestions());
    // At 2.4 s the suggestions' wait is over as well.
    w.Frames(60, 0.02f);
    EXPECT_TRUE(w.lobby->WantsToUpdateSuggestions());
}

}  // namespace korvane_lobby_refreshes_test
