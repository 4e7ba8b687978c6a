#pragma once
// Reward groups: the rows of "rewards_view" that share a group id and a group
// name make up one prize (of a mission, lootbox, shop item, offer, pass level,
// task, piggybank or tournament place). The rows only describe the prize;
// drawing and granting it are account rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/RewardType.h"

namespace KorvaneServer::GameData {

// One row of a reward group.
class RewardItemData : public AbstractData {
public:
    // Name of the reward group (mission scripts name rewards by it).
    std::string questId;
    // Id of the reward group.
    int32_t rewardId = 0;
    RewardType type = RewardType::RandomCard;
    // Amount or referenced id, by type.
    int32_t value = 0;
    // Upper bound of a range or a count, by type; -1 when not used, -2 for a cash
    // range already drawn.
    int32_t valueMax = -1;
    // Weight in the group's draw; -1 for a row always granted, -2 for the drawn
    // result of a draw.
    int32_t probabilityWeight = -1;

    RewardItemData Clone() const { return *this; }

    bool IsCard() const { return type == RewardType::RandomCard || type == RewardType::SpecificCard; }
    bool IsCash() const { return GetCashIndex() >= 0; }
    bool IsCredits() const { return type == RewardType::Credits; }
    bool IsParts() const { return type == RewardType::Parts; }
    bool IsEnergy() const { return type == RewardType::ReviveRunes; }
    bool IsCraftRunes() const { return type == RewardType::CraftRunes; }
    bool IsGold() const { return type == RewardType::Boosters; }
    bool IsCraftGroup() const { return type == RewardType::CraftGroup; }
    bool IsChallengeCompleted() const { return type == RewardType::ChallengeCompleted; }
    bool IsMate() const { return type == RewardType::Mate; }
    bool IsReward() const { return type == RewardType::Reward; }
    bool IsAltReward() const { return type == RewardType::AlternateReward; }
    bool IsPvpWinsCounter() const { return type == RewardType::PvpWinsCounter; }
    bool IsSkullsX2() const { return type == RewardType::SkullsX2; }
    bool IsSkulls() const { return type == RewardType::Skulls; }
    bool IsCounter() const { return IsPvpWinsCounter() || IsSkullsX2() || IsSkulls(); }
    bool IsSaveCard() const { return type == RewardType::SaveCard; }
    bool IsDoubleCard() const { return type == RewardType::DoubleCard; }
    bool IsLootbox() const { return type == RewardType::Lootbox; }
    bool IsRunes() const { return type == RewardType::Runes; }
    bool IsShards() const { return type == RewardType::Shard; }
    bool IsArmor() const { return type == RewardType::Armor; }
    bool IsSecondReward() const { return type == RewardType::SecondReward; }
    bool IsBattlePassPoints() const { return type == RewardType::BattlePassPoints; }
    bool IsBattlePassLevels() const { return type == RewardType::BattlePassLevels; }
    bool IsBattlePassPremium() const { return type == RewardType::BattlePassPremium; }
    bool IsTempBoost() const { return type == RewardType::BattlePassTempBoost; }
    bool IsPremiumBattlePassAdditionalReward() const { return type == RewardType::PremiumBattlePassReward; }
    bool IsPersonalTournamentKeys() const { return type == RewardType::PersonalTournamentKeys; }
    bool IsPersonalTournamentPoints() const { return type == RewardType::PersonalTournamentPoints; }

    // The cash slot of a cash kind (0 credits ... 4 gold), otherwise -1.
    int32_t GetCashIndex() const;
    // A credits, parts or gold row whose valueMax (0 or more) is at least value.
    bool IsCashFromRange() const;
    bool IsHaveProbabity() const { return probabilityWeight >= 0; }
    int32_t GetProbabilityWeight() const { return probabilityWeight; }
    bool IsPrecalculatedRandom() const { return probabilityWeight == -2; }

    // The card marked for saving on the account, when this SaveCard row may save
    // it; every refusal throws korv::Exception with its reason.
    template <class Account>
    int32_t GetCardToSave(const Account& account) const {
        return CardToSave(account.saveCard);
    }
    // The last crafted card of the account, when this DoubleCard row may double
    // it; every refusal throws korv::Exception with its reason.
    template <class Account>
    int32_t GetCardToDouble(const Account& account) const {
        return CardToDouble(account.lastCraftedCard);
    }

    KORV_SERIALIZABLE(RewardItemData)

private:
    // The two above on the account's fields they read.
    int32_t CardToSave(const std::vector<int32_t>& saveCard) const;
    int32_t CardToDouble(const std::vector<int32_t>& lastCraftedCard) const;
};

class RewardsDB : public AbstractDB<RewardsDB, RewardItemData> {
public:
    static constexpr std::string_view CLASS_NAME = "RewardsDB";
    using Group = std::vector<const RewardItemData*>;

    std::string GetTableName() override { return "rewards_view"; }
    int32_t GetVersion() override { return 1; }

    // The group of that name, else the group whose id the name spells. A name
    // that is not a decimal int32 throws FormatException; a number that is no
    // group is logged and throws KeyNotFoundException.
    static Group GetRewards(const std::string& rewardName);
    // The rows of GetRewards(rewardName) of one type, in group order.
    static Group GetRewardsByType(const std::string& rewardName, RewardType type);
    // The group's rows; an id without rows throws KeyNotFoundException.
    static Group GetRewards(int32_t rewardId);
    // The group's rows, or an empty list.
    static Group TryGetRewards(int32_t rewardId);
    static bool IsRewardExists(int32_t rewardId);
    // A new map from group id to the table's own group lists, which stay valid
    // until the table is cleared or loaded again.
    static korv::Dictionary<int32_t, const Group*> GetAllRewards();

protected:
    void ItemAdded(RewardItemData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<std::string, Group> _rewardsByName;
    static inline korv::Dictionary<int32_t, Group> _rewardsById;
};

}  // namespace KorvaneServer::GameData
