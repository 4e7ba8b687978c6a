// GameUI: Use and Move, the current-use card, cancelling, the end of a card
// action and the end of the turn.
#include <string>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "hud/BigCardContainer.h"
#include "hud/CardUI.h"
#include "hud/CardUsingHint.h"
#include "hud/CardsPanel.h"
#include "hud/ConfirmDialog.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "engine/ui/Selectable.h"
#include "hud/EquipSlot.h"
#include "hud/GhostCardController.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "hud/UnitUIController.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"

namespace korv::client {

using namespace KorvaneCommon::UI;

// Carries a chosen card or piece of equipment from the click to the battle logic and puts the
// controls back when the action ends or is cancelled. _cardIndex and _equipmentSlotIndex hold the
// choice, with -1 for none. OnUseCard starts the logic, shows the current-use card and hides the
// turn buttons; OnCancelLogicClick or LogicEnded brings the end turn button back. The back-button
// handlers are subscribed and removed along the way, so that back cancels the step the player is
// in.
void GameUI::SetEndTurnButtonVisible(bool visible) {
    EndTurnPanel* endTurn = _unitUIController ? _unitUIController->EndTurnPanel() : nullptr;
    if (endTurn && endTurn->EndTurnButton()) UIUtils::SetActive(endTurn->EndTurnButton()->gameObject(), visible);
}

void GameUI::SetDropCardsButtonVisible(bool visible) {
    EndTurnPanel* endTurn = _unitUIController ? _unitUIController->EndTurnPanel() : nullptr;
    // A request to show the button is overruled when the panel says it must stay hidden; a request
    // to hide it always holds.
    if (endTurn && endTurn->DropCardsButton())
        UIUtils::SetActive(endTurn->DropCardsButton()->gameObject(), visible && !endTurn->DropCardsButtonMustBeHidden());
}

void GameUI::OnUseClick() {
    OnUseCard(false);
    // Must come after OnUseCard, which removes this same handler.
    SubscribeBack(_backCancelLogic);
}

void GameUI::OnMoveClick() { OnUseCard(true); }

void GameUI::OnUseCard(bool asMove) {
    if (_isReloadWithEquipButtonState) CancelReloadWithEquipButtonState();
    GameLogic* logic = GameLogic::Get();
    // A selected card wins over equipment: with _cardIndex 2 and _equipmentSlotIndex 1, card 2 is
    // used. With both at -1 nothing starts and the panels stay as they are.
    if (_cardIndex == -1 && _equipmentSlotIndex != -1) {
        if (logic) logic->UseEquip(_equipmentSlotIndex);
        if (EquipSlotsPanel* equip = _unitUIController ? _unitUIController->EquipSlotsPanel() : nullptr)
            equip->SetHighlight(_equipmentSlotIndex, false);
    } else if (_cardIndex != -1) {
        if (logic) logic->UseCard(_cardIndex, asMove);
        if (SmallCardContainer* slot = SlotAt(_cardIndex)) slot->SetEnabled(false);
    } else {
        return;
    }
    UnsubscribeBack(_backCancelLogic);
    UnsubscribeBack(_backCancelCard);
    // Runs alongside the rest of this method, so the current-use card is already up when the big
    // card goes away two frames later.
    StartCoroutine(HideBigCardAfterTwoFrames());
    SetCurrentUseCardVisible(true, asMove ? UseMove : UseUse);
    SetEndTurnButtonVisible(false);
    SetDropCardsButtonVisible(false);
}

engine::Routine GameUI::HideBigCardAfterTwoFrames() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    SetBigCardVisible(false, false);
}

// Each panel may be missing and is then skipped; the state flags are set regardless.
void GameUI::SetCurrentUseCardVisible(bool visible, int useType) {
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    GhostCardController* ghost = panel ? panel->GhostCardController() : nullptr;
    CurrentUseCardPanel* current = panel ? panel->CurrentUseCardPanel() : nullptr;
    CardsPanel* cards = panel ? panel->CardsPanel() : nullptr;
    if (ghost) {
        if (visible)
            ghost->MoveGhost();
        else
            ghost->HideGhost();
    }
    if (cards) {
        if (visible)
            UIUtils::SetActive(cards->_hint.get(), false);
        else
            cards->ToggleHint(true);
    }
    if (!visible) {
        if (current) {
            if (current->Card()) current->Card()->HideCardImage();
            UIUtils::SetActive(current->gameObject(), false);
        }
        // Hiding clears only this flag. The input lock and the ghost-card wait set at the end of
        // the method are left to other code.
        _currentCardIsVisible = false;
        return;
    }
    if (current && current->Card()) {
        CardUI* card = current->Card();
        card->SetCard(SelectedCard(), true, true);
        if (CardUsingHint* hint = card->_cardUsingHint.get()) {
            // The text key is the prefix followed by the number, so a useType of 1 looks up the
            // prefix with "1" appended.
            hint->SetText(LocalizationUtils::LocalizeText(CURRENT_USE_CARD_TYPE_PREFIX + std::to_string(useType)));
            UIUtils::SetActive(hint->gameObject(), true);
        }
    }
    _isInputLocked = true;
    _isWaitingGhostCard = true;
    _currentCardIsVisible = true;
}

bool GameUI::NeedCancelLogic() const {
    GameLogic* logic = GameLogic::Get();
    // The equip state counts as something to cancel even when no logic is running.
    return (logic && logic->LogicProcessorIsWorking()) || _isEquipState;
}

void GameUI::OnCancelCardClick() {
    UnsubscribeBack(_backCancelCard);
    // Cleared before ShowSelectedSlot and ResetUnitUI, so that both work without a chosen
    // equipment slot.
    _equipmentSlotIndex = -1;
    ShowSelectedSlot();
    if (_isReloadWithEquipButtonState) CancelReloadWithEquipButtonState();
    SetBigCardVisible(false, true);
    ResetUnitUI();
}

void GameUI::OnCancelLogicClick() {
    UnsubscribeBack(_backCancelLogic);
    // Dropping cards is a state of its own: it is ended here, and the return keeps the battle
    // logic from being cancelled as well.
    if (_isDropCardsState) {
        EndThrowCards();
        SetEndTurnButtonVisible(true);
        if (_confirmDialog) UIUtils::SetActive(_confirmDialog->gameObject(), false);
        UIUtils::SetActive(_dropCardsHintDialog.get(), false);
        return;
    }
    GameLogic* logic = GameLogic::Get();
    const bool cancelled = logic && logic->CancelCurrentLogic();
    // When the logic refuses to cancel and no equip state is active, the controls stay as they are
    // and the action goes on.
    if (cancelled || _isEquipState) {
        SetEndTurnButtonVisible(true);
        ShowSelectedSlot();
        _isEquipState = false;
        _isReloadEquip = false;
        ::Unit* unit = _unit.get();
        // Dropping cards is offered again only while the unit has not used any this turn.
        SetDropCardsButtonVisible(unit && !unit->HasUsedCards());
        HideSimpleHint();
        if (_confirmDialog) UIUtils::SetActive(_confirmDialog->gameObject(), false);
        SetCurrentUseCardVisible(false, UseMove);
        ResetUnitUI();
    }
    if (_isReloadWithEquipButtonState) CancelReloadWithEquipButtonState();
}

void GameUI::OnEndTurnClick() {
    ::Unit* unit = _unit.get();
    GameLogic* logic = GameLogic::Get();
    // The question appears only when actions would be wasted and the setting asks for it. With 2
    // actions left the dialog opens; with 0, or with no unit, the turn passes at once.
    if (!unit || unit->GetActionsLeft() <= 0 || !KorvaneCommon::UI::SettingsUI::IsShowEndTurnConfirmation()) {
        if (logic) logic->PassTurn();
        return;
    }
    UIUtils::SetActive(_endTurnConfirmDialog.get(), true);
    SubscribeBack(_backEndTurnCancel);
}

void GameUI::OnEndTurnConfirmClick() {
    UnsubscribeBack(_backEndTurnCancel);
    UIUtils::SetActive(_endTurnConfirmDialog.get(), false);
    StopTimer();
    if (GameLogic* logic = GameLogic::Get()) logic->PassTurn();
}

void GameUI::OnEndTurnCancelClick() {
    UnsubscribeBack(_backEndTurnCancel);
    UIUtils::SetActive(_endTurnConfirmDialog.get(), false);
}

void GameUI::OnDontShowEndTurnDialogClick(bool isNotShow) {
    KorvaneCommon::UI::SettingsUI::OnDontShowEndTurnDialogClick(isNotShow);
}

void GameUI::LogicEnded() {
    _isEquipState = false;
    _isReloadEquip = false;
    _isReloadWithEquipButtonState = false;
    if (_cardIndex != -1)
        if (SmallCardContainer* slot = SlotAt(_cardIndex)) slot->ResetAnim();
    // After the battle has ended the unit controls must stay hidden, so only the state flags and
    // the slot animation are reset.
    if (_gameEnded) return;
    ResetUnitUI();
    SetEndTurnButtonVisible(true);
}

void GameUI::CardRemoved(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= HAND_SLOTS) return;
    if (CardsPanel* cards = _unitUIController ? _unitUIController->CardsPanel() : nullptr) cards->RemoveCardAt(cardIndex);
    ResetUnitUI();
    // Set after ResetUnitUI, so that nothing the reset does can override the lock while the
    // remaining cards are still moving.
    _isInputLocked = true;
    _waitEndCardsAnim = true;
}

}  // namespace korv::client
