/*
 * Shows a unit's equipment either in the normal places or in one big place that replaces them.
 * UpdateEquip picks the layout from the equipped cards and records it in _isBigSlotUsed, which
 * LockSlots reads later to choose the widgets it enables. EquipBigSlot and HideBigSlot only switch
 * the widgets and leave that flag to their caller.
 */
#include "hud/EquipSlotsPanel.h"

#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "hud/EquipSlot.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void EquipSlotsPanel::RegisterType() {
    engine::ComponentTypes::Register<EquipSlotsPanel>("EquipSlotsPanel")
        .Field("_normalSlots", &EquipSlotsPanel::_normalSlots)
        .Field("_bigSlot", &EquipSlotsPanel::_bigSlot)
        .Field("_mustBeHidden", &EquipSlotsPanel::_mustBeHidden)
        .Field("_canvasGroup", &EquipSlotsPanel::_canvasGroup);
}

void EquipSlotsPanel::UpdateEquip(::Unit* unit) {
    // A unit whose rules unit is gone has no equipment to show either.
    if (!unit || !unit->GetServerUnit()) {
        gameObject()->SetActive(false);
        return;
    }
    _isBigSlotUsed = false;
    // While _mustBeHidden is set the panel's active state is left alone, but the places below are
    // still filled.
    if (!_mustBeHidden) gameObject()->SetActive(true);
    const auto& equipment = unit->GetEquipment();
    for (const Ref<EquipSlot>& place : _normalSlots) {
        if (!place) continue;
        const int32_t index = place->Index();
        if (index < 0 || index >= static_cast<int32_t>(equipment.size())) continue;
        const EquipmentSlot& slot = equipment[static_cast<size_t>(index)];
        // One two-handed card decides the whole layout. With it at index 0, the place for index 1
        // is skipped because the flag is already set; with it at index 1, place 0 is filled first
        // and then hidden by EquipBigSlot.
        if (slot.card && slot.card->handType == CardData::HandType::TwoHanded) {
            EquipBigSlot(slot.card, &slot, index);
            _isBigSlotUsed = true;
        } else if (!_isBigSlotUsed) {
            place->SetSlotData(slot.card, &slot);
        }
    }
    if (!_isBigSlotUsed) HideBigSlot();
}

void EquipSlotsPanel::SetHighlight(int32_t index, bool isActive) {
    for (const Ref<EquipSlot>& place : _normalSlots)
        if (place && place->Index() == index) place->SetHighlight(isActive);
    if (_bigSlot && _bigSlot->Index() == index) _bigSlot->SetHighlight(isActive);
}

void EquipSlotsPanel::LockSlots(bool isLock) {
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->interactable = !isLock;
    // Only the layout on show is switched; the hidden one keeps its earlier enabled state.
    if (!_isBigSlotUsed) {
        for (const Ref<EquipSlot>& place : _normalSlots)
            if (place) place->SetEnabled(!isLock);
    } else if (_bigSlot) {
        _bigSlot->SetEnabled(!isLock);
    }
}

void EquipSlotsPanel::HideBigSlot() {
    if (_bigSlot) _bigSlot->gameObject()->SetActive(false);
    for (const Ref<EquipSlot>& place : _normalSlots)
        if (place) place->gameObject()->SetActive(true);
}

void EquipSlotsPanel::EquipBigSlot(const CardData* cardData, const EquipmentSlot* slot, int32_t index) {
    if (_bigSlot) {
        _bigSlot->gameObject()->SetActive(true);
        _bigSlot->SetSlotData(cardData, slot);
        // The big place takes over the index of the card's own slot, so SetHighlight finds it by
        // the same number.
        _bigSlot->SetIndex(index);
    }
    for (const Ref<EquipSlot>& place : _normalSlots)
        if (place) place->gameObject()->SetActive(false);
}

}  // namespace KorvaneCommon::UI
