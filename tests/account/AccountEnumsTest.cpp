// The numbering of the event counters and of the game events that feed them:
// the server and the scoring tables hold these values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/EventCountersService.h"

namespace {

using KorvaneServer::GameData::AccountData;
using Counter = AccountData::EventCountersEnum;

// The table samples values along the enum. Inserting or removing a member shifts the ones after
// it, so the next sampled row fails. Spellings are compared too and must stay as they are.
TEST(AccountEnums, EventCountersKeepTheirValues) {
    struct Case {
        int value;
        const char* name;
    };
    const std::vector<Case> cases = {
        {0, "None"},
        {7, "WatchedAdsVideos"},
        {20, "RecievedButInnapCardsTotal"},
        {26, "CraftedCardsTotal"},
        {68, "KilledEnemyUnitsTotal"},
        {73, "ComplitedMissions"},
        {83, "RecievedSkulls"},
        {100, "KilledEnemyUnitCampaignChapterFive"},
        {113, "DisassembledCards"},
        {115, "SpentRunesTotal"},
        {118, "SpentRunesFire"},
        {124, "DisassembledCommonCards"},
        {137, "KillSurvivalWavesElevenToFifteen"},
        {138, "Count"},
    };
    for (const Case& c : cases) EXPECT_EQ(korv::EnumToString(static_cast<Counter>(c.value)), c.name) << c.value;
    // Count is one past the last real counter, so it doubles as the array size: slots 0 to 137
    // make 138 entries.
    EXPECT_EQ(AccountData::EVENT_COUNTERS_COUNT, 138);
    EXPECT_EQ(AccountData().eventsCounters.size(), 138u);
}

// These numbers differ from the counters' numbers even where the names agree:
// DisassembledCommonCards is 108 here and 124 there. A value of one enum must not be cast to the
// other.
TEST(AccountEnums, GameEventsKeepTheirValues) {
    struct Case {
        PiggyEventTypeEnum event;
        int value;
        const char* name;
    };
    const std::vector<Case> cases = {
        {PiggyEventTypeEnum::SpentCredits, 2, "SpentCredits"},
        {PiggyEventTypeEnum::WatchedAdsVideo, 7, "WatchedAdsVideo"},
        {PiggyEventTypeEnum::CraftedCardLegendary, 23, "CraftedCardLegendary"},
        {PiggyEventTypeEnum::RecievedRevolverCardsLegendary, 53, "RecievedRevolverCardsLegendary"},
        {PiggyEventTypeEnum::RecievedSkull, 66, "RecievedSkull"},
        {PiggyEventTypeEnum::SpentRuneIron, 100, "SpentRuneIron"},
        {PiggyEventTypeEnum::DisassembledCommonCards, 108, "DisassembledCommonCards"},
        {PiggyEventTypeEnum::KillSurvivalWavesElevenToFifteen, 121, "KillSurvivalWavesElevenToFifteen"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.event), c.value) << c.name;
        EXPECT_EQ(korv::EnumToString(c.event), c.name);
    }
    // A value without a member prints as its number; 122 lies just above the last sampled event.
    EXPECT_EQ(korv::EnumToString(static_cast<PiggyEventTypeEnum>(122)), "122");
}

// Checked by member and by number, so that neither the names nor the values 5 and 3 can move
// unnoticed.
TEST(AccountEnums, SquadSlotNamesAreThoseThatErrorsPrint) {
    using P = AccountData::PlayerUnits;
    EXPECT_EQ(korv::EnumToString(P::ForcedMate), "ForcedMate");
    EXPECT_EQ(korv::EnumToString(P::Jugg), "Jugg");
    EXPECT_EQ(korv::EnumToString(static_cast<P>(5)), "Jugg");
    EXPECT_EQ(korv::EnumToString(AccountData::Mate::Scout), "Scout");
    EXPECT_EQ(korv::EnumToString(static_cast<AccountData::Mate>(3)), "Scout");
}

TEST(AccountServices, RecordingEventCountersKeepsReportsWhileInstalled) {
    // Declared outside the inner block so that it outlives the scope that installs it and can be
    // read afterwards.
    RecordingEventCountersService recorder;
    {
        // Current() returns the recorder until this object is destroyed at the end of the block.
        ScopedEventCountersService scope(recorder);
        EventCountersService::Current().SaveData(PiggyEventTypeEnum::SpentGold, 5);
        EventCountersService::Current().SaveRunesChargeEvents(2, 10);
        EventCountersService::Current().SaveReceivingCashEvents({1, 2, 3, 4, 5},
                                                                KorvaneCommon::RewardRecievingType::Mission);
    }
    // The scope has ended, so this report goes elsewhere; the amount 7 must be missing from the
    // recorder, which holds just the call with 5.
    EventCountersService::Current().SaveData(PiggyEventTypeEnum::SpentGold, 7);
    using Call = RecordingEventCountersService::SaveDataCall;
    EXPECT_EQ(recorder.saveDataCalls, (std::vector<Call>{Call{PiggyEventTypeEnum::SpentGold, 5}}));
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(recorder.runesChargeCalls.size(), 1u);
    EXPECT_EQ(recorder.runesChargeCalls[0].amount, 10);
    ASSERT_EQ(recorder.receivingCashCalls.size(), 1u);
    EXPECT_EQ(recorder.receivingCashCalls[0].source, KorvaneCommon::RewardRecievingType::Mission);
}

}  // namespace
