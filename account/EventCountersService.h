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
enum class RewardRecievingType : int32_t {
    None = 0,
    Craft = 1,
    Lootbox = 2,
    Mission = 3,
    SurvivalMode = 4,
    SkullMode = 5,
    SpecialOffer = 6,
    RevolverOffer = 7,
};

KORV_ENUM_NAMES(RewardRecievingType, {RewardRecievingType::None, "None"}, {RewardRecievingType::Craft, "Craft"},
                {RewardRecievingType::Lootbox, "Lootbox"}, {RewardRecievingType::Mission, "Mission"},
                {RewardRecievingType::SurvivalMode, "SurvivalMode"}, {RewardRecievingType::SkullMode, "SkullMode"},
                {RewardRecievingType::SpecialOffer, "SpecialOffer"},
                {RewardRecievingType::RevolverOffer, "RevolverOffer"})

}  // namespace KorvaneCommon

// The game events, each feeding one or more event counters: X(member, value).
#define KORV_PIGGY_EVENT_TYPES(X)                                                                    \
    X(None, 0) X(EarnedCredits, 1) X(SpentCredits, 2) X(EarnedParts, 3) X(SpentParts, 4)            \
    X(EarnedGold, 5) X(SpentGold, 6) X(WatchedAdsVideo, 7) X(PurchasedProduct, 8)                   \
    X(OpenedLootboxRegularUncommon, 9) X(OpenedLootboxRegularRare, 10)                              \
    X(OpenedLootboxRegularEpic, 11) X(OpenedLootboxRegularLegendary, 12)                            \
    X(OpenedLootboxPowerArmor, 13) X(OpenedLootboxJuggernaut, 14) X(OpenedLootboxScout, 15)         \
    X(OpenedLootboxUsedWeapon, 16) X(OpenedLootboxEquipWeapon, 17)                                  \
    X(OpenedLootboxSupplyAndSpec, 18) X(CraftedCardCommon, 19) X(CraftedCardUncommon, 20)           \
    X(CraftedCardRare, 21) X(CraftedCardEpic, 22) X(CraftedCardLegendary, 23)                       \
    X(RecievedBoostersCardsCommon, 24) X(RecievedBoostersCardsUncommon, 25)                         \
    X(RecievedBoostersCardsRare, 26) X(RecievedBoostersCardsEpic, 27)                               \
    X(RecievedBoostersCardsLegendary, 28) X(RecievedMissionsCardsCommon, 29)                        \
    X(RecievedMissionsCardsUncommon, 30) X(RecievedMissionsCardsRare, 31)                           \
    X(RecievedMissionsCardsEpic, 32) X(RecievedMissionsCardsLegendary, 33)                          \
    X(RecievedSurvivalModeCardsCommon, 34) X(RecievedSurvivalModeCardsUncommon, 35)                 \
    X(RecievedSurvivalModeCardsRare, 36) X(RecievedSurvivalModeCardsEpic, 37)                       \
    X(RecievedSurvivalModeCardsLegendary, 38) X(RecievedSkullsModeCardsCommon, 39)                  \
    X(RecievedSkullsModeCardsUncommon, 40) X(RecievedSkullsModeCardsRare, 41)                       \
    X(RecievedSkullsModeCardsEpic, 42) X(RecievedSkullsModeCardsLegendary, 43)                      \
    X(RecievedOffersCardsCommon, 44) X(RecievedOffersCardsUncommon, 45)                             \
    X(RecievedOffersCardsRare, 46) X(RecievedOffersCardsEpic, 47) X(RecievedOffersCardsLegendary, 48) \
    X(RecievedRevolverCardsCommon, 49) X(RecievedRevolverCardsUncommon, 50)                         \
    X(RecievedRevolverCardsRare, 51) X(RecievedRevolverCardsEpic, 52)                               \
    X(RecievedRevolverCardsLegendary, 53) X(KilledEnemyMatePvP, 54) X(KilledEnemyHeroPvP, 55)       \
    X(KilledEnemyUnitPvE, 56) X(DiedMate, 57) X(CompleteMission, 58) X(IncompleteSurvivalMode, 59)  \
    X(CompleteSurvivalMode, 60) X(IncompleteSkullsMode, 61) X(CompleteSkullsMode, 62)               \
    X(WonPvPMatch, 63) X(LostPvPMatch, 64) X(DrawPvPMatch, 65) X(RecievedSkull, 66)                 \
    X(EarnedCreditsInMissions, 67) X(EarnedCreditsInSurvivalMode, 68)                               \
    X(EarnedCreditsInSkullMode, 69) X(EarnedPartsInMissions, 70) X(EarnedPartsInSurvivalMode, 71)   \
    X(EarnedPartsInSkullMode, 72) X(EarnedGoldInMissions, 73) X(EarnedGoldInSurvivalMode, 74)       \
    X(EarnedGoldInSkullMode, 75) X(KilledEnemyUnitCampaign, 76) X(KilledEnemyUnitSkullMode, 77)     \
    X(KilledEnemyUnitSurvivalMode, 78) X(KilledEnemyUnitCampaignChapterOne, 79)                     \
    X(KilledEnemyUnitCampaignChapterTwo, 80) X(KilledEnemyUnitCampaignChapterThree, 81)             \
    X(KilledEnemyUnitCampaignChapterFour, 82) X(KilledEnemyUnitCampaignChapterFive, 83)             \
    X(WonPvPMatchAsPowerArmor, 84) X(WonPvPMatchAsScout, 85) X(WonPvPMatchAsJuggernaut, 86)         \
    X(WonPvPMatchAsSkyleader, 87) X(CompleteMissionAsPowerArmor, 88) X(CompleteMissionAsScout, 89)  \
    X(CompleteMissionAsJuggernaut, 90) X(CompleteMissionAsSkyleader, 91)                            \
    X(CompleteSurvivalModeAsPowerArmor, 92) X(CompleteSurvivalModeAsScout, 93)                      \
    X(CompleteSurvivalModeAsJuggernaut, 94) X(CompleteSurvivalModeAsSkyleader, 95)                  \
    X(IncompleteSurvivalModeAsPowerArmor, 96) X(IncompleteSurvivalModeAsScout, 97)                  \
    X(IncompleteSurvivalModeAsJuggernaut, 98) X(IncompleteSurvivalModeAsSkyleader, 99)              \
    X(SpentRuneIron, 100) X(SpentRuneIce, 101) X(SpentRuneFire, 102)                                \
    X(CompletedMissionsChapterOne, 103) X(CompletedMissionsChapterTwo, 104)                         \
    X(CompletedMissionsChapterThree, 105) X(CompletedMissionsChapterFour, 106)                      \
    X(CompletedMissionsChapterFive, 107) X(DisassembledCommonCards, 108)                            \
    X(DisassembledUncommonCards, 109) X(DisassembledRareCards, 110) X(DisassembledEpicCards, 111)   \
    X(DisassembledLegendaryCards, 112) X(UpgradedCommonCards, 113) X(UpgradedUncommonCards, 114)    \
    X(UpgradedRareCards, 115) X(UpgradedEpicCards, 116) X(UpgradedLegendaryCards, 117)              \
    X(KillSurvivalWavesOneToFour, 118) X(KillSurvivalWavesFiveToSeven, 119)                         \
    X(KillSurvivalWavesEightToTen, 120) X(KillSurvivalWavesElevenToFifteen, 121)

enum class PiggyEventTypeEnum : int32_t {
#define KORV_PIGGY_EVENT_MEMBER(name, value) name = value,
    KORV_PIGGY_EVENT_TYPES(KORV_PIGGY_EVENT_MEMBER)
#undef KORV_PIGGY_EVENT_MEMBER
};

const ::korv::EnumNameTable<PiggyEventTypeEnum>& EnumNamesOf(PiggyEventTypeEnum);

class IEventCountersService {
public:
    virtual ~IEventCountersService() = default;
    // Counts a game event by the delta.
    virtual void SaveData(PiggyEventTypeEnum newEvent, int32_t deltaValue) = 0;
    // Reports the credits (slot 0), parts (slot 1) and gold (slot 4) of a received cash array.
    virtual void SaveReceivingCashEvents(const std::vector<int32_t>& cash, KorvaneCommon::RewardRecievingType source) = 0;
    // Reports a rune spending: rune ids 1, 2 and 3 are iron, ice and fire.
    virtual void SaveRunesChargeEvents(int32_t runeId, int32_t amount) = 0;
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

    std::vector<SaveDataCall> saveDataCalls;
    std::vector<ReceivingCashCall> receivingCashCalls;
    std::vector<RunesChargeCall> runesChargeCalls;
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
