/*
 * Registers the simple quest-object kinds with the component system, tying scene-data field names
 * to members, and carries out the switching for those that act on the scene directly. The
 * overrides finish their work within the call and remember nothing between calls. The trigger zone
 * and the two theme kinds are only registered here and have no switching code of their own.
 */
#include "battle/scene/SimpleQuestObjects.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

using korv::engine::ComponentTypes;

namespace QuestObjects {

void ActivateGameObject::RegisterType() { ComponentTypes::Register<ActivateGameObject>(TYPE_NAME).Base<QuestObject>(); }

// The object switched is the one this component sits on, so an off call leaves the component
// itself on an inactive object.
void ActivateGameObject::ActivateQuestObject(bool activate) { gameObject()->SetActive(activate); }

void TriggerZone::RegisterType() {
    ComponentTypes::Register<TriggerZone>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("cells", &TriggerZone::cells)
        .Field("reactOnLastStep", &TriggerZone::reactOnLastStep);
}

namespace Visual {

void ActivateScripts::RegisterType() {
    ComponentTypes::Register<ActivateScripts>(TYPE_NAME).Base<QuestObject>().Field("scripts", &ActivateScripts::scripts);
}

void ActivateScripts::ActivateQuestObject(bool activate) {
    // Empty entries in the scene data are skipped, so one lost reference does not stop the rest of
    // the list.
    for (const korv::engine::Ref<korv::engine::Behaviour>& script : scripts)
        if (script) script->SetEnabled(activate);
}

void ActivateBossTheme::RegisterType() { ComponentTypes::Register<ActivateBossTheme>(TYPE_NAME).Base<QuestObject>(); }

void ChangeAmbientTheme::RegisterType() {
    ComponentTypes::Register<ChangeAmbientTheme>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("newLocationType", &ChangeAmbientTheme::newLocationType);
}

void ChangeMecanimProperty::RegisterType() {
    ComponentTypes::Register<ChangeMecanimProperty>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("animator", &ChangeMecanimProperty::animator)
        .Field("propertyName", &ChangeMecanimProperty::propertyName)
        .Field("type", &ChangeMecanimProperty::type)
        .Field("floatValue", &ChangeMecanimProperty::floatValue)
        .Field("intValue", &ChangeMecanimProperty::intValue)
        .Field("boolValue", &ChangeMecanimProperty::boolValue);
}

void ChangeMecanimProperty::ActivateQuestObject(bool activate) {
    // Switching off returns here, so the animator keeps the value set earlier; no previous value
    // is stored to go back to.
    if (!activate || !animator) return;
    // Only the value matching type is used: with Float and floatValue 0.5, intValue and boolValue
    // are ignored.
    switch (type) {
        case PropertyType::Int: animator->SetInteger(propertyName, intValue); break;
        case PropertyType::Float: animator->SetFloat(propertyName, floatValue); break;
        case PropertyType::Boolean: animator->SetBool(propertyName, boolValue); break;
    }
}

}  // namespace Visual
}  // namespace QuestObjects

void DisableGameObject::RegisterType() {
    ComponentTypes::Register<DisableGameObject>(TYPE_NAME)
        .Base<QuestObjects::QuestObject>()
        .Field("GameObjects", &DisableGameObject::GameObjects);
}

// The flag is passed on unchanged: despite the class name, true switches the objects on.
void DisableGameObject::ActivateQuestObject(bool activate) {
    for (const korv::engine::Ref<korv::engine::GameObject>& object : GameObjects)
        if (object) object->SetActive(activate);
}
