#pragma once
// The reward widgets the settings windows and the battle HUD show: the small
// row of a reward group's elements, each element, and the full rewards screen.
// The elements and the screen belong to the progression screens, which are
// not built yet: until then they keep what they were asked to show. The
// screen still tells its listeners when it opens and closes, so that the
// dialogs waiting for it go on.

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

// The full rewards screen; keeps every showing. Opening and closing it tell
// its listeners (open: true, closed: false).
class RewardsScreenUI : public korv::engine::Behaviour {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnRewardsScreenShow(bool show) = 0;
    };
    static void RegisterType();
    struct Showing {
        GameUtilsAccount::CashAndCardsReward reward;
        std::string title;
        bool headerEffect = false;
        // The reward items of a list showing.
        std::vector<KorvaneServer::GameData::RewardItemData> rewards;
    };

    // The scene's rewards screen (registered by the lobby and the battle HUD), or none.
    static RewardsScreenUI* Instance();
    static void SetInstance(RewardsScreenUI* screen);

    void Show(const GameUtilsAccount::CashAndCardsReward& reward, const std::string& title, bool headerEffect);
    void Show(const std::vector<KorvaneServer::GameData::RewardItemData>& rewards, const std::string& title);
    // Closes an open screen; a closed one stays closed and tells no one.
    void Close();
    bool IsShown() const { return _shown; }
    // A listener is listed once; one removed during a notice is not told.
    void Subscribe(IListener* listener);
    void Unsubscribe(IListener* listener);
    bool IsSubscribed(const IListener* listener) const;

    std::vector<Showing> showings;
    int closes = 0;

private:
    void Opened();
    void Notify(bool show);
    bool _shown = false;
    std::vector<IListener*> _listeners;
};

}  // namespace KorvaneCommon::UI
