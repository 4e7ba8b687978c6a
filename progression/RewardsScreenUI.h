#pragma once
// The overlay of received rewards: every item of the bundles as a reward cell,
// grouped by kind, with a title, an optional header effect and, when
// lootboxes came, a button to the lootbox screen. Screens that go on after
// it closes listen to it; a listener that leaves while the listeners are
// being told is removed once all of them have been told.

#include <cstdint>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "account/RewardData.h"
#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class RewardContainerUI;

class RewardsScreenUI : public korv::engine::Behaviour {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        // True once the overlay is filled and shown, false when it closes.
        virtual void OnRewardsScreenShow(bool show) = 0;
    };
    static void RegisterType();

    // The scene's overlay (registered by the lobby and the battle HUD), or none.
    static RewardsScreenUI* Instance();
    static void SetInstance(RewardsScreenUI* screen);

    // A title key that is empty means "label_promo_rewards_cash".
    void Show(const GameUtilsAccount::CashAndCardsReward& reward, const std::string& titleText, bool showHeaderFx);
    void Show(const std::vector<GameUtilsAccount::CashAndCardsReward>& rewards, const std::string& titleText,
              bool showHeaderFx);
    // Card, cash, lootbox and rune rows as one bundle, with the header effect.
    void Show(const std::vector<KorvaneServer::GameData::RewardItemData>& rewardsList, const std::string& titleText);
    // Only that cash; nothing without it.
    void Show(const std::vector<int32_t>* cashReward);
    void Close();
    void Subscribe(IListener* listener);
    void Unsubscribe(IListener* listener);

    bool IsShown() const;
    bool IsSubscribed(const IListener* listener) const;
    // Set when the overlay closed to go to the lootbox screen: the host screen skips its close callback.
    bool IgnoreRewardContanerScreenCallback = false;
    // The cells shown, in list order.
    std::vector<RewardContainerUI*> ShownCells() const;

    void Awake() override;

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _title;
    // The pool of cells; entry 0 is the template new cells copy.
    std::vector<korv::engine::Ref<RewardContainerUI>> containers;
    korv::engine::Ref<korv::engine::Button> _goToLootboxButton;
    korv::engine::Ref<korv::engine::GameObject> _headerFx;
    korv::engine::Ref<korv::engine::ScrollRect> scrollView;
    korv::engine::Ref<korv::engine::GameObject> gridContainer;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> hideWhenOpened;

    std::vector<RewardData> dataList;

private:
    void Prepare();
    void AddBundle(const GameUtilsAccount::CashAndCardsReward& reward);
    void AddCells(const std::vector<int32_t>& ids, KorvaneServer::GameData::RewardType type);
    void AddCell(int32_t value, int32_t amount, KorvaneServer::GameData::RewardType type);
    void SetupLootboxButton(const std::vector<int32_t>& lootboxes);
    void Finish(const std::string& titleText, bool showHeaderFx);
    void RestoreHidden();
    void OnShowCallback(bool show);
    void Purge();
    void OnGoToLootboxClick();

    std::vector<IListener*> _listeners;
    std::vector<IListener*> _unsubscribers;
    int _currentContainerIndex = 0;
    bool _isBusy = false;
    std::vector<bool> _oldState;
    int32_t _categoryToGo = -1;
};

}  // namespace KorvaneCommon::UI
