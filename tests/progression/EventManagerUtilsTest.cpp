// The event picks: cash slots present, lootbox tech names, card-received events.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "progression/EventManagerUtils.h"

namespace {

using KorvaneCommon::EventManagerUtils;
using KorvaneCommon::RewardRecievingType;
using E = PiggyEventTypeEnum;

// In the array index 1 holds 0 and index 2 a negative amount, while 4 is one past the end and -1
// is before the start. All four count as absent, as does a null array, so callers need not check
// the length first.
TEST(EventManagerUtils, ACashSlotIsPresentWhenTheArrayHoldsAPositiveAmountThere) {
    const std::vector<int32_t> cash{100, 0, -5, 7};
    EXPECT_TRUE(EventManagerUtils::CheckCashRewardPresence(&cash, 0));
    EXPECT_TRUE(EventManagerUtils::CheckCashRewardPresence(&cash, 3));
    for (int32_t index : {1, 2, 4, -1}) EXPECT_FALSE(EventManagerUtils::CheckCashRewardPresence(&cash, index)) << index;
    EXPECT_FALSE(EventManagerUtils::CheckCashRewardPresence(nullptr, 0));
}

TEST(EventManagerUtils, TechNamesMatchExactlyAndOthersLogAndGiveNone) {
    const std::pair<const char*, E> known[] = {
        {"regular_booster_uncommon", E::OpenedLootboxRegularUncommon}, {"regular_booster_rare", E::OpenedLootboxRegularRare},
        {"regular_booster_epic", E::OpenedLootboxRegularEpic}, {"regular_booster_legendary", E::OpenedLootboxRegularLegendary},
        {"armor_booster_power_armor", E::OpenedLootboxPowerArmor}, {"armor_booster_juggernaut", E::OpenedLootboxJuggernaut},
        {"armor_booster_scout", E::OpenedLootboxScout}, {"special_booster_use_weapon", E::OpenedLootboxUsedWeapon},
        {"special_booster_equip_weapon", E::OpenedLootboxEquipWeapon},
        {"special_booster_supply_and_spec", E::OpenedLootboxSupplyAndSpec},
    };
    // The sink is in place before the known names are looked up, so a name that gives its event
    // but also logs an error fails too.
    CapturingLogSink log;
    for (const auto& [name, event] : known) EXPECT_EQ(EventManagerUtils::GetLootboxEventEnumByTechName(name), event) << name;
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    // Each differs from a known name in one respect: a capital letter, a trailing space, no text
    // at all. The lookup neither trims nor ignores case.
    for (const char* other : {"Regular_booster_rare", "regular_booster_rare ", ""}) {
        log.Clear();
        EXPECT_EQ(EventManagerUtils::GetLootboxEventEnumByTechName(other), E::None) << other;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "EventManagerUtils: wrong booster tech_name recieved")) << other;
    }
}

// By the formula type 1 with rarity 2 gives 5 + 2 + 14 = 21, and type 7 with rarity 4 gives 35 + 4
// + 14 = 53. The events must therefore keep their numbers in blocks of five, one block per type
// and ordered by rarity; inserting an event among them would shift the results.
TEST(EventManagerUtils, CardEventsAreTypeTimesFivePlusRarityPlusFourteenForTypesOneToSeven) {
    struct Case {
        RewardRecievingType type;
        int32_t rarity;
        E event;
    };
    const Case cases[] = {
        {RewardRecievingType::Craft, 0, E::CraftedCardCommon},
        {RewardRecievingType::Craft, 2, E::CraftedCardRare},
        {RewardRecievingType::Lootbox, 4, E::RecievedBoostersCardsLegendary},
        {RewardRecievingType::Mission, 2, E::RecievedMissionsCardsRare},
        {RewardRecievingType::SurvivalMode, 1, E::RecievedSurvivalModeCardsUncommon},
        {RewardRecievingType::SkullMode, 3, E::RecievedSkullsModeCardsEpic},
        {RewardRecievingType::SpecialOffer, 0, E::RecievedOffersCardsCommon},
        {RewardRecievingType::RevolverOffer, 4, E::RecievedRevolverCardsLegendary},
    };
    for (const Case& c : cases) EXPECT_EQ(EventManagerUtils::GetReceivingCardEvent(c.type, c.rarity), c.event);
    // The rarity is valid here, so only the type is refused. Without the range check the formula
    // would give 15, 55 and 10 for these types, numbers of unrelated events, and not None.
    for (int32_t type : {0, 8, -1}) {
        CapturingLogSink log;
        EXPECT_EQ(EventManagerUtils::GetReceivingCardEvent(static_cast<RewardRecievingType>(type), 1), E::None);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "EventManagerUtils: wrong recieving type recieved")) << type;
    }
}

}  // namespace
