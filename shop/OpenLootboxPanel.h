#pragma once
// The opening of a lootbox: the box's cell and its opening model with their
// own camera; the model's animation tells the panel (BoosterOpened, through
// the model's message sender) when the box has opened, and the rewards panel
// then reveals what the server rolled. The rewards panel reveals the rewards
// one at a time or all at once in a row, and offers the next box of the same
// kind at once, at the price of the next step.

#include <cstdint>
#include <optional>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shop/LootboxData.h"
#include "shop/LootboxRewardScroll.h"

namespace korv::engine {
class Button;
class GameObject;
class Transform;
}  // namespace korv::engine

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class LootboxCellUI;
class LootboxScreen;
class RewardContainerUI;
class ShowLootboxRewardsPanel;

class OpenLootboxPanel : public korv::engine::Behaviour {
public:
    using Reward = GameUtilsAccount::CashAndCardsReward;
    static void RegisterType();

    korv::engine::Ref<LootboxScreen> _lootboxScreen;
    korv::engine::Ref<LootboxCellUI> _lootboxCellTemplate;
    korv::engine::Ref<korv::engine::Transform> _lootboxParent;
    korv::engine::Ref<ShowLootboxRewardsPanel> _rewardsPanel;
    korv::engine::Ref<korv::engine::GameObject> _openCamera;
    korv::engine::Ref<korv::engine::Transform> _openModelParent;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _hideOnAnimationObjects;

    ShowLootboxRewardsPanel* RewardsPanel() const { return _rewardsPanel.get(); }
    LootboxCellUI* CurrentLootbox() const { return _currentLootbox.get(); }
    korv::engine::GameObject* CurrentOpenEffect() const { return _currentOpenEffect.get(); }
    bool IsOpenForFree() const { return _isOpenForFree; }

    // A cell and an opening model for the box; false without its row or its step-0 price.
    bool Init(int32_t lootboxId, bool isOpenForFree);
    void SetRewards(Reward rewards) { _rewards = std::move(rewards); }
    // Starts the opening of the current box (as the panel appears, and again for each next box).
    void RevealAfterShow();
    void OnOpenConfirmed(LootboxCellUI* cell);
    // The opening model's signal that the box has opened.
    void BoosterOpened();
    void ToggleObjectsToHide(bool show);
    void ToggleLootbox(bool show);
    void UpdatePriceAndCountersToNextStep();
    void OnInfoClick(LootboxCellUI* cell);
    void Hide();
    void OnEnable() override;

private:
    korv::engine::Ref<LootboxCellUI> _currentLootbox;
    korv::engine::Ref<korv::engine::GameObject> _currentOpenEffect;
    std::vector<bool> _hideObjPrevStates;
    bool _objectsHidden = false;
    Reward _rewards;
    bool _isOpenForFree = false;
};

class ShowLootboxRewardsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<RewardContainerUI> _rewardContainer;
    korv::engine::Ref<OpenLootboxPanel> _openLootboxPanel;
    korv::engine::Ref<korv::engine::Button> _continueButton;
    korv::engine::Ref<korv::engine::Button> _skipButton;
    korv::engine::Ref<korv::engine::GameObject> _nextLootboxPanel;
    korv::engine::Ref<LootboxCellUI> _nextLootboxCell;
    korv::engine::Ref<korv::engine::GameObject> _screenBackButton;
    korv::engine::Ref<LootboxRewardScroll> _rewardScroll;

    korv::engine::GameObject* ScreenBackButton() const { return _screenBackButton.get(); }
    const std::vector<LootboxRewardData>& RewardsData() const { return _rewardsData; }
    int CurrentRewardIndex() const { return _currentRewardIndex; }

    // The reward's entries in order: mates, cash slots 0 to 4, cards, boxes,
    // shards and runes, the last four counted by id.
    static std::vector<LootboxRewardData> EntriesOf(const GameUtilsAccount::CashAndCardsReward& rewards);
    // The entry the row centres on: count / 2, or count / 2 − 1 for an even count.
    static int CenterIndexOf(int count);

    void Awake() override;
    void Show(const GameUtilsAccount::CashAndCardsReward& rewards, int32_t lootboxId, int32_t step);
    void ShowNextReward();
    void OnSkipClick();
    void InitLootboxButton(int32_t lootboxId, int32_t step);
    void OnBuyClick(LootboxCellUI* cell);
    void SubmitInnerBuy(LootboxCellUI* cell, const std::vector<int32_t>& price);
    void OnClose();

private:
    korv::engine::Routine MoveToCenterScrollRoutine();
    void OnInnerBuyAnswer(int32_t step, std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);

    int _currentRewardIndex = -1;
    std::vector<LootboxRewardData> _rewardsData;
    bool _wired = false;
};

}  // namespace KorvaneCommon::UI
