#pragma once
// The rewards of each battle-pass level, for the ordinary and the premium pass.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class BattlePassRewardsData : public AbstractData {
public:
    bool isEnabled = false;
    int32_t battlePassLevel = 0;
    // A reward of the premium pass (else of the ordinary pass).
    bool isPremium = false;
    // Reward group.
    int32_t rewardId = 0;
    // Listed by GetForcedRewardsForLevel.
    bool isForced = false;

    KORV_SERIALIZABLE(BattlePassRewardsData)
};

class BattlePassRewardsDB : public AbstractDB<BattlePassRewardsDB, BattlePassRewardsData> {
public:
    static constexpr std::string_view CLASS_NAME = "BattlePassRewardsDB";

    std::string GetTableName() override { return "battle_pass_rewards"; }
    int32_t GetVersion() override { return 1; }

    // Reward-group ids, in table order, of the enabled rows of that level and
    // pass whose reward id is above 0.
    std::vector<int32_t> GetRewardsForLevel(int32_t level, bool isPremium);
    // The same selection restricted to the forced rows, by row id descending.
    std::vector<int32_t> GetForcedRewardsForLevel(int32_t level, bool isPremium);

private:
    std::vector<const BattlePassRewardsData*> Select(int32_t level, bool isPremium);
};

}  // namespace KorvaneServer::GameData
