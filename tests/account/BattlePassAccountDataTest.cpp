// The battle-pass state of the account and its listeners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/BattlePassAccountData.h"
#include "core/Clock.h"

namespace {

using KorvaneCommon::BattlePassAccountData;
using KorvaneCommon::IAccountBattlePassListener;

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
    pass.RegisterListener(&a);
    pass.AddBattlePassPoints(30);
    pass.AddBattlePassPoints(5);
    pass.SetBattlePassPremium(true, 900);
    pass.SetBattlePassPremium(true, 900);
    pass.SetBattlePassPremium(false, 900);
    pass.AddCommonClaimedReward(2);
    pass.AddCommonClaimedReward(2);
    pass.AddPremiumClaimedReward(2);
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
    const int64_t savedServerTime = korv::Clock::ServerTimeMillis();
    BattlePassAccountData pass;
    pass.premiumBattlePassLastDay = 738000;
    struct Case {
        int64_t serverMillis;
        bool premium;
    };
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

}  // namespace
