#pragma once
// Small helpers the whole game shares: the device and server clocks in
// milliseconds since 0001-01-01 UTC, day numbers (days start at UTC midnight),
// the one shared random-number generator, MD5 digests, growing an array and clamping.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "core/RandomSource.h"
#include "data/tables/UpgradeData.h"

namespace KorvaneServer::GameData {
class AccountData;
class CardData;
class MissionData;
class RewardItemData;
}  // namespace KorvaneServer::GameData
namespace KorvaneCommon {
class RewardData;
}
namespace KorvaneServer {
class ServerUnit;
enum class UnitDirection : int32_t;
}  // namespace KorvaneServer
namespace KorvaneServer::GameData {
class CellData;
class CellMapData;
}  // namespace KorvaneServer::GameData

class GameUtils {
public:
    // Reward bundles (account/CashAndCardsReward.h); built by the reward helpers below.
    class CashAndCardsReward;
    class CashAndCardsRewardOrdered;
    // Maps an ordered entry to its sort key.
    using RewardOrderFunc = std::function<int32_t(const KorvaneCommon::RewardData&)>;
    using RewardItems = std::vector<KorvaneServer::GameData::RewardItemData>;

    static constexpr int32_t BYTES_PER_TUTORIAL = 3;
    // The reward id that stands for no reward.
    static constexpr int32_t EMPTY_REWARD_ID = 666;
    static constexpr int32_t MAX_COMPANIONS_PER_MISSION = 2;
    static inline const std::vector<int32_t> CHALLENGES_TO_SHOW_IN_REWARDS = {1164, 1165, 1166};

    // Random numbers, all from the shared generator.
    // [0, max); 0 when max is 0 (without a draw); a negative max throws ArgumentOutOfRangeException.
    static int32_t Random(int32_t max);
    // [0, 2147483647).
    static int32_t Random();
    // [min, max); min when they are equal (without a draw); min above max throws ArgumentOutOfRangeException.
    static int32_t RandomRange(int32_t min, int32_t max);
    // A uniform fraction in [0, 1) times max.
    static float Random(float max);

    // The shared generator: seeded from the clock when first used.
    static korv::IRandomSource& Rnd();
    // Restarts the generator with a seed: the same seed gives the same sequence.
    static void Seed(int32_t seed);
    // Draws from another source (a ScriptedRandom in tests) that the caller keeps
    // alive; null goes back to the shared generator. Returns the source installed before.
    static korv::IRandomSource* SetRandomSource(korv::IRandomSource* source);

    // Clocks and days.
    static int64_t CurrentTime();
    static int64_t CurrentTimeLocal();
    static int64_t CurrentServerTime();
    static int64_t TimeTillNextDay();
    static int64_t TimeTillNextServerDay();
    static int32_t CurrentDay();
    static int32_t CurrentServerDay();
    // day x 86400: seconds, not milliseconds.
    static int64_t DayToTimeInSeconds(int32_t day);

    // MD5 digests.
    static std::vector<uint8_t> CalculateMD5Hash(std::span<const uint8_t> inputBytes);
    // The sum of the 16 digest bytes (0 to 4080).
    static int32_t CalculateMD5HashInt(std::span<const uint8_t> inputBytes);
    // 32 upper-case hexadecimal digits.
    static std::string CalculateMD5HashString(std::span<const uint8_t> inputBytes);

    // The account's tutorial progress in its preference block: tutorial t (0 to 15)
    // owns bytes 3t to 3t + 2, and its phase p (0 to 23) is bit p mod 8 of byte
    // 3t + p div 8. Phase 0 is the tutorial's completed flag. Indexes outside
    // those ranges throw ArgumentException
    // "Wrong parameters: tutorialIndex=<t>, phaseIndex=<p>".
    // Setting phase 1 of tutorial 1 in the scene "0_01_tutorial_2" tells
    // analytics that the tutorial's completion point was reached.
    static void SetTutorialPhaseCompleted(KorvaneServer::GameData::AccountData& account, int32_t tutorialIndex,
                                          int32_t phaseIndex, bool complete);
    static bool IsTutorialPhaseCompleted(const KorvaneServer::GameData::AccountData& account, int32_t tutorialIndex,
                                         int32_t phaseIndex);
    static void SetTutorialCompleted(KorvaneServer::GameData::AccountData& account, int32_t tutorialIndex);
    static bool IsTutorialCompleted(const KorvaneServer::GameData::AccountData& account, int32_t tutorialIndex);
    // A device-preference key of the signed-in account: prefString + "_" + its id,
    // or prefString + "_" without an account.
    static std::string GetAccountPrefString(const std::string& prefString);

    // The hero's level in an upgrade tree as analytics shows it: the highest a
    // such that the slot a - 1 of the target's upgrades (Genes slots left out) is
    // below maxMateLevelAvailable, holds exactly two upgrades and has one of them
    // selected, the slots being tried from 1 up to their number; 0 when none, -1
    // without a signed-in account.
    static int32_t GetMainHeroArmorLevel(KorvaneServer::GameData::UpgradeData::TargetType targetType);
    // The target-type level of the armour's tree plus 1; 1 for a value that is no armour.
    static int32_t GetMainHeroArmorLevel(KorvaneServer::GameData::AccountData::ArmorType armorType);

    // The lowest rarity index (Common 0 to Legendary 4) that a craft at the level
    // can give: the first of the rarities below Legendary with a positive weight
    // in the level's craft chances, else Legendary. A craft level without a row
    // throws KeyNotFoundException.
    static int32_t GetMinimalCardRarity(int32_t craftLevel);

    // Appends item: the array grows by one element.
    template <class T>
    static void AddToArray(T item, std::vector<T>& array) {
        array.push_back(std::move(item));
    }

    // max when value is above max, else min when value is below min, else value;
    // the upper bound is tested first.
    template <class T>
    static T Clamp(T value, T min, T max) {
        if (max < value) return max;
        if (value < min) return min;
        return value;
    }

    // The board's grid helpers (rules/board/GameUtilsGrid.cpp).
    // A spawner's units aggro together as the creep group spawner id + 100000.
    static int32_t GetCreepGroup(int32_t spawnerId);
    static int32_t GetSpawnerId(int32_t creepGroup);
    // Every cell the unit would occupy at the cell exists and is free or held by the unit.
    static bool CanUnitOccupyCell(const KorvaneServer::GameData::CellData* cell, const KorvaneServer::ServerUnit* unit);
    // Every such cell exists and is no fixed obstacle (busy without an occupant).
    static bool CanUnitOccupyCellIgnoreUnits(const KorvaneServer::GameData::CellData* cell,
                                             const KorvaneServer::ServerUnit* unit);
    // The direction from one cell towards another; a diagonal tie gives Left or Right.
    static KorvaneServer::UnitDirection GetDirection(const KorvaneServer::GameData::CellData* from,
                                                     const KorvaneServer::GameData::CellData* to);
    // The cell distance steps away; null outside the grid, for a hole or an unknown direction.
    static KorvaneServer::GameData::CellData* GetCellInDirection(const KorvaneServer::GameData::CellMapData& map,
                                                                 const KorvaneServer::GameData::CellData* cell,
                                                                 KorvaneServer::UnitDirection direction,
                                                                 int32_t distance);

    // The number of mates a mission takes: 2, or 1 when it forces a mate.
    static int32_t GetMissionMatesCount(const KorvaneServer::GameData::MissionData& missionData);

    // Reward bundles (account/GameUtilsRewards.cpp). A bundle of a reward id
    // resolves the group; an unknown id throws from the table lookup.
    static CashAndCardsReward GetReward(int32_t rewardId, KorvaneServer::GameData::AccountData& account,
                                        bool resolveOnlyFixed);
    static CashAndCardsReward GetReward(const std::vector<KorvaneCommon::RewardData>& rewardData,
                                        KorvaneServer::GameData::AccountData& account);
    static CashAndCardsReward GetRewardFromItem(int32_t rewardItemId, KorvaneServer::GameData::AccountData& account);
    static CashAndCardsReward GetRewardsFromArray(const RewardItems& items,
                                                  KorvaneServer::GameData::AccountData& account);
    // The battle-pass points worth that many levels, counted from the start of the current level.
    static int32_t CountPointsForBattlePassLevelsIncrease(int32_t levels,
                                                          const KorvaneServer::GameData::AccountData& account);
    static CashAndCardsRewardOrdered GetOrderedReward(int32_t rewardId,
                                                      const KorvaneServer::GameData::AccountData& account,
                                                      const RewardOrderFunc& orderFunc, bool resolveReward);
    static CashAndCardsRewardOrdered GetPreviewOrderedReward(int32_t rewardId,
                                                             const KorvaneServer::GameData::AccountData& account,
                                                             const RewardOrderFunc& orderFunc);
    static CashAndCardsRewardOrdered ConvertArrayToOrderedReward(const RewardItems& items,
                                                                 const KorvaneServer::GameData::AccountData& account,
                                                                 bool resolveReward, const RewardOrderFunc& orderFunc);
    // The card an upgrade slot gives a unit: the card of cardId climbed
    // max(0, unitLevel - requiredLevel) / k levels up its chain (stopping at the
    // top), k = mateCardUpgradeCoeff below unit level mateCardUpgradeLevelCoeff,
    // else mateCardUpgradeCoeff2; a k of 0 or less climbs nothing. An absent card
    // id throws KeyNotFoundException.
    static const KorvaneServer::GameData::CardData& GetUpgradeCardForUnit(int32_t requiredLevel, int32_t unitLevel,
                                                                           int32_t cardId);

private:
    static int32_t TimeInMilisToDay(int64_t time);
};

// Draws from a source for the lifetime of a scope.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(korv::IRandomSource& source) : previous_(GameUtils::SetRandomSource(&source)) {}
    ~ScopedRandomSource() { GameUtils::SetRandomSource(previous_); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    korv::IRandomSource* previous_;
};
