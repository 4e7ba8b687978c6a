/*
 * Builds logics for the queue and answers its type and state questions; move, equip and card
 * logics leave here unprepared, for LogicProcessor to prepare, while a kill logic leaves already
 * prepared with its event.
 */
#include "battle/logic/LogicFactory.h"

#include <typeinfo>

#include "battle/logic/EquipOrReloadLogic.h"
#include "battle/logic/ILogicQueueController.h"
#include "battle/logic/KillUnitsLogic.h"
#include "battle/logic/MoveLogic.h"
#include "battle/logic/UseCardLogic.h"
#include "protocol/messages/events/KillUnitsEvent.h"

std::shared_ptr<AbstractLogic> LogicFactory::CreateMoveLogic(bool isJump, bool isTeleport, bool isIterruptable) {
    return std::make_shared<MoveLogic>(isJump, isTeleport, isIterruptable);
}

std::shared_ptr<AbstractLogic> LogicFactory::CreateEquipOrReloadLogic() { return EquipOrReloadLogic::Create(); }

std::shared_ptr<AbstractLogic> LogicFactory::CreateUseCardLogic() { return UseCardLogic::Create(); }

// The result is never null: a null event or one without units gives a logic that has already
// ended.
std::shared_ptr<AbstractLogic> LogicFactory::CreateKillUnitsLogic(std::shared_ptr<KillUnitsEvent> killUnitsEvent,
                                                                  bool isMainLogic, bool needRestoreCameraPosition,
                                                                  int32_t weaponId) {
    auto logic = KillUnitsLogic::Create();
    // A raw pointer is enough, since the logic keeps unit handles and not the event. The weapon id
    // and the camera flag may follow because they are first read in Update.
    logic->Prepare(killUnitsEvent.get(), isMainLogic);
    logic->SetDamageWeaponId(weaponId);
    logic->needRestoreCameraPosition = needRestoreCameraPosition;
    return logic;
}

bool LogicFactory::IsKillUnitsEventValid(const KillUnitsEvent& killUnitsEvent) {
    (void)_controller;
    return KillUnitsLogic::IsEventValid(&killUnitsEvent);
}

// Exactly a move logic: a kind derived from it is not one.
bool LogicFactory::IsMoveLogic(const AbstractLogic& logic) { return typeid(logic) == typeid(MoveLogic); }

bool LogicFactory::IsWaitingForUnitChangeDirection(const AbstractLogic& logic) {
    // The type test must come first, as it is what makes the static_cast valid.
    return IsMoveLogic(logic) &&
           static_cast<const MoveLogic&>(logic).GetCurrentState() == MoveLogic::State::WaitingRotationEvent;
}
