#include "battle/logic/AbstractLogic.h"

#include <utility>

#include "battle/units/Unit.h"

// The scene has no camera rig yet (_cameraMovement stays none, so there is no
// start position).
void AbstractLogic::Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) {
    if (::Unit* previous = _unit.get()) previous->SetCurrentLogic(nullptr);
    _unit = std::move(unit);
    _card = card;
    _cardIndex = cardIndex;
    _isMainLogic = isMainLogic;
    _isEnd = !_unit || !_card;
    if (::Unit* current = _unit.get()) current->SetCurrentLogic(weak_from_this().lock());
}

void AbstractLogic::SetSlotIndex(int32_t slotIndex, bool reaload) {
    (void)slotIndex;
    (void)reaload;
}

// Without a HUD there are no used-card strips to clear.
void AbstractLogic::Clear() {
    _usedCardsAdded = false;
    _receivedGameEndedEvent = false;
    if (::Unit* unit = _unit.get()) unit->SetCurrentLogic(nullptr);
}

void AbstractLogic::Stop() {}

// The operations below reach the HUD, the camera rig and the battle scene's
// controller; a scene without them (every scene so far) changes nothing.
void AbstractLogic::AddUsedCard(const CardData* card, bool isTriggered, bool isEnemyCard, bool startAnimation) {
    (void)card;
    (void)isTriggered;
    (void)isEnemyCard;
    (void)startAnimation;
}

void AbstractLogic::SetUnitsStatsVisible(bool visible, bool force) {
    (void)visible;
    (void)force;
}

void AbstractLogic::MoveCameraToPosition(korv::engine::Vector3 position) { (void)position; }

bool AbstractLogic::IsCameraMoveToPosition() { return _cameraGoToPosition; }

void AbstractLogic::RevertCameraToStartPosition() {}

void AbstractLogic::SetLockInput(bool val) { (void)val; }
