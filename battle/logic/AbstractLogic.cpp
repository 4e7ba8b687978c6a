#include "battle/logic/AbstractLogic.h"

#include <utility>

// The scene has no camera rig yet (_cameraMovement stays none, so there is no
// start position), and no unit view that keeps its current logic.
void AbstractLogic::Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) {
    _unit = std::move(unit);
    _card = card;
    _cardIndex = cardIndex;
    _isMainLogic = isMainLogic;
    _isEnd = !_unit || !_card;
}

void AbstractLogic::SetSlotIndex(int32_t slotIndex, bool reaload) {
    (void)slotIndex;
    (void)reaload;
}

// Without a HUD there are no used-card strips to clear.
void AbstractLogic::Clear() {
    _usedCardsAdded = false;
    _receivedGameEndedEvent = false;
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
