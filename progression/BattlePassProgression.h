#pragma once
// The battle-pass screen's season track: the countdown to the season's end,
// the season and level labels, one item per level with its common and premium
// reward cells (claimable once the level is complete, premium locked without
// premium), the scroll to the first unclaimed level after the first claimed run,
// and the slider of the points inside the current level.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "ui/UIBases.h"

namespace korv::engine {
class Button;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon {
class BattlePassAccountData;
class BattlePassData;
}  // namespace KorvaneCommon

namespace KorvaneCommon::UI {

class BattlePassProgressionController;
class RewardContainerUI;
class UITimer;

// Shows a reward group's details: resolved for the account, in the reward
// details popup when the scene has one that takes it, else on the rewards
// screen titled "reward_localization".
void ShowBattlePassRewardDetails(int32_t rewardId);

// One reward cell of a level: the reward, its claim button, claimed and lock marks.
class BattlePassProgressReward : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<RewardContainerUI> _rewardContainer;
    korv::engine::Ref<korv::engine::Button> _claimButton;
    korv::engine::Ref<korv::engine::GameObject> _claimedObject;
    korv::engine::Ref<korv::engine::GameObject> _lockedObject;

    void Awake() override;
    void Setup(int32_t rewardId, bool isClaimed, bool canClaim, bool isLocked, std::function<void()> claimCallback);
    // Marks the cell claimed at once, then runs the callback.
    void OnClaimClick();
    int32_t RewardId() const { return _rewardId; }

private:
    std::function<void()> _claimCallback;
    int32_t _rewardId = -1;
    bool _claimBound = false;
};

// One level of the track: its number and its two reward cells.
class BattlePassProgressionItem : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Text> _numberLabel;
    korv::engine::Ref<BattlePassProgressReward> _commonReward;
    korv::engine::Ref<BattlePassProgressReward> _premiumReward;

    struct Cells {
        int32_t commonRewardId = -1, premiumRewardId = -1;
        bool disabled = true, premiumAvailable = false;
        bool commonClaimed = false, premiumClaimed = false;
    };
    void Setup(int32_t level, const Cells& cells);
    int32_t Level() const { return _level; }

private:
    // Sends the claim; a granted reward is shown and recorded on the account's record.
    void Claim(bool isPremium);
    int32_t _level = 0;
};

class AbstractBattlePassProgressionView : public AbstractUIView<BattlePassProgressionController> {
public:
    virtual void SetData(BattlePassAccountData& account, const BattlePassData& season) = 0;
};

class BattlePassProgressionController
    : public AbstractUIController<BattlePassProgressionController, AbstractBattlePassProgressionView> {
public:
    static void RegisterType();
    void SetData(BattlePassAccountData& account, const BattlePassData& season);
};

class BattlePassProgressionView : public AbstractBattlePassProgressionView {
public:
    static void RegisterType();
    korv::engine::Ref<UITimer> _timer;
    korv::engine::Ref<korv::engine::Text> _seasonLabel;
    korv::engine::Ref<korv::engine::Text> _currentLevelLabel;
    korv::engine::Ref<korv::engine::Text> _currentLevelProgressionLabel;
    korv::engine::Ref<korv::engine::RectTransform> _itemsContainer;
    korv::engine::TemplateRef<BattlePassProgressionItem> _progressionItemPrefab;
    korv::engine::Ref<korv::engine::ScrollRect> _progressionScroll;
    korv::engine::Ref<korv::engine::Slider> _currentLevelProgressionSlider;

    void SetData(BattlePassAccountData& account, const BattlePassData& season) override;
    const std::vector<korv::engine::Ref<BattlePassProgressionItem>>& Items() const { return _progressionItems; }
    // The item the track scrolls to: -1 places it at its start.
    static int32_t FirstUnopenedIndex(const BattlePassAccountData& account, int32_t itemCount);

private:
    void SetupItems(const BattlePassAccountData& account, const BattlePassData& season, int32_t count);
    void ScrollToFirstUnopenedReward(const BattlePassAccountData& account, int32_t count);
    void SetupSlider(const BattlePassAccountData& account);

    std::vector<korv::engine::Ref<BattlePassProgressionItem>> _progressionItems;
};

}  // namespace KorvaneCommon::UI
