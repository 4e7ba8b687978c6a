// Cash arrays, the fixed and parameter prices, conversion packs and unit health.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/OperationsCalculator.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::OperationsCalculator;
using Calc = OperationsCalculator;
using Pack = Calc::CashConversionPack;
using Cash = std::vector<int32_t>;

// The tests overwrite static game parameters and fill no tables, so resetting the parameters after
// each test is the only cleaning up needed.
class OperationsCalculatorTest : public ::testing::Test {
protected:
    void TearDown() override { GameParameters::ResetForTests(); }
};

// The getters and CASH_NAMES use different words for the same places: revive runes are "energy",
// craft runes are "pvp_tokens" and boosters are "gold". An array that is too short throws and is
// not read as zero.
TEST_F(OperationsCalculatorTest, CashArraysAndTheirSlots) {
    const Cash cash = Calc::CreateCashArray(1, 2, 3, 4, 5);
    EXPECT_EQ(cash, (Cash{1, 2, 3, 4, 5}));
    EXPECT_EQ(Calc::GetCredits(cash), 1);
    EXPECT_EQ(Calc::GetParts(cash), 2);
    EXPECT_EQ(Calc::GetReviveRunes(cash), 3);
    EXPECT_EQ(Calc::GetCraftRunes(cash), 4);
    EXPECT_EQ(Calc::GetBoosters(cash), 5);
    EXPECT_THROW(Calc::GetBoosters({1, 2}), korv::IndexOutOfRangeException);
    EXPECT_EQ(Calc::CASH_NAMES, (std::vector<std::string>{"credits", "parts", "energy", "pvp_tokens", "gold"}));
}

// Reviving, enhancing and opening a booster cost one unit whatever the parameters say.
// GetCraftCost without arguments reads craft4Cost. The armour price is one parameter for three
// armours, while PowerArmor is free.
TEST_F(OperationsCalculatorTest, FixedAndParameterPrices) {
    GameParameters::armorUnlockPrice = 700;
    GameParameters::addonUnlockPrice = 900;
    GameParameters::craft4Cost = 45;
    EXPECT_EQ(Calc::GetReviveCost(), (Cash{0, 0, 1, 0, 0}));
    EXPECT_EQ(Calc::GetCraftEnhancePrice(), (Cash{0, 0, 0, 1, 0}));
    EXPECT_EQ(Calc::GetOpenBoosterPrice(), (Cash{0, 0, 0, 0, 1}));
    EXPECT_EQ(Calc::GetCraftCost(), (Cash{0, 45, 0, 0, 0}));
    EXPECT_EQ(Calc::GetAddonUnlockPrice(), (Cash{900, 0, 0, 0, 0}));
    EXPECT_EQ(Calc::GetArmorUnlockPrice(AccountData::ArmorType::PowerArmor), (Cash{0, 0, 0, 0, 0}));
    for (auto armor : {AccountData::ArmorType::Juggernaut, AccountData::ArmorType::Scout,
                       AccountData::ArmorType::Skyleader})
        EXPECT_EQ(Calc::GetArmorUnlockPrice(armor), (Cash{700, 0, 0, 0, 0}));
    EXPECT_EQ(Calc::GetMateRestTime(12), 0);
}

// The price is the coefficient times the mate's current level: 150 x 3 = 450. Jugg is entry 4 of
// matesData.
TEST_F(OperationsCalculatorTest, MateLevelUpAndRatingCounter) {
    GameParameters::mateLevelUpPriceCoeff = 150;
    AccountData account;
    account.matesData = std::vector<AccountData::MateConfig>(AccountData::MATES_COUNT);
    account.matesData[4].level = 3;
    EXPECT_EQ(Calc::GetMateLevelUpPrice(account, AccountData::Mate::Jugg), (Cash{450, 0, 0, 0, 0}));

    GameParameters::skullsPvpWinsCost = 250;
    GameParameters::skullsPvpWinsCountPerMatch = 4;
    // Starts at -1 so that both calls are seen to write it. A rating that is not for sale costs
    // nothing and sets it to 0, so the 4 of the first call does not stay.
    int32_t delta = -1;
    EXPECT_EQ(Calc::GetRatingCost(AccountData::PlayerRating::SkullsPvpWins, delta), (Cash{0, 0, 0, 0, 250}));
    EXPECT_EQ(delta, 4);
    EXPECT_EQ(Calc::GetRatingCost(AccountData::PlayerRating::Skulls, delta), (Cash{0, 0, 0, 0, 0}));
    EXPECT_EQ(delta, 0);
}

// Only whole minutes count. Minutes x coefficient / 10 is raised to the power 1.2 and rounded up
// to a multiple of the step, which is at least 5. An hour at coefficient 20 gives 120, then 312.6,
// then 320 with a step of 10. Ten minutes with a step of 3 give 15.85, which goes to 20 and not to
// 18.
TEST_F(OperationsCalculatorTest, InstantRestPrice) {
    constexpr int64_t NOW = 63800000000000;
    // The price depends on the time left, so the clock is held still; otherwise a case just at a
    // minute's edge could change while the test runs.
    korv::ManualClock clock;
    clock.SetUtcMillis(NOW);
    korv::ScopedClock scoped(clock);
    struct Case {
        const char* name;
        int64_t leftMillis;
        int32_t coeff, step;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"59 seconds", 59000, 10, 3, 0},
        {"ten minutes, the step raised to 5", 600000, 10, 3, 20},  // 10^1.2 = 15.85
        {"ten minutes and 59 seconds", 659000, 10, 3, 20},
        {"one minute", 60000, 10, 7, 7},  // 1^1.2 = 1
        {"rest over", -600000, 10, 5, 0},
        {"a larger step", 600000, 10, 20, 20},
        {"an hour", 3600000, 20, 10, 320},  // 120^1.2 = 312.6
    };
    for (const Case& c : cases) {
        GameParameters::instantRestPricesCoeff = c.coeff;
        GameParameters::instantRestPricesStep = c.step;
        EXPECT_EQ(Calc::GetInstantRestPrice(5, NOW + c.leftMillis)[0], c.expected) << c.name;
    }
}

// A pack is one array with both sides: the price is positive in credits, and the amount received
// is negative in its own place. CraftRunesPack1 is case 5, so it costs 105 for 15 and reads {105,
// 0, 0, -15, 0}; its reward is {0, 0, 0, 15, 0}.
TEST_F(OperationsCalculatorTest, EveryConversionPack) {
    using G = GameParameters;
    struct Case {
        Pack pack;
        int32_t* price;
        int32_t* size;
        int slot;
    };
    const std::vector<Case> cases = {
        {Pack::BoosterPack1, &G::boostersPack1Price, &G::boostersPack1Count, 4},
        {Pack::BoosterPack2, &G::boostersPack2Price, &G::boostersPack2Count, 4},
        {Pack::BoosterPack3, &G::boostersPack3Price, &G::boostersPack3Count, 4},
        {Pack::BoosterPack4, &G::boostersPack4Price, &G::boostersPack4Count, 4},
        {Pack::BoosterPack5, &G::boostersPack5Price, &G::boostersPack5Count, 4},
        {Pack::CraftRunesPack1, &G::craftRunesPack1Price, &G::craftRunesPack1Size, 3},
        {Pack::CraftRunesPack2, &G::craftRunesPack2Price, &G::craftRunesPack2Size, 3},
        {Pack::CraftRunesPack3, &G::craftRunesPack3Price, &G::craftRunesPack3Size, 3},
        {Pack::ReviveRunesPack1, &G::reviveRunesPack1Price, &G::reviveRunesPack1Size, 2},
        {Pack::ReviveRunesPack2, &G::reviveRunesPack2Price, &G::reviveRunesPack2Size, 2},
        {Pack::ReviveRunesPack3, &G::reviveRunesPack3Price, &G::reviveRunesPack3Size, 2},
    };
    // Distinct amounts, so that a pack reading another pack's parameters shows.
    for (size_t i = 0; i < cases.size(); ++i) {
        *cases[i].price = 100 + static_cast<int32_t>(i);
        *cases[i].size = 10 + static_cast<int32_t>(i);
    }
    // A second loop, so that all parameters are set before the first pack is read.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Cash pack(5, 0), reward(5, 0);
        pack[0] = 100 + static_cast<int32_t>(i);
        pack[static_cast<size_t>(c.slot)] = -(10 + static_cast<int32_t>(i));
        reward[static_cast<size_t>(c.slot)] = 10 + static_cast<int32_t>(i);
        const std::string name = korv::EnumToString(c.pack);
        EXPECT_EQ(Calc::GetCashConversionPack(c.pack), pack) << name;
        // The cost is the whole pack, with the negative amount still in it, and not the credits
        // alone.
        EXPECT_EQ(Calc::GetCashConversionPackCost(c.pack), pack) << name;
        EXPECT_EQ(Calc::GetCashConversionPackReward(c.pack), reward) << name;
        EXPECT_EQ(Calc::GetCashConversionPackSize(c.pack), 10 + static_cast<int32_t>(i)) << name;
    }
}

// The value 11 matches none of the packs, and all four functions must refuse it with the same
// message. The number stands in the text because the value has no name.
TEST_F(OperationsCalculatorTest, UnhandledConversionPackNamesIt) {
    const auto unknown = static_cast<Pack>(11);
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { Calc::GetCashConversionPack(unknown); }, [&] { Calc::GetCashConversionPackReward(unknown); },
             [&] { Calc::GetCashConversionPackSize(unknown); }, [&] { Calc::GetCashConversionPackCost(unknown); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const korv::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Unhandled cash conversion pack: 11");
        }
    }
}

// The growth is (level - 1) x coeff1, multiplied by level / 5 + 1 in whole numbers, so it jumps at
// every fifth level: level 4 has factor 1, level 5 factor 2 and level 10 factor 3. The sum is
// floored to a multiple of coeff2. With -10, 102 / -10 = -10.2 is floored to -11, which gives 110.
TEST_F(OperationsCalculatorTest, UnitHealth) {
    struct Case {
        int32_t baseHealth, level;
        float coeff1, coeff2;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {100, 0, 7.0f, 10.0f, 100},   // level below 1 counts as 1
        {100, 1, 7.0f, 10.0f, 100},
        {105, 1, 7.0f, 10.0f, 100},   // floor(105 / 10) x 10
        {100, 4, 7.0f, 10.0f, 120},   // (0 + 1) x 21 + 100 = 121
        {100, 5, 7.0f, 10.0f, 150},   // factor 2: 2 x 28 + 100 = 156
        {100, 10, 2.5f, 4.0f, 164},   // 3 x 22.5 + 100 = 167.5 -> 41 x 4
        {100, 3, 1.0f, -10.0f, 110},  // a negative step floors away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calc::GetUnitHealth(c.baseHealth, c.level, c.coeff1, c.coeff2), c.expected)
            << c.baseHealth << " at " << c.level;
}

// Dividing a float by zero raises no exception by itself, so the function has to check the step;
// otherwise a meaningless number would be turned into health.
TEST_F(OperationsCalculatorTest, UnitHealthRefusesAZeroStep) {
    EXPECT_THROW(Calc::GetUnitHealth(100, 3, 1.0f, 0.0f), korv::InvalidDataException);
}

}  // namespace
