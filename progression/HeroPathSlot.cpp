/*
 * Keeps one SlotData for the view, and its setters both update it and show or hide the scene
 * objects from it. SetData fills everything at once, while SetSlotOpened later refreshes the state
 * from the account's claimed list through the same setters. Paths has to be filled before either
 * runs, because opening is the step that lights the leaving paths. Clicks and holds arrive through
 * listeners held from Awake to OnDestroy.
 */
#include "progression/HeroPathSlot.h"

#include <algorithm>
#include <exception>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "data/economy/PersonalTournamentState.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPolyline.h"
#include "progression/HeroPathDialog.h"
#include "progression/HeroPathTopology.h"
#include "progression/RewardContainerUI.h"
#include "ui/HoldButtonView.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;

namespace {

void HeroPathSlotShow(engine::GameObject* object, bool shown) {
    if (object) UIUtils::SetActive(object, shown);
}

}  // namespace

void HeroPathSlot::RegisterType() {
    engine::ComponentTypes::Register<HeroPathSlot>("HeroPathSlot")
        .Field("_availableObject", &HeroPathSlot::_availableObject)
        .Field("_disableObject", &HeroPathSlot::_disableObject)
        .Field("_lockObject", &HeroPathSlot::_lockObject)
        .Field("_pointsPrice", &HeroPathSlot::_pointsPrice)
        .Field("_pointsLabel", &HeroPathSlot::_pointsLabel)
        .Field("_keysPrice", &HeroPathSlot::_keysPrice)
        .Field("_keysLabel", &HeroPathSlot::_keysLabel)
        .Field("_rewardContainer", &HeroPathSlot::_rewardContainer)
        .Field("_clickButton", &HeroPathSlot::_clickButton)
        .Field("_holdButtonView", &HeroPathSlot::_holdButtonView)
        .Field("_holdDuration", &HeroPathSlot::_holdDuration)
        .Field("_topology", &HeroPathSlot::_topology);
}

void HeroPathSlot::Awake() {
    HoldButtonView* hold = _holdButtonView.get();
    if (!hold) return;
    hold->SetHoldDuration(_holdDuration);
    // The listeners capture a Ref and test it on each call instead of using a bare this, so a late
    // event finds null and does nothing.
    const engine::Ref<HeroPathSlot> self(this);
    _clickListener = hold->OnButtonClick.Add([self] {
        if (HeroPathSlot* s = self.get()) s->OnButtonClick();
    });
    _holdListener = hold->OnButtonHolded.Add([self] {
        if (HeroPathSlot* s = self.get())
            if (RewardContainerUI* cell = s->_rewardContainer.get()) cell->ShowDetails();
    });
}

void HeroPathSlot::OnDestroy() {
    // The button may outlive this slot, so both listeners are taken off by the ids kept in Awake.
    if (HoldButtonView* hold = _holdButtonView.get()) {
        hold->OnButtonClick.Remove(_clickListener);
        hold->OnButtonHolded.Remove(_holdListener);
    }
}

void HeroPathSlot::SetTopology(HeroPathTopology* topology) { _topology = topology; }

// Clears the data only; the scene objects keep their look until the next setter call. Paths must
// go too, since its indices belong to the polylines of the previous build.
void HeroPathSlot::ResetView() {
    Paths.clear();
    _hasSlot = false;
    _slotData = SlotData();
}

// The data is stored first because the setters read each other's fields from _slotData: SetReward
// needs IsAvailable, and SetOpened needs IsAvailable already set.
void HeroPathSlot::SetData(const SlotData& slot) {
    _slotData = slot;
    _hasSlot = true;
    // A reward that cannot be set up is logged with its id and goes no further, so the slot still
    // gets its marks, overlay and prices.
    try {
        SetReward(slot.RewardId);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error("RID = " + std::to_string(slot.RewardId));
    }
    SetAvailable(slot.IsAvailable);
    SetOpened(slot.IsOpened);
    ToggleDisabled();
    SetPrice();
}

// Ids below 1 mean no reward: the cell is hidden and the lock stands in for it while the slot is
// available. With RewardId 0 and IsAvailable true the lock shows; with RewardId 5 the cell shows
// and the lock does not. SetAvailable applies the same lock condition, so change both together.
void HeroPathSlot::SetReward(int32_t rewardId) {
    RewardContainerUI* cell = _rewardContainer.get();
    if (rewardId < 1) {
        if (cell) HeroPathSlotShow(cell->gameObject(), false);
        HeroPathSlotShow(_lockObject.get(), _slotData.IsAvailable);
        return;
    }
    if (cell) {
        HeroPathSlotShow(cell->gameObject(), true);
        cell->SetupByRewardId(rewardId);
    }
    HeroPathSlotShow(_lockObject.get(), false);
}

void HeroPathSlot::SetAvailable(bool available) {
    if (!_hasSlot) {
        HeroPathSlotShow(_lockObject.get(), false);
        return;
    }
    _slotData.IsAvailable = available;
    HeroPathSlotShow(_lockObject.get(), available && _slotData.RewardId < 1);
}

void HeroPathSlot::SetOpened(bool opened) {
    if (!_hasSlot) {
        HeroPathSlotShow(_availableObject.get(), false);
        return;
    }
    _slotData.IsOpened = opened;
    // Being opened is not enough for the mark: a slot that is no longer available hides it.
    HeroPathSlotShow(_availableObject.get(), opened && _slotData.IsAvailable);
    UpdatePaths();
}

// Paths holds indices into the opened layer, so without a topology or that layer there is nothing
// to light.
void HeroPathSlot::UpdatePaths() {
    HeroPathTopology* topology = _topology.get();
    engine::UIPolyline* layer = topology ? topology->OpenedPaths.get() : nullptr;
    if (!layer) return;
    if (_slotData.IsClaimed()) {
        for (int index : Paths) layer->AddIndex(index);
        layer->SetVerticesDirty();
    } else {
        for (int index : Paths) layer->RemoveIndex(index);
    }
}

void HeroPathSlot::ToggleDisabled() {
    if (!_hasSlot) {
        HeroPathSlotShow(_disableObject.get(), false);
        return;
    }
    const bool claimed = _slotData.IsClaimed();
    HeroPathSlotShow(_disableObject.get(), claimed);
    // A claimed slot without a reward disappears entirely. Nothing in this class turns the object
    // back on; the generator does so when it reuses the view.
    if (claimed && _slotData.RewardId <= 0) gameObject()->SetActive(false);
}

void HeroPathSlot::SetPrice() {
    if (!_hasSlot) {
        HeroPathSlotShow(_pointsPrice.get(), false);
        HeroPathSlotShow(_keysPrice.get(), false);
        return;
    }
    if (_pointsLabel) _pointsLabel->SetText(std::to_string(_slotData.Points));
    // A zero price hides its object: Points 0 and Keys 2 leave only the key price visible.
    HeroPathSlotShow(_pointsPrice.get(), _slotData.Points > 0);
    if (_keysLabel) _keysLabel->SetText(std::to_string(_slotData.Keys));
    HeroPathSlotShow(_keysPrice.get(), _slotData.Keys > 0);
}

// Reads the first tournament's claimed list, so that list must already hold a new claim when this
// runs. With claimed ids 3 and 7, slot 7 becomes opened but not available, and slot 9 becomes
// opened and available.
void HeroPathSlot::SetSlotOpened() {
    const AccountData* account = SessionAccount::Get();
    if (!_hasSlot || !account || !account->PersonalTournaments() || account->PersonalTournaments()->empty()) return;
    const auto& claimed = account->PersonalTournaments()->front().ClaimedRewardSlots;
    _slotData.IsAvailable = std::find(claimed.begin(), claimed.end(), _slotData.DataId) == claimed.end();
    _slotData.IsOpened = true;
    SetAvailable(_slotData.IsAvailable);
    SetOpened(true);
    ToggleDisabled();
}

void HeroPathSlot::OnButtonClick() {
    if (!_hasSlot || !_slotData.IsOpenable()) return;
    if (korv::client::HeroPathDialog::IsExists()) korv::client::HeroPathDialog::Instance()->OpenSlotDialog(_slotData);
}

}  // namespace KorvaneCommon::UI
