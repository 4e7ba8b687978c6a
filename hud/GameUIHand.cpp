// GameUI: the refresh of the unit panel, the hand taps and the big card.
#include <algorithm>

#include "battle/units/Unit.h"
#include "engine/GameObject.h"
#include "hud/BigCardContainer.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "engine/ui/Selectable.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/GhostCardController.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "hud/UnitUIController.h"
#include "rules/units/ServerUnit.h"
#include "ui/UIUtils.h"

namespace korv::client {

using namespace KorvaneCommon::UI;

// Turns a tap on a hand card into a selection and shows that card large, with the actions it
// allows at the moment. The selection lives in two indices, _cardIndex for the hand and
// _equipmentSlotIndex for equipment, where -1 means none. OnCardClick first gives the tap to the
// drop or reload mode if one is on; otherwise it moves the selection and calls SetBigCardVisible.
// That method finds its card through SelectedCard, so the indices have to be set before it is
// called. ResetUnitUI redraws the panel from the unit's state and leaves nothing selected.
SmallCardContainer* GameUI::SlotAt(int index) const {
    const auto& slots = GetCardsUI();
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(index)].get();
}

// Matches by pointer and gives -1 for a container that is not in the list, the same value that
// stands for no selection.
int GameUI::SlotIndexOf(const SmallCardContainer* slot) const {
    const auto& slots = GetCardsUI();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].get() == slot) return static_cast<int>(i);
    return -1;
}

// The hand index wins: equipment is looked at only when _cardIndex is exactly -1. With _cardIndex
// 2 and _equipmentSlotIndex 0 the result is hand card 2.
const GameUI::CardData* GameUI::SelectedCard() const {
    ::Unit* unit = _unit.get();
    if (!unit) return nullptr;
    if (_cardIndex != -1) return unit->GetCardFromHand(_cardIndex);
    auto& equipment = unit->GetEquipment();
    if (_equipmentSlotIndex < 0 || _equipmentSlotIndex >= static_cast<int>(equipment.size())) return nullptr;
    return equipment[static_cast<size_t>(_equipmentSlotIndex)].card;
}

void GameUI::ShowSelectedSlot() {
    if (SmallCardContainer* slot = SlotAt(_cardIndex)) slot->Show(nullptr);
}

// For a missing or dead unit this returns before the indices are cleared, so both the panel and
// the selection stay as they are.
void GameUI::ResetUnitUI() {
    ::Unit* unit = _unit.get();
    if (!unit || unit->IsDead()) return;
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    // Both indices are cleared, because with _cardIndex alone at -1 SelectedCard would fall
    // through to the equipment slot chosen earlier.
    _cardIndex = -1;
    _equipmentSlotIndex = -1;
    const std::vector<const CardData*> hand = unit->GetHand();
    const auto& slots = GetCardsUI();
    // Cards take the slots in index order: with 3 cards and 5 slots, slots 0 to 2 show cards while
    // 3 and 4 are disabled and hidden. A card beyond the last slot is not shown.
    for (size_t i = 0; i < slots.size(); ++i) {
        SmallCardContainer* slot = slots[i].get();
        if (!slot) continue;
        if (i < hand.size()) {
            slot->SetEnabled(true);
            slot->SetVisible(true);
            if (CardUI* card = slot->Card()) {
                card->SetCard(hand[i], false, true);
                card->SetActivate(true, nullptr);
                card->SetDimmed(false);
                card->SetRageFireVisible(CardNeedRageFire(hand[i], false, -1));
            }
        } else {
            slot->SetEnabled(false);
            slot->SetVisible(false);
        }
    }
    if (EquipSlotsPanel* equip = panel ? panel->EquipSlotsPanel() : nullptr) {
        // The equipment is refreshed first, since the rage test below reads the card that each
        // place holds now.
        equip->UpdateEquip(unit);
        for (const auto& place : equip->NormalSlots())
            if (place && place->gameObject()->activeInHierarchy())
                place->SetRageFireVisible(CardNeedRageFire(place->CurrentCardData(), true, place->Index()));
        if (EquipSlot* big = equip->BigSlot(); big && big->gameObject()->activeInHierarchy())
            big->SetRageFireVisible(CardNeedRageFire(big->CurrentCardData(), true, big->Index()));
    }
    if (EndTurnPanel* endTurn = panel ? panel->EndTurnPanel() : nullptr) {
        endTurn->SetActionsLeft(unit->GetActionsLeft(), unit->GetActionsCount());
        endTurn->ToggleActionsLeft(unit->GetActionsLeft() > 0);
        endTurn->ToggleDropCardsButton();
        endTurn->ToggleSkipTurnHint();
    }
    if (TargetsPanel* targets = panel ? panel->TargetsPanel() : nullptr) targets->SetTargets(nullptr);
    SetRageProgressVisible(true);
    SetCurrentUseCardVisible(false, UseMove);
    if (CardsPanel* cards = panel ? panel->CardsPanel() : nullptr) cards->ToggleHint(true);
}

// Needs full rage and a card with damage in both cases. A hand card must also be usable, while an
// equipped one may instead be active equipment whose slot has ammo. The slot index counts only
// when equipped is true, which is why the hand passes -1.
bool GameUI::CardNeedRageFire(const CardData* card, bool equipped, int equipSlotIndex) const {
    ::Unit* unit = _unit.get();
    if (!card || !unit) return false;
    bool hasAmmo = false;
    if (equipped) {
        auto& equipment = unit->GetEquipment();
        if (equipSlotIndex >= 0 && equipSlotIndex < static_cast<int>(equipment.size()))
            hasAmmo = equipment[static_cast<size_t>(equipSlotIndex)].HasAmmo();
    }
    return unit->IsRageFull() && card->HasDamage() && (card->IsUse() || (equipped && card->IsActiveEquip() && hasAmmo));
}

void GameUI::OnCardClick(SmallCardContainer* cardButton) {
    if (_isDropCardsState) {
        if (NeedCancelLogic()) OnCancelLogicClick();
        OnDropModeCardClick(SlotIndexOf(cardButton));
        return;
    }
    if (_isReloadWithEquipButtonState) {
        if (NeedCancelLogic()) OnCancelLogicClick();
        OnReloadWithEquipCardClick(SlotIndexOf(cardButton));
        return;
    }
    if (NeedCancelLogic()) OnCancelLogicClick();
    // Read after the cancel above, so a selection that the cancel has cleared is not mistaken for
    // a second tap on the same card.
    const int previous = _cardIndex;
    _cardIndex = SlotIndexOf(cardButton);
    _equipmentSlotIndex = -1;
    if (_cardIndex < 0) return;
    // Tapping the selected card again closes it: with card 2 selected, another tap on card 2 goes
    // to the cancel handler instead of opening it anew.
    if (previous == _cardIndex) {
        OnCancelCardClick();
        return;
    }
    cardButton->Hide(nullptr);
    if (SmallCardContainer* before = SlotAt(previous)) before->Show(nullptr);
    // The instant hide resets the card's image and animation, so switching from one card to
    // another starts from the same state as a first opening.
    SetBigCardVisible(false, false);
    SetBigCardVisible(true, true);
    SubscribeBack(_backCancelCard);
}

// Shows the big card in exchange for the end turn button and sets the input lock to the same value
// as visible, even when there is no panel. The part after the early return chooses the card's
// actions and runs only when showing.
void GameUI::SetBigCardVisible(bool visible, bool withAnim) {
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    BigCardContainer* big = panel ? panel->BigCardContainer() : nullptr;
    EndTurnPanel* endTurn = panel ? panel->EndTurnPanel() : nullptr;
    CardsPanel* cards = panel ? panel->CardsPanel() : nullptr;
    ::Unit* unit = _unit.get();
    _isInputLocked = visible;
    if (big) {
        UIUtils::SetActive(big->BackgroundDimmer(), visible);
        big->Toggle(visible);
        if (CardUI* card = big->Card()) {
            card->ResetRotation(withAnim && !visible);
            card->SetDescriptionHintsVisible(visible);
        }
    }
    if (endTurn) UIUtils::SetActive(endTurn->gameObject(), !visible);
    if (withAnim) {
        if (visible && big && big->Card()) big->Card()->SetActivate(true, nullptr);
        if (cards) {
            if (visible)
                UIUtils::SetActive(cards->_hint.get(), false);
            else
                cards->ToggleHint(true);
        }
    } else if (big) {
        // This switches the container off whatever visible says, so a call without animation is
        // for hiding and a show has to pass withAnim as true.
        big->gameObject()->SetActive(false);
        if (big->Card()) big->Card()->ResetCardAnimation();
    }
    if (!visible) {
        SetDropCardsButtonVisible(!_currentCardIsVisible && unit && unit->CanDropCards());
        if (big && big->Card()) big->Card()->HideCardImage();
        return;
    }
    SetDropCardsButtonVisible(false);
    const CardData* card = SelectedCard();
    if (!big || !unit) return;
    if (big->Card()) big->Card()->SetCard(card, true, true);
    if (!card) return;
    const bool actions = unit->GetActionsLeft() > 0;
    // An action stays an empty function unless its condition below holds, and Init receives all
    // four either way.
    BigCardContainer::Action use, equip, move, reload;
    bool noAmmo = false;
    if (_cardIndex != -1) {
        if (actions && card->IsUse()) use = [this] { OnUseClick(); };
        if (actions && card->IsEquip()) equip = [this] { OnEquipClick(); };
        bool canReload = false;
        const int slots = static_cast<int>(unit->GetEquipment().size());
        // One slot that can take the card is enough, so the loop stops at the first; OnReloadClick
        // later tests each slot by itself.
        for (int i = 0; i < slots && !canReload; ++i) canReload = unit->CanReload(card, i);
        if (actions && canReload) reload = [this] { OnReloadClick(); };
        if (actions && card->CanBeUsedAsMove()) move = [this] { OnMoveClick(); };
    } else {
        auto& equipment = unit->GetEquipment();
        const int s = _equipmentSlotIndex;
        const bool hasAmmo = s >= 0 && s < static_cast<int>(equipment.size()) && equipment[static_cast<size_t>(s)].HasAmmo();
        // Lack of actions comes before lack of ammo: with 0 actions and an empty weapon noAmmo
        // stays false, and the card is marked only as having no actions.
        noAmmo = actions && !hasAmmo;
        if (actions && card->IsActiveEquip() && hasAmmo) use = [this] { OnUseClick(); };
        std::vector<const CardData*> reloadCards;
        if (KorvaneServer::ServerUnit* server = unit->GetServerUnit()) reloadCards = server->GetCardsToReloadCurrentEquip(s);
        // The list is captured by value because the local vector is gone by the time the button is
        // pressed.
        if (!reloadCards.empty())
            reload = [this, reloadCards] { EnterReloadEquipModeWithCards(reloadCards); };
    }
    if (CardUI* shown = big->Card()) {
        shown->SetNoActions(!actions);
        if (_cardIndex == -1) shown->SetNoAmmo(noAmmo, card->IsOnlyEquip());
        else shown->SetNoAmmo(false, false);
    }
    UIUtils::SetActive(big->UniqueMateHint(), false);
    big->Init(std::move(use), std::move(equip), std::move(move), std::move(reload));
    // The panel needs no null test here, since big was obtained from it and has already been
    // checked.
    if (EquipSlotsPanel* equipPanel = panel->EquipSlotsPanel()) {
        for (const auto& place : equipPanel->NormalSlots())
            if (place) place->SetHighlight(place->Index() == _equipmentSlotIndex);
        if (EquipSlot* bigSlot = equipPanel->BigSlot(); bigSlot && bigSlot->gameObject()->activeInHierarchy())
            bigSlot->SetHighlight(true);
    }
}

}  // namespace korv::client
