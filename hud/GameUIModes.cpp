// GameUI: the equip, reload, reload-with-equip and drop modes, and the taps
// on equipment slots.
#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/ConfirmDialog.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "engine/ui/Selectable.h"
#include "hud/BigCardContainer.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/GhostCardController.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "hud/UnitUIController.h"
#include "ui/UIUtils.h"

namespace korv::client {

using namespace KorvaneCommon::UI;

namespace {
// Runs the modes in which the next tap picks a target instead of opening a card. Equip sets
// _isEquipState, reload from the hand adds _isReloadEquip, reload from an equipped item sets
// _isReloadWithEquipButtonState, and dropping sets _isDropCardsState. Entering a mode marks the
// cards or slots that matter, and the tap that follows reaches OnEquipSlotClick,
// OnReloadWithEquipCardClick or OnDropModeCardClick. These rely on _cardIndex and
// _equipmentSlotIndex still holding the earlier choice, and the result goes to GameLogic as
// indices.
std::string Text(const char* key) { return LocalizationUtils::LocalizeText(key); }
}  // namespace

// Equip and reload share this one dialog, so a new hint replaces the text of the last.
void GameUI::ShowSimpleHint(const char* key) {
    if (_simpleHintText) _simpleHintText->SetText(Text(key));
    UIUtils::SetActive(_simpleHintDialog.get(), true);
}

void GameUI::HideSimpleHint() { UIUtils::SetActive(_simpleHintDialog.get(), false); }

void GameUI::SetEquipSlotsEnabled(bool enabled) {
    EquipSlotsPanel* equip = _unitUIController ? _unitUIController->EquipSlotsPanel() : nullptr;
    if (!equip) return;
    for (const auto& place : equip->NormalSlots())
        if (place) place->SetEnabled(enabled);
    if (EquipSlot* big = equip->BigSlot(); big && big->gameObject()->activeInHierarchy()) big->SetEnabled(enabled);
}

// Leaves _cardIndex on the chosen card, since OnEquipSlotClick reads it to know what to equip.
void GameUI::OnEquipClick() {
    SmallCardContainer* slot = SlotAt(_cardIndex);
    ::Unit* unit = _unit.get();
    if (!slot || !unit) return;
    const CardData* card = unit->GetCardFromHand(_cardIndex);
    _isEquipState = true;
    SetBigCardVisible(false, false);
    SetCurrentUseCardVisible(true, UseEquip);
    slot->SetEnabled(false);
    // These two calls must follow SetBigCardVisible(false, false), which shows the end turn button
    // again and may bring back the drop button.
    SetEndTurnButtonVisible(false);
    SetDropCardsButtonVisible(false);
    if (EquipSlotsPanel* equip = _unitUIController ? _unitUIController->EquipSlotsPanel() : nullptr) {
        for (const auto& place : equip->NormalSlots())
            if (place) place->SetHighlight(card);
        if (EquipSlot* big = equip->BigSlot(); big && big->gameObject()->activeInHierarchy()) big->SetHighlight(card);
    }
    ShowSimpleHint(HINT_EQUIP_TEXT);
    SubscribeBack(_backCancelLogic);
}

void GameUI::OnReloadClick() {
    ::Unit* unit = _unit.get();
    if (!unit) return;
    const CardData* card = unit->GetCardFromHand(_cardIndex);
    _isEquipState = true;
    // Reload is equip mode with a second flag, so a test of _isEquipState alone covers both. That
    // is why OnEquipSlotClick checks the pair before it checks equip by itself.
    _isReloadEquip = true;
    SetBigCardVisible(false, false);
    SetCurrentUseCardVisible(true, UseReload);
    SetEndTurnButtonVisible(false);
    SetDropCardsButtonVisible(false);
    if (SmallCardContainer* slot = SlotAt(_cardIndex)) slot->SetEnabled(false);
    if (EquipSlotsPanel* equip = _unitUIController ? _unitUIController->EquipSlotsPanel() : nullptr) {
        // Slots that cannot take the card are disabled as well as left unlit: if CanReload holds
        // for slot 1 alone, slot 1 is the one that stays enabled.
        auto mark = [&](EquipSlot* place) {
            const bool can = unit->CanReload(card, place->Index());
            place->SetEnabled(can);
            place->SetHighlight(can);
        };
        for (const auto& place : equip->NormalSlots())
            if (place) mark(place.get());
        if (EquipSlot* big = equip->BigSlot(); big && big->gameObject()->activeInHierarchy()) mark(big);
    }
    ShowSimpleHint(HINT_RELOAD_TEXT);
    SubscribeBack(_backCancelLogic);
}

void GameUI::OnEquipSlotClick(EquipSlot* slot) {
    if (!slot) return;
    // In equip and reload mode this tap is the awaited choice, so it must not cancel the mode. The
    // cancel also comes before the new slot index is stored, so it cannot wipe that index out.
    if ((NeedCancelLogic() && !_isEquipState) || _isReloadWithEquipButtonState) OnCancelLogicClick();
    _equipmentSlotIndex = slot->Index();
    ::Unit* unit = _unit.get();
    GameLogic* logic = GameLogic::Get();
    if (_isEquipState && _isReloadEquip) {
        HideSimpleHint();
        // The last argument tells the two uses apart: true for a reload, false for equipping.
        if (logic) logic->EquipCard(_cardIndex, _equipmentSlotIndex, true);
        return;
    }
    if (_isEquipState) {
        const CardData* card = unit ? unit->GetCardFromHand(_cardIndex) : nullptr;
        // When other cards must come off first, nothing is equipped yet. Both indices stay in
        // place while the dialog is open, and OnEquipConfirmClick makes the call with them.
        if (unit && unit->NeedRemoveEquippedCardsToEquip(card, _equipmentSlotIndex)) {
            if (_confirmDialog) {
                _confirmDialog->SetupConfirmDialog([this] { OnEquipConfirmClick(); }, [this] { OnEquipCancelClick(); },
                                                   Text(EQUIP_CONFIRM_TEXT_KEY), Text(EQUIP_CONFIRM_BUTTON_TEXT_KEY),
                                                   Text(EQUIP_CANCEL_BUTTON_TEXT_KEY));
                UIUtils::SetActive(_confirmDialog->gameObject(), true);
            }
            HideSimpleHint();
        } else {
            HideSimpleHint();
            if (logic) logic->EquipCard(_cardIndex, _equipmentSlotIndex, false);
        }
        return;
    }
    // Outside equip and reload mode: a filled slot shows its card as the big card.
    if (!slot->CurrentCardData()) {
        _equipmentSlotIndex = -1;
        return;
    }
    // The hand card has to be shown again before _cardIndex is cleared, because it is found by
    // that index. The -1 then makes SelectedCard read the equipment slot for the big card.
    ShowSelectedSlot();
    _cardIndex = -1;
    if (EquipSlotsPanel* equip = _unitUIController ? _unitUIController->EquipSlotsPanel() : nullptr)
        equip->SetHighlight(slot->Index(), true);
    SetBigCardVisible(true, true);
    SubscribeBack(_backCancelCard);
}

void GameUI::OnEquipConfirmClick() {
    UnsubscribeBack(_backCancelCard);
    if (_confirmDialog) UIUtils::SetActive(_confirmDialog->gameObject(), false);
    if (GameLogic* logic = GameLogic::Get()) logic->EquipCard(_cardIndex, _equipmentSlotIndex, false);
}

// Equip mode stays on, so the hint returns and the player can tap another slot for the same card.
void GameUI::OnEquipCancelClick() {
    UnsubscribeBack(_backCancelCard);
    if (_confirmDialog) UIUtils::SetActive(_confirmDialog->gameObject(), false);
    ShowSimpleHint(HINT_EQUIP_TEXT);
}

// Cards are matched by pointer, so the list must hold the same CardData objects as the hand. With
// a hand of three and only the second in the list, the second is highlighted and the other two are
// dimmed. The big card stays open until OnReloadWithEquipCardClick accepts a choice.
void GameUI::EnterReloadEquipModeWithCards(const std::vector<const CardData*>& cardsToReloadCurrent) {
    _isReloadWithEquipButtonState = true;
    ::Unit* unit = _unit.get();
    const std::vector<const CardData*> hand = unit ? unit->GetHand() : std::vector<const CardData*>{};
    const auto& slots = GetCardsUI();
    for (size_t i = 0; i < slots.size() && i < hand.size(); ++i) {
        CardUI* card = slots[i] ? slots[i]->Card() : nullptr;
        if (!card) continue;
        const bool reloads =
            std::find(cardsToReloadCurrent.begin(), cardsToReloadCurrent.end(), hand[i]) != cardsToReloadCurrent.end();
        card->ToggleHighlightCardToReloadEquip(reloads);
        if (!reloads) card->SetDimmed(true);
    }
}

void GameUI::OnReloadWithEquipCardClick(int index) {
    _cardIndex = index;
    SmallCardContainer* slot = SlotAt(index);
    // A tap on a card that is not marked for reload returns with the mode still on, so the player
    // can choose again.
    if (!slot || !slot->Card() || !slot->Card()->IsReloadWithEquipButtonCard()) return;
    // The mark has to be tested before this call, which turns it off on the cards. Both indices
    // survive the call and are used right after it.
    CancelReloadWithEquipButtonState();
    if (GameLogic* logic = GameLogic::Get()) logic->EquipCard(_cardIndex, _equipmentSlotIndex, true);
    SetBigCardVisible(false, false);
}

// Goes over all the slots, not just those that had a card when the mode began.
void GameUI::CancelReloadWithEquipButtonState() {
    _isReloadWithEquipButtonState = false;
    for (const auto& slot : GetCardsUI()) {
        CardUI* card = slot ? slot->Card() : nullptr;
        if (!card) continue;
        card->ToggleHighlightCardToReloadEquip(false);
        card->SetDimmed(false);
    }
}

// Serves two presses: the first enters drop mode, and the confirmation dialog calls it again with
// the mode on to drop the picked cards.
void GameUI::OnDropCardsClick() {
    if (_isDropCardsState) {
        // The confirmation's confirm: the picks in tap order.
        const std::vector<int32_t> picked = _selectedCards;
        // The picks are passed as a copy because EndThrowCards clears _selectedCards while
        // CardsRemoved still needs them.
        if (GameLogic* logic = GameLogic::Get()) logic->DropCards(picked);
        EndThrowCards();
        CardsRemoved(picked);
        return;
    }
    _isDropCardsState = true;
    Log::Debug("dropCardsHintDialog activated");
    UIUtils::SetActive(_dropCardsHintDialog.get(), true);
    SetDropCardsButtonVisible(false);
    SetEndTurnButtonVisible(false);
    SetEquipSlotsEnabled(false);
    SubscribeBack(_backCancelLogic);
}

// A first tap picks and dims a card, and a second tap on it takes the pick back.
void GameUI::OnDropModeCardClick(int index) {
    _cardIndex = index;
    SmallCardContainer* slot = SlotAt(index);
    if (!slot) return;
    const auto at = std::find(_selectedCards.begin(), _selectedCards.end(), index);
    if (at != _selectedCards.end()) {
        _selectedCards.erase(at);
        if (slot->Card()) slot->Card()->SetDimmed(false);
        // With one pick withdrawn fewer than two remain, so the slots disabled at two picks open
        // again and the hint replaces the confirmation.
        for (const auto& each : GetCardsUI())
            if (each) each->SetEnabled(true);
        UIUtils::SetActive(_dropCardsHintDialog.get(), true);
        if (_confirmDialog) UIUtils::SetActive(_confirmDialog->gameObject(), false);
        return;
    }
    _selectedCards.push_back(index);
    if (slot->Card()) slot->Card()->SetDimmed(true);
    // Dropping takes exactly two cards. With 1 and 3 picked, the other slots are disabled and the
    // confirmation opens, while 1 and 3 stay enabled so that either can be taken back.
    if (_selectedCards.size() != 2) return;
    const auto& slots = GetCardsUI();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && std::find(_selectedCards.begin(), _selectedCards.end(), static_cast<int32_t>(i)) == _selectedCards.end())
            slots[i]->SetEnabled(false);
    UIUtils::SetActive(_dropCardsHintDialog.get(), false);
    if (_confirmDialog) {
        _confirmDialog->SetupConfirmDialog([this] { OnDropCardsClick(); }, [this] { OnCancelLogicClick(); },
                                           Text(DROP_CARDS_CONFIRM_TEXT_KEY), Text(DROP_CARDS_CONFIRM_BUTTON_TEXT_KEY),
                                           Text(DROP_CARDS_CANCEL_BUTTON_TEXT_KEY));
        UIUtils::SetActive(_confirmDialog->gameObject(), true);
    }
}

void GameUI::EndThrowCards() {
    UnsubscribeBack(_backCancelLogic);
    UIUtils::SetActive(_dropCardsHintDialog.get(), false);
    if (_confirmDialog) UIUtils::SetActive(_confirmDialog->gameObject(), false);
    _selectedCards.clear();
    _isDropCardsState = false;
    // Enables the slots that hold cards and removes their dimming, which undoes the marks left by
    // the picks.
    ResetUnitUI();
}

void GameUI::CardsRemoved(const std::vector<int32_t>& cards) {
    if (CardsPanel* panel = _unitUIController ? _unitUIController->CardsPanel() : nullptr)
        for (int32_t index : cards) panel->RemoveCardAt(index);
    ResetUnitUI();
    // Set after the refresh, so that nothing done in ResetUnitUI can undo the lock or the wait for
    // the card animation.
    _isInputLocked = true;
    _waitEndCardsAnim = true;
}

}  // namespace korv::client
