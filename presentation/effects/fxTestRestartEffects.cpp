/*
 * Most of these effects restart by switching their object off and on, which sets off whatever runs
 * on enable. fxCastSphere03 has its own StartTestFx because its clock and smoke must be rewound as
 * well. The two timed behaviours add up frame time in Update and use a flag to act a single time
 * when the limit is passed.
 */
#include "presentation/effects/fxTestRestartEffects.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using korv::engine::ComponentTypes;
using korv::engine::GameObject;

namespace {

// The object must not be null; callers with optional references test them first.
void Restart(GameObject* o) {
    o->SetActive(false);
    o->SetActive(true);
}

// For types that inherit StartTestFx and have no fields to register; T must also supply TYPE_NAME.
template <class T>
void RegisterRestartEffect() {
    ComponentTypes::Register<T>(T::TYPE_NAME).Message("StartTestFx", &T::StartTestFx);
}

}  // namespace

void fxTestRestartEffect::StartTestFx() { Restart(gameObject()); }

void fxCastSphere::RegisterType() { RegisterRestartEffect<fxCastSphere>(); }
void fxCastSphere01::RegisterType() { RegisterRestartEffect<fxCastSphere01>(); }
void fxVexiteExplosion::RegisterType() { RegisterRestartEffect<fxVexiteExplosion>(); }
void fxIdleAdditional03::RegisterType() { RegisterRestartEffect<fxIdleAdditional03>(); }

void fxCastSphere03::RegisterType() {
    ComponentTypes::Register<fxCastSphere03>(TYPE_NAME)
        .Field("SmokeObject", &fxCastSphere03::SmokeObject)
        .Field("timeToStartSmoke", &fxCastSphere03::timeToStartSmoke)
        .Message("StartTestFx", &fxCastSphere03::StartTestFx);
}

void fxCastSphere03::Start() {
    gameObject()->SetActive(false);
    if (SmokeObject) SmokeObject->SetActive(false);
    localTime = 0;
    smokeStart = false;
}

void fxCastSphere03::StartTestFx() {
    // Rewound before the restart, so the first Update after it counts from zero. The smoke is
    // hidden because an earlier run may have left it on.
    localTime = 0;
    smokeStart = false;
    if (SmokeObject) SmokeObject->SetActive(false);
    Restart(gameObject());
}

void fxCastSphere03::Update() {
    localTime += korv::engine::Time::deltaTime();
    if (localTime < timeToStartSmoke || smokeStart) return;
    smokeStart = true;
    if (GameObject* smoke = SmokeObject.get()) {
        // Moved before it is switched on, so the smoke appears where the sphere is at that moment.
        // It is not moved again during this run.
        smoke->transform()->SetPosition(transform()->position());
        smoke->SetActive(true);
    }
}

void fxIdleAdditional01::RegisterType() {
    ComponentTypes::Register<fxIdleAdditional01>(TYPE_NAME).Field("timeTodetach", &fxIdleAdditional01::timeTodetach);
}

void fxIdleAdditional01::Update() {
    localTime += korv::engine::Time::deltaTime();
    if (localTime <= timeTodetach || stopAlign) return;
    // Nothing here clears this flag or the clock, so the object detaches once in its life, even if
    // it is enabled again.
    stopAlign = true;
    transform()->SetParent(nullptr, true);
}

void FXActivatorFX::RegisterType() {
    ComponentTypes::Register<FXActivatorFX>(TYPE_NAME)
        .Field("FxobObject", &FXActivatorFX::FxobObject)
        .Field("TemplateObjct", &FXActivatorFX::TemplateObjct)
        .Message("onClick", &FXActivatorFX::onClick);
}

void FXActivatorFX::onClick() {
    // Both objects go off before either comes on, so they restart together; an empty reference is
    // skipped.
    for (GameObject* o : {FxobObject.get(), TemplateObjct.get()})
        if (o) o->SetActive(false);
    for (GameObject* o : {FxobObject.get(), TemplateObjct.get()})
        if (o) o->SetActive(true);
}

void fxDeathLightiningVexite::RegisterType() { ComponentTypes::Register<fxDeathLightiningVexite>(TYPE_NAME); }
