#pragma once
// The popup that explains one reward: a big card with its info panel, or one
// enlarged reward cell. The popup object stays in the scene; its view is what
// shows and hides.

#include <cstdint>
#include <functional>

#include "account/CashAndCardsReward.h"
#include "data/tables/RewardType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class GameObject;
}

namespace KorvaneCommon::UI {

class CardUI;
class RewardContainerUI;
class UnitRewardScreenUI;

class RewardDetailsView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void ShowCardDetails(int32_t cardId);
    // False unless the bundle is one visible item.
    bool ShowRewardDetails(const GameUtilsAccount::CashAndCardsReward& reward, int32_t count,
                           std::function<void()> closeCallback);
    bool ShowRewardDetails(KorvaneServer::GameData::RewardType rewardType, int32_t rewardValue, int32_t count,
                           std::function<void()> closeCallback);
    // The bundle of the reward group for the signed-in account; false for no group.
    bool ShowRewardDetails(int32_t rewardId);
    void HideBigCardPanel();

    korv::engine::Ref<RewardContainerUI> _rewardContainer;
    korv::engine::Ref<korv::engine::GameObject> _cardPanel;
    korv::engine::Ref<CardUI> _bigCard;
    korv::engine::Ref<UnitRewardScreenUI> _unitRewardScreen;

private:
    // Closes the unit presentation, when it is up, without its end callback.
    void HideUnitScreen();
};

class RewardDetailsUI : public SceneSingleton<RewardDetailsUI> {
public:
    static constexpr const char* SINGLETON_NAME = "RewardDetailsUI";
    static void RegisterType();

    void ShowCardDetails(int32_t cardId);
    // Shown when the reward could be explained, hidden when not (callers then use the rewards screen).
    bool ShowRewardDetails(const GameUtilsAccount::CashAndCardsReward& reward);
    bool ShowRewardDetails(KorvaneServer::GameData::RewardType rewardType, int32_t rewardValue);
    void HideBigCardPanel();
    void Hide();
    bool IsShown() const;

    korv::engine::Ref<RewardDetailsView> _view;

private:
    void SetShown(bool shown);
};

}  // namespace KorvaneCommon::UI
