// The piggybank's view: its grid from the item table, its filling from the
// account's counter, the rank reached and the life timer.

#include <gtest/gtest.h>

#include <vector>

#include "account/Piggybank.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PiggybankItemsDB.h"
#include "data/economy/PiggybanksDB.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

constexpr int kCounter = 3;

// Builds one row of the grid for the single bank, id 7. The rank picks the grid line and the
// multiplier picks the slot in it, counted from 1: Item(5, 2, 2, 30, 350, 22) ends up as price 350
// and reward 22 in the second slot of the second line.
PiggybankItemData Item(int32_t id, int32_t rank, int32_t multiplier, int32_t fill, int32_t price, int32_t reward) {
    PiggybankItemData row;
    row.id = id;
    row.piggyId = 7;
    row.fillingRank = rank;
    row.multiplier = multiplier;
    row.targetFilling = fill;
    row.priceValue = price;
    row.rewardId = reward;
    row.enabled = true;
    return row;
}

// The fixture fills both tables before each test, so a test that needs other rows can refill a
// table without affecting its neighbours.
class PiggybankTest : public korv::testing::EconomyTableTest<PiggybanksDB, PiggybankItemsDB> {
protected:
    void SetUp() override {
        EconomyTableTest::SetUp();
        PiggybankData row;
        row.id = 7;
        row.priceType = 4;
        row.resourcesType = kCounter;
        row.piggyLifeTimerType = 1;
        row.piggyTimerDuration = 3600;
        // Stored in hundredths; the view exposes it as the float 1.5.
        row.fillingRate = 150;  // 1.5 per counter unit
        row.headerKey = "piggy_header";
        row.piggyLevel = 2;
        row.nextLvlPiggyId = 8;
        FillRows<PiggybanksDB>(std::vector<PiggybankData>{row});
        // Three ranks; the middle one has no triple option.
        FillRows<PiggybankItemsDB>(std::vector<PiggybankItemData>{
            Item(1, 1, 1, 10, 100, 11), Item(2, 1, 2, 10, 180, 12), Item(3, 1, 3, 10, 250, 13),
            Item(4, 2, 1, 30, 200, 21), Item(5, 2, 2, 30, 350, 22), Item(6, 3, 1, 60, 300, 31),
            Item(7, 3, 2, 60, 500, 32), Item(8, 3, 3, 60, 700, 33)});
        record.piggyId = 7;
        // Baseline of the filling: only counter units above 100 count, so a counter of 100 means
        // an empty bank.
        record.eventCounterValueOnActivation = 100;
    }

    // Sets the counter before it builds the view. The view points at the fixture's record, so
    // later changes to the record show through it.
    Piggybank WithCounter(int64_t value) {
        account.eventsCounters[kCounter] = value;
        return Piggybank(record, account);
    }

    AccountData account;
    AccountData::AccountPiggybankData record;
};

TEST_F(PiggybankTest, RowAndGridAreCopied) {
    const Piggybank piggy = WithCounter(100);
    EXPECT_EQ(piggy.PriceType, 4);
    EXPECT_EQ(piggy.ResourcesType, kCounter);
    EXPECT_FLOAT_EQ(piggy.FillingRate, 1.5f);
    EXPECT_EQ(piggy.HeaderKey, "piggy_header");
    EXPECT_EQ(piggy.NextLvlPiggyId, 8);
    // The row sets neither buyer group, so 0 and 5 are the defaults.
    EXPECT_EQ(piggy.MinBuyerGroup, 0);
    EXPECT_EQ(piggy.MaxBuyerGroup, 5);
    EXPECT_EQ(piggy.AccountPiggyData, &record);
    EXPECT_EQ(piggy.TargetFillings, (std::vector<int32_t>{10, 30, 60}));
    // Rank 2 has no item with multiplier 3, so its last slot is 0 in the prices and, below, in the
    // rewards; the lines keep equal length.
    EXPECT_EQ(piggy.PriceValues, (std::vector<std::vector<int32_t>>{{100, 180, 250}, {200, 350, 0}, {300, 500, 700}}));
    EXPECT_EQ(piggy.RewardIds, (std::vector<std::vector<int32_t>>{{11, 12, 13}, {21, 22, 0}, {31, 32, 33}}));
    EXPECT_EQ(piggy.MinTargetFilling(), 10);
    EXPECT_EQ(piggy.MaxTargetFilling(), 60);
}

// The filling is (counter - 100) * 1.5, cut to a whole number and capped at the last target. The
// rank is the highest one whose target is reached, and the reward is the first slot of that rank.
// Counter 119 gives 28.5, cut to 28, still short of 30, so rank 1 and reward 11 hold.
TEST_F(PiggybankTest, FillingRankAndReward) {
    struct Case {
        int64_t counter;
        int32_t filling, rank, reward;
        bool filled, full;
    };
    for (const Case& c : std::vector<Case>{{100, 0, 0, 0, false, false},
                                           {90, -15, 0, 0, false, false},  // not floored at 0
                                           {106, 9, 0, 0, false, false},   // 9.0
                                           {107, 10, 1, 11, true, false},  // 10.5 truncated
                                           {119, 28, 1, 11, true, false},
                                           {120, 30, 2, 21, true, false},
                                           {139, 58, 2, 21, true, false},  // 58.5
                                           {140, 60, 3, 31, true, true},
                                           {1000, 60, 3, 31, true, true}}) {  // capped
        const Piggybank piggy = WithCounter(c.counter);
        EXPECT_EQ(piggy.CurrentFilling(), c.filling) << c.counter;
        EXPECT_EQ(piggy.GetCurrentRank(), c.rank) << c.counter;
        EXPECT_EQ(piggy.CurrentRewardId(), c.reward) << c.counter;
        EXPECT_EQ(piggy.IsFilled(), c.filled) << c.counter;
        EXPECT_EQ(piggy.IsFull(), c.full) << c.counter;
    }
}

TEST_F(PiggybankTest, LifeTimerRunsFrom1900) {
    const Piggybank piggy = WithCounter(100);
    // Puts the current time 500 seconds after the timer's start; the clock takes milliseconds,
    // while endTime is in seconds.
    korv::Clock::SetServerTimeMillis((Piggybank::TIMER_START_SECONDS + 500) * 1000);
    record.endTime = 0;
    EXPECT_FALSE(piggy.LifeTimerIsActive());
    EXPECT_FALSE(piggy.LifeTimerIsUp());
    // An end exactly at the start still counts as no timer; it must lie beyond it.
    record.endTime = Piggybank::TIMER_START_SECONDS;
    EXPECT_FALSE(piggy.LifeTimerIsActive());
    record.endTime = Piggybank::TIMER_START_SECONDS + 499;
    EXPECT_TRUE(piggy.LifeTimerIsActive());
    EXPECT_TRUE(piggy.LifeTimerIsUp());
    // The timer is up only once the end has passed: 499 is over at 500, but 500 itself is not.
    record.endTime = Piggybank::TIMER_START_SECONDS + 500;
    EXPECT_FALSE(piggy.LifeTimerIsUp());
    // The clock is static and outlives the test, so it is put back to 0. The checks above are
    // EXPECT and not ASSERT, so a failed one still reaches this line.
    korv::Clock::SetServerTimeMillis(0);
}

TEST_F(PiggybankTest, BadRowsGiveClearErrors) {
    // No bank has id 99, so the constructor itself fails.
    record.piggyId = 99;
    EXPECT_THROW(Piggybank(record, account), korv::KeyNotFoundException);
    record.piggyId = 7;
    // A rank whose single slot is empty.
    FillRows<PiggybankItemsDB>(std::vector<PiggybankItemData>{Item(1, 1, 1, 10, 100, 11), Item(2, 2, 2, 30, 350, 22)});
    EXPECT_THROW(Piggybank(record, account), korv::InvalidDataException);
    // The valid item has to return first, otherwise the constructor would throw
    // InvalidDataException and the counter check below would not be reached.
    FillRows<PiggybankItemsDB>(std::vector<PiggybankItemData>{Item(1, 1, 1, 10, 100, 11)});
    PiggybankData row = *PiggybanksDB::Get(7);
    // An index past the end of the account's counters must raise an error and not read foreign
    // memory.
    row.resourcesType = 1000;
    FillRows<PiggybanksDB>(std::vector<PiggybankData>{row});
    EXPECT_THROW(Piggybank(record, account).CurrentFilling(), korv::IndexOutOfRangeException);
}

}  // namespace
