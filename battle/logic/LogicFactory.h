#pragma once
// The battle scene's maker of logics: the controller owns one and hands it to
// its logic queue. It answers the queue's questions about kill events (are
// their units in the scene) and about the move logic (its kind, its wait for
// the facing). A kind whose logic this scene cannot make answers none, and
// the queue reports "Can't create logic".

#include "battle/logic/ILogicFactory.h"

class ILogicQueueController;

class LogicFactory : public ILogicFactory {
public:
    // The scene's controller (not owned), asked for the scene's units.
    explicit LogicFactory(const ILogicQueueController& controller) : _controller(controller) {}

    std::shared_ptr<AbstractLogic> CreateMoveLogic(bool isJump, bool isTeleport, bool isIterruptable) override;
    std::shared_ptr<AbstractLogic> CreateEquipOrReloadLogic() override;
    std::shared_ptr<AbstractLogic> CreateUseCardLogic() override;
    std::shared_ptr<AbstractLogic> CreateKillUnitsLogic(std::shared_ptr<KillUnitsEvent> killUnitsEvent,
                                                        bool isMainLogic, bool needRestoreCameraPosition,
                                                        int32_t weaponId) override;
    bool IsKillUnitsEventValid(const KillUnitsEvent& killUnitsEvent) override;
    bool IsMoveLogic(const AbstractLogic& logic) override;
    bool IsWaitingForUnitChangeDirection(const AbstractLogic& logic) override;

private:
    const ILogicQueueController& _controller;
};
