#pragma once
// The reward widgets the settings windows and the battle HUD show: the small
// row of a reward group's elements and each element. They belong to the
// progression screens, which are not built yet: until then they keep what
// they were asked to show. The full rewards screen is progression's own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/RewardsScreenUI.h"

namespace KorvaneCommon::UI {

// One reward element; keeps the rows it was given.
class RewardElement : public korv::engine::Behaviour {
public:
    using Rewards = std::vector<KorvaneServer::GameData::RewardItemData>;
    static void RegisterType();
    void SetRewards(const KorvaneServer::GameData::RewardsDB::Group& rows, int first, int count,
                    std::function<void()> onClick);
    // The rewards of an objective row.
    void SetRewards(const Rewards& rewards, bool isComplete, bool isReusable, const Rewards& precalcRewards);
    std::vector<KorvaneServer::GameData::RewardsDB::Group> shownRows;
    struct ObjectiveRewards {
        Rewards rewards;
        bool isComplete = false;
        bool isReusable = false;
        Rewards precalcRewards;
    };
    std::vector<ObjectiveRewards> objectiveRewards;
};

class SmallRewardsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();
    std::vector<korv::engine::Ref<RewardElement>> _rewardsUI;
    // Every element shows the rows of the reward group.
    void SetupRewards(int rewardId);
};

}  // namespace KorvaneCommon::UI
