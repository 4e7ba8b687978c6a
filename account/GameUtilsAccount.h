#pragma once
// The part of the game's shared helpers (GameUtils) that reads or changes the
// account: tutorial progress, hero levels, reward bundles. The parts below it
// are core/GameUtilsCore.h (clocks, days, the shared random-number generator,
// MD5 digests, arrays, clamping) and data/tables/GameUtilsTables.h (what reads
// the design tables); the board's grid helpers sit above it in
// rules/board/GameUtils.h, whose GameUtils holds them all, so that
// GameUtils::Random(6) and GameUtils::GetReward(...) read alike. The account
// layer calls this part by its own name.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "data/tables/GameUtilsTables.h"
#include "data/tables/UpgradeData.h"

namespace KorvaneServer::GameData {
class AccountData;
class RewardItemData;
}  // namespace KorvaneServer::GameData
namespace KorvaneCommon {
class RewardData;
}

class GameUtilsAccount : public GameUtilsTables {
public:
    // Reward bundles (account/CashAndCardsReward.h); built by the reward helpers below.
    class CashAndCardsReward;
    class CashAndCardsRewardOrdered;
    // Maps an ordered entry to its sort key.
    using RewardOrderFunc = std::function<int32_t(const KorvaneCommon::RewardData&)>;
    using RewardItems = std::vector<KorvaneServer::GameData::RewardItemData>;

    static constexpr int32_t BYTES_PER_TUTORIAL = 3;
    static inline const std::vector<int32_t> CHALLENGES_TO_SHOW_IN_REWARDS = {1164, 1165, 1166};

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
};
