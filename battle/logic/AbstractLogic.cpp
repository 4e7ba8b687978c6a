/*
 * Binds a logic to a unit and a card, and gives derived logics shared operations on the HUD, the
 * camera and the battle. Prepare comes first, because the camera calls use the rig and start
 * position it stores; Clear detaches the unit and takes back the used cards.
 */
#include "battle/logic/AbstractLogic.h"

#include <utility>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "engine/Transform.h"
#include "battle/BattleHud.h"
#include "presentation/camera/CameraMovement.h"

void AbstractLogic::Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) {
    // A reused logic lets go of its old unit first, or that unit would go on naming it as current.
    if (::Unit* previous = _unit.get()) previous->SetCurrentLogic(nullptr);
    _unit = std::move(unit);
    _card = card;
    _cardIndex = cardIndex;
    _isMainLogic = isMainLogic;
    // Without a unit or a card the logic starts out already ended.
    _isEnd = !_unit || !_card;
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    _cameraMovement = battle ? battle->GetCameraMovement() : nullptr;
    if (_cameraMovement && _cameraMovement->rootTransform)
        _startCameraPosition = _cameraMovement->rootTransform->position();
    // Locking the weak pointer yields null, where shared_from_this would throw, if no shared
    // pointer owns this logic.
    if (::Unit* current = _unit.get()) current->SetCurrentLogic(weak_from_this().lock());
}

void AbstractLogic::SetSlotIndex(int32_t slotIndex, bool reaload) {
    (void)slotIndex;
    (void)reaload;
}

namespace {

korv::client::GameUI* SceneGameUI() {
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    return battle ? battle->GetGameUI() : nullptr;
}

}  // namespace

void AbstractLogic::Clear() {
    // The HUD's cards are cleared only if this logic added some, so a logic that showed none
    // leaves the display alone.
    if (_usedCardsAdded)
        if (korv::client::GameUI* hud = SceneGameUI()) hud->ClearUsedCards();
    _usedCardsAdded = false;
    _receivedGameEndedEvent = false;
    if (::Unit* unit = _unit.get()) unit->SetCurrentLogic(nullptr);
}

void AbstractLogic::Stop() {}

// The operations below reach the HUD, the camera rig and the battle scene's
// controller; a scene without them changes nothing.
void AbstractLogic::AddUsedCard(const CardData* card, bool isTriggered, bool isEnemyCard, bool startAnimation) {
    korv::client::GameUI* hud = SceneGameUI();
    if (!card || !hud) return;
    hud->AddUsedCard(card, isTriggered, isEnemyCard);
    _usedCardsAdded = true;
    if (startAnimation) StartUsedCardsAnimation(false);
}

void AbstractLogic::StartUsedCardsAnimation(bool isRageAttack) {
    korv::client::GameUI* hud = SceneGameUI();
    if (!hud) return;
    hud->StartUsedCardsAnimation(isRageAttack);
}

void AbstractLogic::SetUnitsStatsVisible(bool visible, bool force) {
    // While _prepareFromServerEvent is set, unforced requests are dropped.
    if (!force && _prepareFromServerEvent) return;
    if (korv::client::GameLogic* battle = korv::client::GameLogic::Get()) battle->SetUnitsStatsVisible(visible);
}

void AbstractLogic::MoveCameraToPosition(korv::engine::Vector3 position) {
    if (!_cameraMovement) return;
    _cameraMovement->MoveTo(position, false, true);
    _cameraGoToPosition = true;
}

bool AbstractLogic::IsCameraMoveToPosition() {
    // The flag set by MoveCameraToPosition holds until the rig reports that it has stopped; after
    // that the rig is no longer asked, so later unrelated moves do not count.
    if (_cameraGoToPosition && _cameraMovement) _cameraGoToPosition = _cameraMovement->IsMove();
    return _cameraGoToPosition;
}

void AbstractLogic::RevertCameraToStartPosition() {
    if (_cameraMovement) _cameraMovement->MoveTo(_startCameraPosition, false, true);
}

void AbstractLogic::SetLockInput(bool val) {
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (battle) battle->GetLogicProcessor().SetCameraInputLock(this, val);
}
