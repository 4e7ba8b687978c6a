#pragma once
// The event-counter service: every scored activity of the player (currency
// earned or spent, runes spent, skulls received, ...) is reported to it as one
// game event with a delta, and it turns the event into the account's event
// counters and the server's counter updates. The progression subsystem provides
// the real service; the account rules only report to whichever one is current.

#include <cstdint>
#include <vector>

#include "core/EnumNames.h"

namespace KorvaneCommon {

// Where a reward came from.
KORV_ENUM(RewardRecievingType, int32_t,
    None = 0,
    Craft = 1,
    Lootbox = 2,
    Mission = 3,
    SurvivalMode = 4,
    SkullMode = 5,
    SpecialOffer = 6,
    RevolverOffer = 7,
)

}  // namespace KorvaneCommon

// The game events, each feeding one or more event counters.
KORV_ENUM(PiggyEventTypeEnum, int32_t,
    None = 0, EarnedCredits = 1, SpentCredits = 2, EarnedParts = 3, SpentParts = 4, EarnedGold = 5, SpentGold = 6,
    WatchedAdsVideo = 7, PurchasedProduct = 8, OpenedLootboxRegularUncommon = 9, OpenedLootboxRegularRare = 10,
    OpenedLootboxRegularEpic = 11, OpenedLootboxRegularLegendary = 12, OpenedLootboxPowerArmor = 13,
    OpenedLootboxJuggernaut = 14, OpenedLootboxScout = 15, OpenedLootboxUsedWeapon = 16,
    OpenedLootboxEquipWeapon = 17, OpenedLootboxSupplyAndSpec = 18, CraftedCardCommon = 19,
    CraftedCardUncommon = 20, CraftedCardRare = 21, CraftedCardEpic = 22, CraftedCardLegendary = 23,
    RecievedBoostersCardsCommon = 24, RecievedBoostersCardsUncommon = 25, RecievedBoostersCardsRare = 26,
    RecievedBoostersCardsEpic = 27, RecievedBoostersCardsLegendary = 28, RecievedMissionsCardsCommon = 29,
    RecievedMissionsCardsUncommon = 30, RecievedMissionsCardsRare = 31, RecievedMissionsCardsEpic = 32,
    RecievedMissionsCardsLegendary = 33, RecievedSurvivalModeCardsCommon = 34,
    RecievedSurvivalModeCardsUncommon = 35, RecievedSurvivalModeCardsRare = 36,
    RecievedSurvivalModeCardsEpic = 37, RecievedSurvivalModeCardsLegendary = 38,
    RecievedSkullsModeCardsCommon = 39, RecievedSkullsModeCardsUncommon = 40, RecievedSkullsModeCardsRare = 41,
    RecievedSkullsModeCardsEpic = 42, RecievedSkullsModeCardsLegendary = 43, RecievedOffersCardsCommon = 44,
    RecievedOffersCardsUncommon = 45, RecievedOffersCardsRare = 46, RecievedOffersCardsEpic = 47,
    RecievedOffersCardsLegendary = 48, RecievedRevolverCardsCommon = 49, RecievedRevolverCardsUncommon = 50,
    RecievedRevolverCardsRare = 51, RecievedRevolverCardsEpic = 52, RecievedRevolverCardsLegendary = 53,
    KilledEnemyMatePvP = 54, KilledEnemyHeroPvP = 55, KilledEnemyUnitPvE = 56, DiedMate = 57,
    CompleteMission = 58, IncompleteSurvivalMode = 59, CompleteSurvivalMode = 60, IncompleteSkullsMode = 61,
    CompleteSkullsMode = 62, WonPvPMatch = 63, LostPvPMatch = 64, DrawPvPMatch = 65, RecievedSkull = 66,
    EarnedCreditsInMissions = 67, EarnedCreditsInSurvivalMode = 68, EarnedCreditsInSkullMode = 69,
    EarnedPartsInMissions = 70, EarnedPartsInSurvivalMode = 71, EarnedPartsInSkullMode = 72,
    EarnedGoldInMissions = 73, EarnedGoldInSurvivalMode = 74, EarnedGoldInSkullMode = 75,
    KilledEnemyUnitCampaign = 76, KilledEnemyUnitSkullMode = 77, KilledEnemyUnitSurvivalMode = 78,
    KilledEnemyUnitCampaignChapterOne = 79, KilledEnemyUnitCampaignChapterTwo = 80,
    KilledEnemyUnitCampaignChapterThree = 81, KilledEnemyUnitCampaignChapterFour = 82,
    KilledEnemyUnitCampaignChapterFive = 83, WonPvPMatchAsPowerArmor = 84, WonPvPMatchAsScout = 85,
    WonPvPMatchAsJuggernaut = 86, WonPvPMatchAsSkyleader = 87, CompleteMissionAsPowerArmor = 88,
    CompleteMissionAsScout = 89, CompleteMissionAsJuggernaut = 90, CompleteMissionAsSkyleader = 91,
    CompleteSurvivalModeAsPowerArmor = 92, CompleteSurvivalModeAsScout = 93,
    CompleteSurvivalModeAsJuggernaut = 94, CompleteSurvivalModeAsSkyleader = 95,
    IncompleteSurvivalModeAsPowerArmor = 96, IncompleteSurvivalModeAsScout = 97,
    IncompleteSurvivalModeAsJuggernaut = 98, IncompleteSurvivalModeAsSkyleader = 99, SpentRuneIron = 100,
    SpentRuneIce = 101, SpentRuneFire = 102, CompletedMissionsChapterOne = 103, CompletedMissionsChapterTwo = 104,
    CompletedMissionsChapterThree = 105, CompletedMissionsChapterFour = 106, CompletedMissionsChapterFive = 107,
    DisassembledCommonCards = 108, DisassembledUncommonCards = 109, DisassembledRareCards = 110,
    DisassembledEpicCards = 111, DisassembledLegendaryCards = 112, UpgradedCommonCards = 113,
    UpgradedUncommonCards = 114, UpgradedRareCards = 115, UpgradedEpicCards = 116, UpgradedLegendaryCards = 117,
    KillSurvivalWavesOneToFour = 118, KillSurvivalWavesFiveToSeven = 119, KillSurvivalWavesEightToTen = 120,
    KillSurvivalWavesElevenToFifteen = 121,
)

class IEventCountersService {
public:
    virtual ~IEventCountersService() = default;
    // Counts a game event by the delta.
    virtual void SaveData(PiggyEventTypeEnum newEvent, int32_t deltaValue) = 0;
    // Reports the credits (slot 0), parts (slot 1) and gold (slot 4) of a received cash array.
    virtual void SaveReceivingCashEvents(const std::vector<int32_t>& cash, KorvaneCommon::RewardRecievingType source) = 0;
    // Reports a rune spending: rune ids 1, 2 and 3 are iron, ice and fire.
    virtual void SaveRunesChargeEvents(int32_t runeId, int32_t amount) = 0;
    // Counts received cards by rarity: one card-received event per rarity for the receiving type.
    virtual void SaveReceivingCardsEventsByIds(KorvaneCommon::RewardRecievingType receivingType,
                                               const std::vector<int32_t>& cardIds) = 0;
};

// The service the account rules report to. Until one is installed, reports go
// nowhere.
class EventCountersService {
public:
    static IEventCountersService& Current();
    // Installs a service (null restores the silent one); returns the previous one.
    static IEventCountersService* SetCurrent(IEventCountersService* service);
};

// A service that keeps every report, in order, for tests to inspect.
class RecordingEventCountersService : public IEventCountersService {
public:
    struct SaveDataCall {
        PiggyEventTypeEnum event;
        int32_t delta;
        bool operator==(const SaveDataCall&) const = default;
    };
    struct ReceivingCashCall {
        std::vector<int32_t> cash;
        KorvaneCommon::RewardRecievingType source;
        bool operator==(const ReceivingCashCall&) const = default;
    };
    struct ReceivingCardsCall {
        KorvaneCommon::RewardRecievingType receivingType;
        std::vector<int32_t> cardIds;
        bool operator==(const ReceivingCardsCall&) const = default;
    };
    struct RunesChargeCall {
        int32_t runeId;
        int32_t amount;
        bool operator==(const RunesChargeCall&) const = default;
    };

    void SaveData(PiggyEventTypeEnum newEvent, int32_t deltaValue) override {
        saveDataCalls.push_back({newEvent, deltaValue});
    }
    void SaveReceivingCashEvents(const std::vector<int32_t>& cash, KorvaneCommon::RewardRecievingType source) override {
        receivingCashCalls.push_back({cash, source});
    }
    void SaveRunesChargeEvents(int32_t runeId, int32_t amount) override { runesChargeCalls.push_back({runeId, amount}); }
    void SaveReceivingCardsEventsByIds(KorvaneCommon::RewardRecievingType receivingType,
                                       const std::vector<int32_t>& cardIds) override {
        receivingCardsCalls.push_back({receivingType, cardIds});
    }

    std::vector<SaveDataCall> saveDataCalls;
    std::vector<ReceivingCashCall> receivingCashCalls;
    std::vector<RunesChargeCall> runesChargeCalls;
    std::vector<ReceivingCardsCall> receivingCardsCalls;
};

// Installs a service for the lifetime of a scope.
class ScopedEventCountersService {
public:
    explicit ScopedEventCountersService(IEventCountersService& service)
        : previous_(EventCountersService::SetCurrent(&service)) {}
    ~ScopedEventCountersService() { EventCountersService::SetCurrent(previous_); }
    ScopedEventCountersService(const ScopedEventCountersService&) = delete;
    ScopedEventCountersService& operator=(const ScopedEventCountersService&) = delete;

private:
    IEventCountersService* previous_;
};
