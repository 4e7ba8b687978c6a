#pragma once
// The reward widgets the settings windows show: the small row of a reward
// group's elements, each element, and the full rewards screen. The elements
// and the screen belong to the progression screens, which are not built yet:
// until then they keep what they were asked to show.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace KorvaneCommon::UI {

// One reward element; keeps the rows it was given.
class RewardElement : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void SetRewards(const KorvaneServer::GameData::RewardsDB::Group& rows, int first, int count,
                    std::function<void()> onClick);
    std::vector<KorvaneServer::GameData::RewardsDB::Group> shownRows;
};

class SmallRewardsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();
    std::vector<korv::engine::Ref<RewardElement>> _rewardsUI;
    // Every element shows the rows of the reward group.
    void SetupRewards(int rewardId);
};

// The full rewards screen; keeps every showing.
class RewardsScreenUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    struct Showing {
        GameUtilsAccount::CashAndCardsReward reward;
        std::string title;
        bool headerEffect = false;
    };
    void Show(const GameUtilsAccount::CashAndCardsReward& reward, const std::string& title, bool headerEffect);
    void Close();
    std::vector<Showing> showings;
    int closes = 0;
};

}  // namespace KorvaneCommon::UI
