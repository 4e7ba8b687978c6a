/*
 * Draws one equipment slot of a unit and passes its clicks on. UpdateEquip reads the slot's card,
 * picks the normal or the big look and fills in picture, ammunition, dimmer and highlight. The
 * chosen look is kept in _currentSlot, which SetEnabled and SetHighlight then work on, so a look
 * must be chosen before they can change any visuals. Slots are linked through neighborSlot: one
 * hides while its neighbour shows the big look.
 */
#include "legacy/widgets/EquipSlotUI.h"

#include "battle/units/Unit.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/WeaponsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/widgets/CardUI.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;

namespace korv::engine {
// Lets the two EquipSlotVisual fields be registered like plain ones. The specialisation must stand
// before RegisterType, which makes use of it, and a new reference in the struct needs its own
// entry in the list.
template <>
struct FieldCodec<::EquipSlotUI::EquipSlotVisual> : RecordCodec<::EquipSlotUI::EquipSlotVisual> {
    using V = ::EquipSlotUI::EquipSlotVisual;
    static const RecordMembers<V>& Members() {
        static const RecordMembers<V> members = {
            Member("root", &V::root),           Member("icon", &V::icon),
            Member("iconBack", &V::iconBack),   Member("normalBorder", &V::normalBorder),
            Member("highlightedBorder", &V::highlightedBorder), Member("dimmer", &V::dimmer),
            Member("ammoPanel", &V::ammoPanel), Member("ammoLabel", &V::ammoLabel),
            Member("ammoType", &V::ammoType),   Member("rageFire", &V::rageFire)};
        return members;
    }
};
}  // namespace korv::engine

namespace {

void Show(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

// For component references: switches the whole object the widget sits on, not just the widget.
template <class W>
void Show(const engine::Ref<W>& widget, bool visible) {
    if (widget) widget->gameObject()->SetActive(visible);
}

}  // namespace

void EquipSlotUI::RegisterType() {
    using E = EquipSlotUI;
    engine::ComponentTypes::Register<E>("OldToolkit.EquipSlotUI")
        .Field("index", &E::index)
        .Field("normalSlot", &E::normalSlot)
        .Field("bigSlot", &E::bigSlot)
        .Field("neighborSlot", &E::neighborSlot)
        .Field("ammoTypePrefix", &E::ammoTypePrefix)
        .Field("hand", &E::hand)
        .Message("OnSlotClick", &E::OnSlotClick);
}

// The base SetEnabled is named explicitly because this class has its own, which switches the
// button and the dimmer instead of the component.
void EquipSlotUI::Awake() {
    // No per-frame work.
    Behaviour::SetEnabled(false);
    _messager = GetComponent<engine::UIButtonMessage>();
    SetCurrentEquipSlotVisual(nullptr);
}

// Points _currentSlot at one of the two member looks and shows only that root. No card counts as
// the normal look.
void EquipSlotUI::SetCurrentEquipSlotVisual(const CardData* card) {
    const bool big = card && card->handType == CardData::HandType::TwoHanded;
    _currentSlot = big ? &bigSlot : &normalSlot;
    Show(bigSlot.root.get(), big);
    Show(normalSlot.root.get(), !big);
}

void EquipSlotUI::UpdateEquip(Unit* unit) {
    const EquipSlotUI* neighbour = neighborSlot.get();
    // Reads what the neighbour's last update left behind, so the neighbour has to be updated
    // before this slot for the two to agree.
    const bool covered = neighbour && neighbour->bigSlot.root && neighbour->bigSlot.root->activeSelf();
    if (!unit || covered) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    auto& equipment = unit->GetEquipment();
    // A bad index is logged and then handled as an empty slot; the signed test comes first because
    // a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= equipment.size())
        Log::Error("EquipSlotUI '" + gameObject()->Path() + "': " + std::to_string(index) + " is no equipment slot");
    const auto* slot = index >= 0 && static_cast<size_t>(index) < equipment.size() ? &equipment[static_cast<size_t>(index)] : nullptr;
    const CardData* card = slot ? slot->card : nullptr;
    SetCurrentEquipSlotVisual(card);
    EquipSlotVisual& look = *_currentSlot;
    if (!card || card->imageName.empty()) {
        CardUI::ClearCardImage(look.icon.get());
        Show(look.icon, false);
        Show(look.iconBack, false);
        // A card without a picture goes on to the ammunition and stays clickable; only a slot with
        // no card ends here, dimmed and with its click off.
        if (!card) {
            Show(look.ammoPanel.get(), false);
            SetEnabled(false);
            SetHighlight(false);
            return;
        }
    } else {
        Show(look.icon, true);
        CardUI::SetupCardImage(look.icon.get(), card, nullptr, nullptr);
    }
    if (card->ammoCapacity > 0) {
        Show(look.ammoPanel.get(), true);
        // The card's ammoCapacity decides whether the panel shows, the slot's own count is what it
        // displays: 12 gives the sprite name "12".
        if (look.ammoLabel) look.ammoLabel->spriteName = std::to_string(slot->ammoCapacity);
        const int32_t ammoType = card->weapon ? card->weapon->ammoType : 0;
        if (look.ammoType) {
            if (ammoType != 0) look.ammoType->spriteName = ammoTypePrefix + std::to_string(ammoType);
            Show(look.ammoType, ammoType != 0);
        }
    } else {
        Show(look.ammoPanel.get(), false);
    }
    SetEnabled(true);
    // Must follow SetEnabled(true), which hides the dimmer. An active item out of ammunition looks
    // dimmed, yet its button stays on.
    if (card->IsActiveEquip() && !slot->HasAmmo()) Show(look.dimmer.get(), true);
    SetHighlight(false);
}

void EquipSlotUI::SetEnabled(bool on) {
    if (_messager) _messager->SetEnabled(on);
    if (_currentSlot) Show(_currentSlot->dimmer.get(), !on);
}

// Turning the highlight on also enables the slot and so removes the dimmer; turning it off leaves
// both alone. UpdateEquip ends with the highlight off, so a highlight has to be set again after
// it.
void EquipSlotUI::SetHighlight(bool on) {
    if (!_currentSlot) return;
    Show(_currentSlot->normalBorder.get(), !on);
    Show(_currentSlot->highlightedBorder.get(), on);
    UIUtils::PlayTweens(_currentSlot->highlightedBorder.get(), true, true, false);
    if (on) SetEnabled(true);
}

// One-handed cards light the slot of the matching hand and put out the other. Pair-handed cards
// light neither, any other hand type lights the slot whichever hand it has. A null card changes
// nothing.
void EquipSlotUI::SetHighlight(const CardData* card) {
    if (!card) return;
    switch (card->handType) {
        case CardData::HandType::LeftHanded: SetHighlight(hand == EquipSlotHand::Left); break;
        case CardData::HandType::RightHanded: SetHighlight(hand == EquipSlotHand::Right); break;
        case CardData::HandType::PairHanded: SetHighlight(false); break;
        default: SetHighlight(true); break;
    }
}

void EquipSlotUI::SetCancelEnabled(bool) { Log::Warning("Depricated"); }

// Sets both looks, so the fire stays right when the slot later changes between them.
void EquipSlotUI::SetRageFireVisible(bool visible) {
    UIUtils::SetActive(normalSlot.rageFire.get(), visible);
    UIUtils::SetActive(bigSlot.rageFire.get(), visible);
}

void EquipSlotUI::OnSlotClick() {
    if (_messager && _messager->enabled()) _messager->OnClick();
}
