#include "battle/scene/ScriptedQuestObjects.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"

namespace QuestObjects::Visual {

void LavaQuestObject::RegisterType() {
    korv::engine::ComponentTypes::Register<LavaQuestObject>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("lavaObject", &LavaQuestObject::lavaObject)
        .Field("globalParamName", &LavaQuestObject::globalParamName)
        .Field("heightDelta", &LavaQuestObject::heightDelta)
        .Field("moveDuration", &LavaQuestObject::moveDuration);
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
        .Field("ActionTarget", &PyramidObeliskQuestObject::ActionTarget)
        .Field("Delay", &PyramidObeliskQuestObject::Delay);
}

void PyramidObeliskQuestObject::ActivateQuestObject(bool activate) {
    if (!activate) return;
    delta = 0;
    active = true;
}

void PyramidObeliskQuestObject::Update() {
    if (!active) return;
    delta += korv::engine::Time::deltaTime();
    if (delta >= Delay) active = false;
}
