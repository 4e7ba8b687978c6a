// GameUI: target choice, the used-card strips and the tutorial's locks.
#include "battle/logic/SelectLogic.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/GameUI.h"
#include "battle/units/Unit.h"
#include "engine/ui/Selectable.h"
#include "hud/BigCardContainer.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "hud/UnitUIController.h"
#include "hud/UsedCardsUI.h"

namespace korv::client {

using namespace KorvaneCommon::UI;

// Connects target choice, the used-card strips and the interface locks to the HUD's panels.
// SetTargets stores the selection logic and fills the panel; a tap returns through the handler
// wired in Awake to OnTargetClick, which passes the index to that logic. Used cards are collected
// per side, played by a coroutine and polled for their end. GetCardsUI supplies the hand's slots
// both for dimming and for the check that lets Update unlock input.
void GameUI::SetTargets(const std::vector<::Unit*>* targets, UnitSelectLogic* callback) {
    _targetsCallback = callback;
    if (TargetsPanel* panel = _unitUIController ? _unitUIController->TargetsPanel() : nullptr) panel->SetTargets(targets);
    // The index -1 stands for no target, so a new list starts without a chosen one.
    TargetSelected(-1);
    SetRageProgressVisible(false);
}

void GameUI::TargetSelected(int index) {
    if (TargetsPanel* panel = _unitUIController ? _unitUIController->TargetsPanel() : nullptr) panel->HighlightTarget(index);
}

void GameUI::SelectAllTargets() {
    if (TargetsPanel* panel = _unitUIController ? _unitUIController->TargetsPanel() : nullptr) panel->HighlightAll();
}

// Only reports the tap. The highlight is left to the selection logic, and without a callback the
// tap does nothing.
void GameUI::OnTargetClick(int targetIndex) {
    if (_targetsCallback) _targetsCallback->UnitSelected(targetIndex);
}

void GameUI::AddUsedCard(const CardData* card, bool isTriggered, bool enemy) {
    if (!card) return;
    UsedCardsUI* strip = enemy ? _enemyUsedCardsUI.get() : _usedCardsUI.get();
    if (strip) strip->AddUsedCard(card, isTriggered);
}

// Returns true as soon as the coroutine has started, not when it is done; the end is polled with
// IsUsedCardsAnimationEnd.
bool GameUI::StartUsedCardsAnimation(bool isRageAttack) {
    StartCoroutine(UsedCardsAnimation(isRageAttack));
    return true;
}

// Each strip in turn, own side first: it keeps its cards while it plays them in, and both may drop
// them again once both have played in.
engine::Routine GameUI::UsedCardsAnimation(bool isRageAttack) {
    // Iterates over pointers to the members, not copies, so the wait tests the live reference on
    // each frame and stops if a strip goes away.
    for (const Ref<UsedCardsUI>* strip : {&_usedCardsUI, &_enemyUsedCardsUI}) {
        if (!*strip) continue;
        (*strip)->SetCanDestroyAfterAnimationFinish(false);
        (*strip)->StartAnimation(isRageAttack);
        while (*strip && !(*strip)->IsAppearAnimationEnd()) co_await engine::WaitForNextFrame{};
    }
    if (_usedCardsUI) _usedCardsUI->SetCanDestroyAfterAnimationFinish(true);
    if (_enemyUsedCardsUI) _enemyUsedCardsUI->SetCanDestroyAfterAnimationFinish(true);
}

// A missing strip counts as finished, so a HUD with one strip waits for that one alone.
bool GameUI::IsUsedCardsAnimationEnd() const {
    return (!_usedCardsUI || _usedCardsUI->IsAnimEnd()) && (!_enemyUsedCardsUI || _enemyUsedCardsUI->IsAnimEnd());
}

void GameUI::ClearUsedCards() {
    if (_usedCardsUI) _usedCardsUI->Clear();
    if (_enemyUsedCardsUI) _enemyUsedCardsUI->Clear();
}

// Covers the mission panel, the unit controls and the look of the hand. The menu buttons are
// separate and need LockMenuPanel.
void GameUI::LockUI(bool isLock) {
    LockMissionPanel(isLock);
    if (_unitUIController) _unitUIController->LockUI(isLock);
    for (const auto& slot : GetCardsUI())
        if (slot && slot->Card()) slot->Card()->SetDimmed(isLock);
}

void GameUI::LockMissionPanel(bool isLock) {
    if (_missionCanvasGroup) _missionCanvasGroup->interactable = !isLock;
}

void GameUI::LockMenuPanel(bool isLock) {
    if (_menuPanelButtonsGroup) _menuPanelButtonsGroup->interactable = !isLock;
}

// The static empty list lets this return a reference even without a panel. Otherwise the list
// belongs to the panel and must not be kept beyond it.
const std::vector<engine::Ref<SmallCardContainer>>& GameUI::GetCardsUI() const {
    static const std::vector<engine::Ref<SmallCardContainer>> none;
    CardsPanel* panel = _unitUIController ? _unitUIController->CardsPanel() : nullptr;
    return panel ? panel->CardList() : none;
}

// An empty list is finished, but a null slot is not. With five slots, one still moving is enough
// to keep Update from lifting the lock.
bool GameUI::IsCardAnimationEnd() const {
    for (const auto& slot : GetCardsUI())
        if (!slot || !slot->IsAnimationEnd()) return false;
    return true;
}

}  // namespace korv::client
