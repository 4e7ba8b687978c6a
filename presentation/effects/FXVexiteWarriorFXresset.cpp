/*
 * Restarts the revive effect in a set order: the energy fields first, then the effect's own
 * object, then the clips of the revived object.
 */
#include "presentation/effects/FXVexiteWarriorFXresset.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "presentation/effects/FXEnergyFieldEffect.h"

void FXVexiteWarriorFXresset::RegisterType() {
    korv::engine::ComponentTypes::Register<FXVexiteWarriorFXresset>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("ObjectForRevive", &FXVexiteWarriorFXresset::ObjectForRevive);
}

void FXVexiteWarriorFXresset::Play() {
    // Inactive children are taken in too, since the effect may still be switched off when Play is
    // called.
    for (FXEnergyFieldEffect* field : gameObject()->GetComponentsInChildren<FXEnergyFieldEffect>(true))
        field->RessetFXligth();
    gameObject()->SetActive(true);
    if (korv::engine::GameObject* revived = ObjectForRevive.get())
        for (korv::engine::Animation* clips : revived->GetComponentsInChildren<korv::engine::Animation>(false))
            clips->Play();
}
