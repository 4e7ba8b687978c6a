/*
 * Drives an obelisk's attack through a small string state machine on top of the shared attack
 * effect. fxAtack begins the attack and sets the state to "Atack"; Update then grows it until
 * localTime passes timeAtack, ends it once and returns to "none". fxStopAction works on the
 * particles and leaves the state alone.
 */
#include "presentation/effects/fxObeliscController.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/maths/Quaternion.h"

using korv::engine::ParticleSystem;

void fxObeliscController::RegisterType() {
    ObeliskAttackEffect::RegisterType();
    korv::engine::ComponentTypes::Register<fxObeliscController>(TYPE_NAME)
        .Base<ObeliskAttackEffect>()
        .Field("ParticlesLoop", &fxObeliscController::ParticlesLoop)
        .Field("ParticlesCircle", &fxObeliscController::ParticlesCircle)
        .Field("EnergyLine", &fxObeliscController::EnergyLine)
        .Field("ObjectForRotation", &fxObeliscController::ObjectForRotation)
        .Field("directionForRotaion", &fxObeliscController::directionForRotaion)
        .Field("angleForRotaion", &fxObeliscController::angleForRotaion)
        .Message("fxAtack", &fxObeliscController::fxAtack)
        .Message("fxStopAction", &fxObeliscController::fxStopAction);
}

void fxObeliscController::Start() {
    if (korv::engine::GameObject* turned = ObjectForRotation.get()) {
        korv::engine::Transform* t = turned->transform();
        // Multiplying on the right turns the object about its own local axis, on top of the
        // rotation it already has.
        t->SetLocalRotation(t->localRotation() * korv::engine::Quaternion::AngleAxis(angleForRotaion, directionForRotaion));
    }
    ParticleSystem* control = ParticlesForControl.get();
    if (control && !psLoopPlay) {
        control->loop = false;
        control->Stop();
    }
    if (ParticleSystem* glow = ParticlesForAtackFx.get()) glow->gameObject()->SetActive(false);
    TakeStartValues();
}

void fxObeliscController::fxStopAction() {
    for (ParticleSystem* system : {ParticlesForControl.get(), ParticlesForAtackFx.get(), ParticlesCircle.get()})
        if (system) system->Stop();
    for (const auto& loop : ParticlesLoop)
        if (ParticleSystem* system = loop.get()) system->Stop();
    if (korv::engine::GameObject* line = EnergyLine.get())
        if (auto* clips = line->GetComponent<korv::engine::Animation>()) clips->Play();
}

void fxObeliscController::fxAtack() {
    obeliskState = "Atack";
    // Cleared so that Update handles the end of this attack too; left set, the state would stay at
    // "Atack".
    flag1 = false;
    BeginAttack();
}

void fxObeliscController::Update() {
    // "hide" lasts until the next update only, where it becomes "none" and the check below
    // returns.
    if (obeliskState == "hide") obeliskState = "none";
    if (obeliskState != "Atack") return;
    if (localTime <= timeAtack) {
        Grow(korv::engine::Time::deltaTime());
    } else if (!flag1) {
        // The flag and the "none" state both keep EndAttack from running again for the same
        // attack.
        flag1 = true;
        EndAttack();
        obeliskState = "none";
    }
}
