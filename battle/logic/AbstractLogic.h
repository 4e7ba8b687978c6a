#pragma once
// The base of every logic: the playback of one command or one card use (a
// move or jump, an equip or reload, a card use, the killing of units by a game
// event). The logic queue (LogicProcessor) steps the running logics together,
// hands them the server's answers and events and the client battle events,
// and clears and removes a logic once it has ended. Subclasses read and write
// the fields directly.

#include <any>
#include <cstdint>
#include <memory>

#include "battle/GameLogicEvents.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

namespace KorvaneServer::GameData {
class CardData;
}
namespace KorvaneServer::Events {
class AbstractEvent;
class CardUsedEvent;
}  // namespace KorvaneServer::Events
namespace KorvaneServer::Operations {
class AbstractResponse;
}

// The scene view of one battle unit, and the scene's camera rig.
class Unit;
class CameraMovement;

// A handle to a unit view: empty, or a view that may have left the scene since.
using UnitHandle = korv::engine::Ref<Unit>;

class AbstractLogic : public std::enable_shared_from_this<AbstractLogic> {
public:
    using CardData = KorvaneServer::GameData::CardData;
    using CardUsedEvent = KorvaneServer::Events::CardUsedEvent;
    using AbstractEvent = KorvaneServer::Events::AbstractEvent;
    using AbstractResponse = KorvaneServer::Operations::AbstractResponse;

    virtual ~AbstractLogic() = default;
    AbstractLogic(const AbstractLogic&) = delete;
    AbstractLogic& operator=(const AbstractLogic&) = delete;

    // Slot 4, the base preparation for a command: the unit the logic had before
    // drops it as its current logic; stores the unit, the card, its hand index
    // (equipment slot + 6 for an equipped card) and the main flag; the logic has
    // ended at once without a unit or a card; the unit takes it as its current
    // logic (the unit shares the logic made by the queue's factory).
    virtual void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic);
    // Slot 5: a replay of a card-used event (the logic keeps the event while it plays).
    virtual void Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) = 0;
    // Slot 6: the equipment slot of an equip or reload command; nothing here.
    virtual void SetSlotIndex(int32_t slotIndex, bool reaload);
    // Slot 7, the clean-up: the used-card strips this logic filled are cleared,
    // the mission-end flag is dropped and the unit drops its current logic.
    virtual void Clear();
    // Slot 8: nothing here.
    virtual void Stop();
    // Slot 9: the per-frame step.
    virtual void Update() = 0;
    // Slot 10: a client battle event (an animation moment, the end of a move).
    virtual void OnEvent(GameLogicEvents eventId, const std::any& args) = 0;
    virtual bool CanBeCanceled() = 0;
    virtual bool CanBeStopped() = 0;
    // Slot 13: an answer; needToSkip while a delayed card request waits to be re-sent.
    virtual void OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) = 0;
    virtual void OnServerEvent(std::shared_ptr<AbstractEvent> e) = 0;

    UnitHandle Unit() const { return _unit; }
    // Set by a logic's step to let the pauser actions ahead; the queue clears it.
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused) { _isPaused = isPaused; }
    bool IsEnd() const { return _isEnd; }
    void ForceEnd() { _isEnd = true; }
    bool IsMainLogic() const { return _isMainLogic; }
    const CardData* GetCard() const { return _card; }
    void SetReceivedGameEndedEvent(bool received) { _receivedGameEndedEvent = received; }

protected:
    AbstractLogic() = default;

    // Puts the card into the HUD's used-card strips; nothing without a card or a HUD.
    void AddUsedCard(const CardData* card, bool isTriggered, bool isEnemyCard, bool startAnimation);
    // Starts the HUD's used-card strips (ours, then the opponents'); nothing without a HUD.
    static void StartUsedCardsAnimation(bool isRageAttack);
    // Shows or hides the stats of all units, when forced or when the logic plays a local command.
    void SetUnitsStatsVisible(bool visible, bool force);
    // Moves the camera rig to the position; nothing without a rig.
    void MoveCameraToPosition(korv::engine::Vector3 position);
    // A camera move of MoveCameraToPosition has not been seen to end.
    bool IsCameraMoveToPosition();
    // Moves the camera rig back to where it was at the preparation; nothing without a rig.
    void RevertCameraToStartPosition();
    // Takes (true) or releases (false) the camera input lock of the scene's logic queue.
    void SetLockInput(bool val);

    UnitHandle _unit;
    const CardData* _card = nullptr;
    int32_t _cardIndex = -1;
    bool _prepareFromServerEvent = false;
    bool _isEnd = false;
    bool _usedCardsAdded = false;
    bool _isMainLogic = false;
    korv::engine::Ref<CameraMovement> _cameraMovement;
    bool _receivedGameEndedEvent = false;
    korv::engine::Vector3 _startCameraPosition;
    bool _cameraGoToPosition = false;

private:
    bool _isPaused = false;
};
