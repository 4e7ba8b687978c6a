#pragma once
// The logics that the queue makes: for commands and card-used replays (a move
// or jump, an equip or reload, a card use) and for kills by a game event, with
// the two questions the queue asks about a move logic. The queue chooses the
// kind; the factory makes the logic of that kind. Without a factory no logic
// can be made ("Can't create logic").

#include <cstdint>
#include <memory>

namespace KorvaneServer::Events {
class KillUnitsEvent;
}

class AbstractLogic;

class ILogicFactory {
public:
    using KillUnitsEvent = KorvaneServer::Events::KillUnitsEvent;

    virtual ~ILogicFactory() = default;

    virtual std::shared_ptr<AbstractLogic> CreateMoveLogic(bool isJump, bool isTeleport, bool isIterruptable) = 0;
    virtual std::shared_ptr<AbstractLogic> CreateEquipOrReloadLogic() = 0;
    virtual std::shared_ptr<AbstractLogic> CreateUseCardLogic() = 0;
    // A kill logic prepared for the event (as the main logic or not) with its
    // weapon id and whether it puts the camera back at its end.
    virtual std::shared_ptr<AbstractLogic> CreateKillUnitsLogic(std::shared_ptr<KillUnitsEvent> killUnitsEvent,
                                                                bool isMainLogic, bool needRestoreCameraPosition,
                                                                int32_t weaponId) = 0;
    // Every unit the kill event names is in the scene.
    virtual bool IsKillUnitsEventValid(const KillUnitsEvent& killUnitsEvent) = 0;
    // The logic is a move logic (exactly that kind).
    virtual bool IsMoveLogic(const AbstractLogic& logic) = 0;
    // A move logic waits for the unit's change of direction (the player's choice of facing).
    virtual bool IsWaitingForUnitChangeDirection(const AbstractLogic& logic) = 0;
};
