#pragma once
// One slot of the hero path: its reward cell, lock, openable mark, claimed
// overlay and prices; a claimed slot lights the paths that leave it. A tap on
// an openable slot asks to open it, a hold shows the reward's details.

#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/HeroPathRows.h"

namespace korv::engine {
class Button;
class GameObject;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class HeroPathTopology;
class HoldButtonView;
class RewardContainerUI;

class HeroPathSlot : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void SetTopology(HeroPathTopology* topology);
    void ResetView();
    void SetData(const SlotData& slot);
    void SetReward(int32_t rewardId);
    void SetAvailable(bool available);
    void SetOpened(bool opened);
    void ToggleDisabled();
    void SetPrice();
    // The slot just opened: claimed when the tournament lists it, reachable in any case.
    void SetSlotOpened();
    void OnButtonClick();

    bool HasSlot() const { return _hasSlot; }
    const SlotData& Slot() const { return _slotData; }

    void Awake() override;
    void OnDestroy() override;

    // The indices of the paths that leave this slot.
    std::vector<int> Paths;

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _availableObject;
    korv::engine::Ref<korv::engine::GameObject> _disableObject;
    korv::engine::Ref<korv::engine::GameObject> _lockObject;
    korv::engine::Ref<korv::engine::GameObject> _pointsPrice;
    korv::engine::Ref<korv::engine::Text> _pointsLabel;
    korv::engine::Ref<korv::engine::GameObject> _keysPrice;
    korv::engine::Ref<korv::engine::Text> _keysLabel;
    korv::engine::Ref<RewardContainerUI> _rewardContainer;
    korv::engine::Ref<korv::engine::Button> _clickButton;
    korv::engine::Ref<HoldButtonView> _holdButtonView;
    float _holdDuration = 0.5f;

private:
    void UpdatePaths();

    korv::engine::Ref<HeroPathTopology> _topology;
    SlotData _slotData;
    bool _hasSlot = false;
    korv::ListenerId _clickListener;
    korv::ListenerId _holdListener;
};

}  // namespace KorvaneCommon::UI
