// The battle-pass state of the account and its listeners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/BattlePassAccountData.h"
#include "core/Clock.h"
#include "protocol/messages/responses/BattlePassData.h"

namespace {

using KorvaneCommon::BattlePassAccountData;
using KorvaneCommon::IAccountBattlePassListener;

// Writes each notification as text into one list, so the tests can check the order across the
// three kinds as well as the values.
class Listener : public IAccountBattlePassListener {
public:
    void ChangeBattlePassPoints(int32_t points) override { calls.push_back("points " + std::to_string(points)); }
    void ChangePremiumLastDay(int64_t day) override { calls.push_back("premium " + std::to_string(day)); }
    void ClaimRewardForLevel(int32_t level, bool isPremium) override {
        calls.push_back(std::string(isPremium ? "premium" : "common") + " level " + std::to_string(level));
    }
    std::vector<std::string> calls;
};

TEST(BattlePassAccountData, ListenersHearOfChangesInOrder) {
    BattlePassAccountData pass;
    Listener a, b;
    pass.RegisterListener(&a);
    pass.RegisterListener(&b);
    // Registering the same listener again has no effect: a must still hear each change once.
    pass.RegisterListener(&a);
    pass.AddBattlePassPoints(30);
    // Listeners are told the new total and not the amount added, so this is heard as "points 35".
    pass.AddBattlePassPoints(5);
    pass.SetBattlePassPremium(true, 900);
    // The day is already stored, so the repeated call notifies nobody.
    pass.SetBattlePassPremium(true, 900);
    // Turning premium off stores and reports 0, whatever day is passed.
    pass.SetBattlePassPremium(false, 900);
    pass.AddCommonClaimedReward(2);
    // A level already claimed is neither stored nor reported twice. Common and premium claims are
    // kept apart, so level 2 is still new to the premium list below.
    pass.AddCommonClaimedReward(2);
    pass.AddPremiumClaimedReward(2);
    // From here on b hears nothing, so only a receives "points 36".
    pass.UnregisterListener(&b);
    pass.AddBattlePassPoints(1);
    const std::vector<std::string> all = {"points 30", "points 35", "premium 900", "premium 0",
                                          "common level 2", "premium level 2"};
    std::vector<std::string> withLast = all;
    withLast.push_back("points 36");
    EXPECT_EQ(a.calls, withLast);
    EXPECT_EQ(b.calls, all);
    EXPECT_EQ(pass.commonRewardClaimedLevels, korv::List<int32_t>{2});
    EXPECT_EQ(pass.premiumBattlePassLastDay, 0);
}

TEST(BattlePassAccountData, PremiumLastsThroughItsLastServerDay) {
    // The server time is global and this test has no fixture to reset it, so it is saved here and
    // put back at the end.
    const int64_t savedServerTime = korv::Clock::ServerTimeMillis();
    BattlePassAccountData pass;
    pass.premiumBattlePassLastDay = 738000;
    struct Case {
        int64_t serverMillis;
        bool premium;
    };
    // The first row is the last millisecond of day 738000, which still counts. One millisecond
    // later day 738001 begins and premium has ended.
    const std::vector<Case> cases = {
        {738000LL * 86400000 + 86399999, true},
        {738001LL * 86400000, false},
        {737999LL * 86400000, true},
    };
    for (const Case& c : cases) {
        korv::Clock::SetServerTimeMillis(c.serverMillis);
        EXPECT_EQ(pass.IsPremium(), c.premium) << c.serverMillis;
    }
    korv::Clock::SetServerTimeMillis(savedServerTime);
}

TEST(BattlePassAccountData, TurningPremiumOffTellsOnlyWhenItWasOn) {
    struct Case {
        const char* name;
        int64_t before;
        bool isPremium;
        int64_t lastDay;
        int64_t stored;
        std::vector<std::string> calls;
    };
    // Turning premium off ignores the day passed, here 12345. The listener is called only when the
    // stored day really changes.
    const Case cases[] = {
        {"off on a record without premium", 0, false, 12345, 0, {}},
        {"off on a premium record", 900, false, 12345, 0, {"premium 0"}},
        {"on with the day stored", 900, true, 900, 900, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePassAccountData pass;
        // The field is set directly, before the listener is registered, so the setup leaves no
        // call in the list.
        pass.premiumBattlePassLastDay = c.before;
        Listener listener;
        pass.RegisterListener(&listener);
        pass.SetBattlePassPremium(c.isPremium, c.lastDay);
        EXPECT_EQ(pass.premiumBattlePassLastDay, c.stored);
        EXPECT_EQ(listener.calls, c.calls);
    }
}

TEST(BattlePassAccountData, ASeasonRunsThroughItsLastDayByTheDeviceClock) {
    const int64_t savedServerTime = korv::Clock::ServerTimeMillis();
    // The device clock is replaced for this test only, so it can be moved apart from the server
    // clock.
    korv::ManualClock clock;
    korv::ScopedClock scoped(clock);
    KorvaneCommon::BattlePassData season;
    season.lastDay = 738000;
    // The server's day stays on the last day: the device's day decides.
    korv::Clock::SetServerTimeMillis(738000LL * 86400000);
    clock.SetUtcMillis(738000LL * 86400000 + 86399999);
    EXPECT_TRUE(season.IsActive());
    // The device enters day 738001 while the server is still at 738000, so a check against the
    // server day would wrongly give true here.
    clock.SetUtcMillis(738001LL * 86400000);
    EXPECT_FALSE(season.IsActive());
    korv::Clock::SetServerTimeMillis(savedServerTime);
}

}  // namespace
