/*
 * Fixes the numbers by which the account's arrays and records are addressed, so the values matter
 * as much as the names. An armour's number is its index into currentDecks and its key in
 * customDecks, and received decks are checked against ARMORS_COUNT. Squad slots use negative
 * values for the cases that are no real slot. The event counters are numbered by their position in
 * the list, which ends with the length of their array. AccountDataEnums.cpp holds the name tables
 * of the squad slots and the event counters, so those two change together with it.
 */
#pragma once
// The account's enumerations that the design tables name too: the hero's
// armours, the squad slots and the event counters. AccountData names them as
// AccountData::ArmorType, AccountData::PlayerUnits and AccountData::EventCountersEnum.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

// Keeping the enumerations inside a struct lets names such as None and Scout occur in more than
// one of them. The same name doesn't mean the same number: Scout is 2 as an armour but 4 as a
// squad slot, so a value can't be cast from one to the other. By the rule for squad slots, the
// mate with value 3 takes slot 4, which is Scout. The event counters have no explicit values: None
// is 0, EarnedCredits 1 and WatchedAdsVideos 7. A counter inserted in the middle would shift the
// index of all that follow, while one placed just before Count moves only Count.
struct AccountDataEnums {
    // The values run from 0 without gaps, which the range check on received decks and the indexing
    // of currentDecks both rely on. A fifth armour would also need ARMORS_COUNT raised, or its
    // decks would be refused on receipt.
    KORV_NESTED_ENUM(ArmorType, int32_t, PowerArmor = 0, Juggernaut = 1, Scout = 2, Skyleader = 3)
    // A slot of the player's squad: the hero, or a mate as its Mate value + 1.
    KORV_NESTED_ENUM(PlayerUnits, int32_t,
        ForcedMate = -2, None = -1, Hero = 0, Mate1 = 1, Mate2 = 2, Mate3 = 3, Scout = 4, Jugg = 5, Mate6 = 6,
        Mate7 = 7, Mate8 = 8, Mate9 = 9, Mate10 = 10, Mate11 = 11, Mate12 = 12, Mate13 = 13, Mate14 = 14,
    )
    // Index into eventsCounters; Count is the array's length.
    KORV_NESTED_ENUM(EventCountersEnum, int32_t,
        None, EarnedCredits, SpentCredits, EarnedParts, SpentParts, EarnedGold, SpentGold, WatchedAdsVideos,
        PurchasedProducts, OpenedLootboxes, OpenedLootboxesRegularUncommon, OpenedLootboxesRegularRare,
        OpenedLootboxesRegularEpic, OpenedLootboxesRegularLegendary, OpenedLootboxesPowerArmor,
        OpenedLootboxesJuggernaut, OpenedLootboxesScout, OpenedLootboxesUsedWeapon, OpenedLootboxesEquipWeapon,
        OpenedLootboxesSupplyAndSpec, RecievedButInnapCardsTotal, RecievedButInnapCardsCommon,
        RecievedButInnapCardsUncommon, RecievedButInnapCardsRare, RecievedButInnapCardsEpic,
        RecievedButInnapCardsLegendary, CraftedCardsTotal, CraftedCardsCommon, CraftedCardsUncommon,
        CraftedCardsRare, CraftedCardsEpic, CraftedCardsLegendary, RecievedBoostersCardsTotal,
        RecievedBoostersCardsCommon, RecievedBoostersCardsUncommon, RecievedBoostersCardsRare,
        RecievedBoostersCardsEpic, RecievedBoostersCardsLegendary, RecievedMissionsCardsTotal,
        RecievedMissionsCardsCommon, RecievedMissionsCardsUncommon, RecievedMissionsCardsRare,
        RecievedMissionsCardsEpic, RecievedMissionsCardsLegendary, RecievedSurvivalModeCardsTotal,
        RecievedSurvivalModeCardsCommon, RecievedSurvivalModeCardsUncommon, RecievedSurvivalModeCardsRare,
        RecievedSurvivalModeCardsEpic, RecievedSurvivalModeCardsLegendary, RecievedSkullsModeCardsTotal,
        RecievedSkullsModeCardsCommon, RecievedSkullsModeCardsUncommon, RecievedSkullsModeCardsRare,
        RecievedSkullsModeCardsEpic, RecievedSkullsModeCardsLegendary, RecievedOffersCardsTotal,
        RecievedOffersCardsCommon, RecievedOffersCardsUncommon, RecievedOffersCardsRare, RecievedOffersCardsEpic,
        RecievedOffersCardsLegendary, RecievedRevolverCardsTotal, RecievedRevolverCardsCommon,
        RecievedRevolverCardsUncommon, RecievedRevolverCardsRare, RecievedRevolverCardsEpic,
        RecievedRevolverCardsLegendary, KilledEnemyUnitsTotal, KilledEnemyUnitsPvP, KilledEnemyUnitsPvE, DiedMates,
        KilledMates, ComplitedMissions, PlayedSurvivalModes, CompletedSurvivalModes, PlayedSkullsModes,
        CompletedSkullsModes, WonPvPMatches, LostPvPMatches, DrawPvPMatches, CompletedPvPMatches,
        CompletedPvEMatches, RecievedSkulls, EarnedCreditsInMissions, EarnedCreditsInSurvivalMode,
        EarnedCreditsInSkullMode, EarnedPartsInMissions, EarnedPartsInSurvivalMode, EarnedPartsInSkullMode,
        EarnedGoldInMissions, EarnedGoldInSurvivalMode, EarnedGoldInSkullMode, KilledEnemyUnitCampaign,
        KilledEnemyUnitSkullMode, KilledEnemyUnitSurvivalMode, KilledEnemyUnitCampaignChapterOne,
        KilledEnemyUnitCampaignChapterTwo, KilledEnemyUnitCampaignChapterThree, KilledEnemyUnitCampaignChapterFour,
        KilledEnemyUnitCampaignChapterFive, WonPvPMatchesAsPowerArmor, WonPvPMatchesAsScout,
        WonPvPMatchesAsJuggernaut, WonPvPMatchesAsSkyleader, ComplitedMissionsAsPowerArmor,
        ComplitedMissionsAsScout, ComplitedMissionsAsJuggernaut, ComplitedMissionsAsSkyleader,
        PlayedSurvivalModesAsPowerArmor, PlayedSurvivalModesAsScout, PlayedSurvivalModesAsJuggernaut,
        PlayedSurvivalModesAsSkyleader, DisassembledCards, UpgradedCards, SpentRunesTotal, SpentRunesIron,
        SpentRunesIce, SpentRunesFire, CompletedMissionsChapterOne, CompletedMissionsChapterTwo,
        CompletedMissionsChapterThree, CompletedMissionsChapterFour, CompletedMissionsChapterFive,
        DisassembledCommonCards, DisassembledUncommonCards, DisassembledRareCards, DisassembledEpicCards,
        DisassembledLegendaryCards, UpgradedCommonCards, UpgradedUncommonCards, UpgradedRareCards,
        UpgradedEpicCards, UpgradedLegendaryCards, KillSurvivalWavesOneToFour, KillSurvivalWavesFiveToSeven,
        KillSurvivalWavesEightToTen, KillSurvivalWavesElevenToFifteen, Count,
    )

    // The number of ArmorType members.
    static constexpr int ARMORS_COUNT = 4;
};

}  // namespace KorvaneServer::GameData
