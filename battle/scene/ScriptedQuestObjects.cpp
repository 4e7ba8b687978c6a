/*
 * Scene objects that answer a script's activate event with a visible effect: lava that moves, a
 * camera track, and an obelisk followed by a black hole. The lava and the camera track hand an
 * action to the battle's logic processor, while the obelisk counts its delay in its own Update. A
 * deactivate event does nothing in any of them.
 */
#include "battle/scene/ScriptedQuestObjects.h"

#include <memory>

#include "battle/GameLogic.h"
#include "battle/logic/CameraGameAction.h"
#include "battle/logic/UpdateFuncGameAction.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "presentation/camera/CameraMovement.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"

namespace QuestObjects::Visual {

void LavaQuestObject::RegisterType() {
    korv::engine::ComponentTypes::Register<LavaQuestObject>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("lavaObject", &LavaQuestObject::lavaObject)
        .Field("globalParamName", &LavaQuestObject::globalParamName)
        .Field("heightDelta", &LavaQuestObject::heightDelta)
        .Field("moveDuration", &LavaQuestObject::moveDuration);
}

void LavaQuestObject::ActivateQuestObject(bool activate) {
    if (!activate) return;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    korv::engine::GameObject* lava = lavaObject.get();
    if (!battle || !lava) return;
    const KorvaneServer::GameData::LevelData* level = battle->GetLevel();
    const auto* quests = level ? level->GetQuestEventManager() : nullptr;
    const int32_t value = quests ? quests->GetGlobalParameterValueByName(globalParamName) : 0;
    // A zero also stands for a missing level or quest manager, so the lava then stays where it is.
    if (value == 0) return;
    korv::engine::Transform* node = lava->transform();
    const korv::engine::Vector3 at = node->position();
    // The move is relative to the value last applied. With a heightDelta of 2, a last value of 1
    // and a new one of 3, the lava goes up by 4; a lower new value would take it down.
    const korv::engine::Vector3 destination{at.x, at.y + heightDelta * static_cast<float>(value - _startParamValue), at.z};
    // Recorded now, so that activating again with the same value adds no height.
    _startParamValue = value;
    // A restored battle, or a rise without duration (which the movement would never make): at once.
    if (isLoading() || moveDuration <= 0) {
        node->SetPosition(destination);
        return;
    }
    _shakeStarted = false;
    _movement.Prepare(node, destination, node->rotation(), moveDuration, false, true);
    // The battle waits for the lava: the rise goes first.
    korv::engine::Ref<LavaQuestObject> self(this);
    // The action can outlast this object, so it holds a Ref and gives a result of its own once the
    // object is gone.
    battle->GetLogicProcessor().AddGameAction(std::make_shared<UpdateFuncGameAction>([self] {
                                                  return self ? self->MovementStep() : GameActionResult(false, false);
                                              }),
                                              0);
}

// The camera shakes through the whole rise, from its first step.
GameActionResult LavaQuestObject::MovementStep() {
    // The flag is set only after Shake was called, so a step without a camera rig leaves the shake
    // to the next one.
    if (!_shakeStarted) {
        korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        if (CameraMovement* rig = battle ? battle->GetCameraMovement() : nullptr) {
            rig->Shake(moveDuration);
            _shakeStarted = true;
        }
    }
    return GameActionResult(_movement.Update(), false);
}

void PlayCameraTrack::ActivateQuestObject(bool activate) {
    if (!activate) return;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (!battle) return;
    auto action = std::make_shared<CameraGameAction>(transform(), trackId);
    // Hiding the stats and being passable apply to every track; hiding the UI and running in
    // parallel are set per object.
    action->SetHideUI(hideUI);
    action->SetHideStats(true);
    action->SetPassable(true);
    action->SetIsParallel(parallelTrack);
    Log::Debug("Adding camera track action");
    battle->GetLogicProcessor().AddGameAction(std::move(action), -1);
}

void PlayCameraTrack::RegisterType() {
    korv::engine::ComponentTypes::Register<PlayCameraTrack>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("trackId", &PlayCameraTrack::trackId)
        .Field("hideUI", &PlayCameraTrack::hideUI)
        .Field("parallelTrack", &PlayCameraTrack::parallelTrack);
}

}  // namespace QuestObjects::Visual

void PyramidObeliskQuestObject::RegisterType() {
    korv::engine::ComponentTypes::Register<PyramidObeliskQuestObject>(TYPE_NAME)
        .Base<QuestObjects::QuestObject>()
        .Field("ObeliskController", &PyramidObeliskQuestObject::ObeliskController)
        .Field("BlackHole", &PyramidObeliskQuestObject::BlackHole)
        .Field("ActionTarget", &PyramidObeliskQuestObject::ActionTarget)
        .Field("Delay", &PyramidObeliskQuestObject::Delay);
}

void PyramidObeliskQuestObject::ActivateQuestObject(bool activate) {
    if (!activate) return;
    // Activating again during the wait starts the delay over.
    delta = 0;
    active = true;
    if (fxObeliscController* obelisk = ObeliskController.get()) obelisk->fxStopAction();
}

void PyramidObeliskQuestObject::Update() {
    if (!active) return;
    delta += korv::engine::Time::deltaTime();
    if (delta < Delay) return;
    // With a Delay of 1 and frames of 0.4, delta goes 0.4, 0.8, 1.2 and the hole starts in the
    // third frame.
    if (fx1BlackHole* hole = BlackHole.get()) hole->startAction(ActionTarget);
    // Cleared even without a black hole, so each activation fires at most once.
    active = false;
}
