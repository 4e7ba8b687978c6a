#pragma once
// The account's enumerations that the design tables name too: the hero's
// armours, the squad slots and the event counters. AccountData names them as
// AccountData::ArmorType, AccountData::PlayerUnits and AccountData::EventCountersEnum.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

// The event counters, in value order: X(member).
#define KORV_EVENT_COUNTERS(X)                                                                                       \
    X(None) X(EarnedCredits) X(SpentCredits) X(EarnedParts) X(SpentParts) X(EarnedGold) X(SpentGold)                 \
    X(WatchedAdsVideos) X(PurchasedProducts) X(OpenedLootboxes) X(OpenedLootboxesRegularUncommon)                    \
    X(OpenedLootboxesRegularRare) X(OpenedLootboxesRegularEpic) X(OpenedLootboxesRegularLegendary)                   \
    X(OpenedLootboxesPowerArmor) X(OpenedLootboxesJuggernaut) X(OpenedLootboxesScout) X(OpenedLootboxesUsedWeapon)   \
    X(OpenedLootboxesEquipWeapon) X(OpenedLootboxesSupplyAndSpec) X(RecievedButInnapCardsTotal)                      \
    X(RecievedButInnapCardsCommon) X(RecievedButInnapCardsUncommon) X(RecievedButInnapCardsRare)                     \
    X(RecievedButInnapCardsEpic) X(RecievedButInnapCardsLegendary) X(CraftedCardsTotal) X(CraftedCardsCommon)        \
    X(CraftedCardsUncommon) X(CraftedCardsRare) X(CraftedCardsEpic) X(CraftedCardsLegendary)                         \
    X(RecievedBoostersCardsTotal) X(RecievedBoostersCardsCommon) X(RecievedBoostersCardsUncommon)                    \
    X(RecievedBoostersCardsRare) X(RecievedBoostersCardsEpic) X(RecievedBoostersCardsLegendary)                      \
    X(RecievedMissionsCardsTotal) X(RecievedMissionsCardsCommon) X(RecievedMissionsCardsUncommon)                    \
    X(RecievedMissionsCardsRare) X(RecievedMissionsCardsEpic) X(RecievedMissionsCardsLegendary)                      \
    X(RecievedSurvivalModeCardsTotal) X(RecievedSurvivalModeCardsCommon) X(RecievedSurvivalModeCardsUncommon)        \
    X(RecievedSurvivalModeCardsRare) X(RecievedSurvivalModeCardsEpic) X(RecievedSurvivalModeCardsLegendary)          \
    X(RecievedSkullsModeCardsTotal) X(RecievedSkullsModeCardsCommon) X(RecievedSkullsModeCardsUncommon)              \
    X(RecievedSkullsModeCardsRare) X(RecievedSkullsModeCardsEpic) X(RecievedSkullsModeCardsLegendary)                \
    X(RecievedOffersCardsTotal) X(RecievedOffersCardsCommon) X(RecievedOffersCardsUncommon)                          \
    X(RecievedOffersCardsRare) X(RecievedOffersCardsEpic) X(RecievedOffersCardsLegendary)                            \
    X(RecievedRevolverCardsTotal) X(RecievedRevolverCardsCommon) X(RecievedRevolverCardsUncommon)                    \
    X(RecievedRevolverCardsRare) X(RecievedRevolverCardsEpic) X(RecievedRevolverCardsLegendary)                      \
    X(KilledEnemyUnitsTotal) X(KilledEnemyUnitsPvP) X(KilledEnemyUnitsPvE) X(DiedMates) X(KilledMates)               \
    X(ComplitedMissions) X(PlayedSurvivalModes) X(CompletedSurvivalModes) X(PlayedSkullsModes)                       \
    X(CompletedSkullsModes) X(WonPvPMatches) X(LostPvPMatches) X(DrawPvPMatches) X(CompletedPvPMatches)              \
    X(CompletedPvEMatches) X(RecievedSkulls) X(EarnedCreditsInMissions) X(EarnedCreditsInSurvivalMode)               \
    X(EarnedCreditsInSkullMode) X(EarnedPartsInMissions) X(EarnedPartsInSurvivalMode) X(EarnedPartsInSkullMode)      \
    X(EarnedGoldInMissions) X(EarnedGoldInSurvivalMode) X(EarnedGoldInSkullMode) X(KilledEnemyUnitCampaign)          \
    X(KilledEnemyUnitSkullMode) X(KilledEnemyUnitSurvivalMode) X(KilledEnemyUnitCampaignChapterOne)                  \
    X(KilledEnemyUnitCampaignChapterTwo) X(KilledEnemyUnitCampaignChapterThree)                                      \
    X(KilledEnemyUnitCampaignChapterFour) X(KilledEnemyUnitCampaignChapterFive) X(WonPvPMatchesAsPowerArmor)         \
    X(WonPvPMatchesAsScout) X(WonPvPMatchesAsJuggernaut) X(WonPvPMatchesAsSkyleader)                                 \
    X(ComplitedMissionsAsPowerArmor) X(ComplitedMissionsAsScout) X(ComplitedMissionsAsJuggernaut)                    \
    X(ComplitedMissionsAsSkyleader) X(PlayedSurvivalModesAsPowerArmor) X(PlayedSurvivalModesAsScout)                 \
    X(PlayedSurvivalModesAsJuggernaut) X(PlayedSurvivalModesAsSkyleader) X(DisassembledCards) X(UpgradedCards)       \
    X(SpentRunesTotal) X(SpentRunesIron) X(SpentRunesIce) X(SpentRunesFire) X(CompletedMissionsChapterOne)           \
    X(CompletedMissionsChapterTwo) X(CompletedMissionsChapterThree) X(CompletedMissionsChapterFour)                  \
    X(CompletedMissionsChapterFive) X(DisassembledCommonCards) X(DisassembledUncommonCards)                          \
    X(DisassembledRareCards) X(DisassembledEpicCards) X(DisassembledLegendaryCards) X(UpgradedCommonCards)           \
    X(UpgradedUncommonCards) X(UpgradedRareCards) X(UpgradedEpicCards) X(UpgradedLegendaryCards)                     \
    X(KillSurvivalWavesOneToFour) X(KillSurvivalWavesFiveToSeven) X(KillSurvivalWavesEightToTen)                     \
    X(KillSurvivalWavesElevenToFifteen) X(Count)

struct AccountDataEnums {
    enum class ArmorType : int32_t { PowerArmor = 0, Juggernaut = 1, Scout = 2, Skyleader = 3 };
    // A slot of the player's squad: the hero, or a mate as its Mate value + 1.
    enum class PlayerUnits : int32_t {
        ForcedMate = -2, None = -1, Hero = 0, Mate1 = 1, Mate2 = 2, Mate3 = 3, Scout = 4, Jugg = 5, Mate6 = 6,
        Mate7 = 7, Mate8 = 8, Mate9 = 9, Mate10 = 10, Mate11 = 11, Mate12 = 12, Mate13 = 13, Mate14 = 14,
    };
    // Index into eventsCounters; Count is the array's length.
    enum class EventCountersEnum : int32_t {
#define KORV_EVENT_COUNTER_MEMBER(name) name,
        KORV_EVENT_COUNTERS(KORV_EVENT_COUNTER_MEMBER)
#undef KORV_EVENT_COUNTER_MEMBER
    };

    // The number of ArmorType members.
    static constexpr int ARMORS_COUNT = 4;
};

KORV_ENUM_NAMES(AccountDataEnums::ArmorType, {AccountDataEnums::ArmorType::PowerArmor, "PowerArmor"},
                {AccountDataEnums::ArmorType::Juggernaut, "Juggernaut"}, {AccountDataEnums::ArmorType::Scout, "Scout"},
                {AccountDataEnums::ArmorType::Skyleader, "Skyleader"})

const ::korv::EnumNameTable<AccountDataEnums::PlayerUnits>& EnumNamesOf(AccountDataEnums::PlayerUnits);
const ::korv::EnumNameTable<AccountDataEnums::EventCountersEnum>& EnumNamesOf(AccountDataEnums::EventCountersEnum);

}  // namespace KorvaneServer::GameData
