/*
 * Supplies the steps of an attack and leaves their timing to the derived types. TakeStartValues
 * comes first, while the particles are at rest, since the later steps start from and return to
 * what it read; then come BeginAttack, Grow with each frame's time, and EndAttack. Either particle
 * system may be unset, and its part is then skipped.
 */
#include "presentation/effects/ObeliskAttackEffect.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using korv::engine::ParticleSystem;

void ObeliskAttackEffect::RegisterType() {
    korv::engine::ComponentTypes::Register<ObeliskAttackEffect>("ObeliskAttackEffect")
        .Field("ParticlesForControl", &ObeliskAttackEffect::ParticlesForControl)
        .Field("ParticlesForAtackFx", &ObeliskAttackEffect::ParticlesForAtackFx)
        .Field("timeAtack", &ObeliskAttackEffect::timeAtack)
        .Field("sizeAtack", &ObeliskAttackEffect::sizeAtack)
        .Field("particlesForAtack", &ObeliskAttackEffect::particlesForAtack)
        .Field("timeToShowFloorGlow", &ObeliskAttackEffect::timeToShowFloorGlow)
        .Field("targeColor", &ObeliskAttackEffect::targeColor)
        .Field("psLoopPlay", &ObeliskAttackEffect::psLoopPlay);
}

void ObeliskAttackEffect::TakeStartValues() {
    ParticleSystem* control = ParticlesForControl.get();
    if (control) {
        sizePs = control->transform()->localScale();
        startColor = control->startColor;
    }
    tempVector = sizeAtack - sizePs;
    tColor = targeColor - startColor;
}

void ObeliskAttackEffect::BeginAttack() {
    if (ParticleSystem* control = ParticlesForControl.get()) {
        control->emissionRate = static_cast<float>(particlesForAtack);
        control->loop = false;
        control->Play();
    }
    localTime = 0;
    if (ParticleSystem* glow = ParticlesForAtackFx.get()) {
        // Set before the object goes active; with the defaults of 2 and 2 the glow's particles
        // live 4 seconds.
        glow->startLifetime = timeToShowFloorGlow + timeAtack;
        glow->gameObject()->SetActive(true);
    }
}

void ObeliskAttackEffect::Grow(float dt) {
    localTime += dt;
    // An attack without a length is at its end at once (a share of time over nothing has no value).
    const float share = timeAtack > 0 ? localTime / timeAtack : 1.0f;
    if (ParticleSystem* control = ParticlesForControl.get()) {
        // From scale 1 towards 3, tempVector is 2, so half the time gives 1 + 2 * 0.5 = 2. The
        // share is not held at 1, so growth goes on until the caller ends the attack.
        control->transform()->SetLocalScale(sizePs + tempVector * share);
        control->startColor = startColor + tColor * share;
    }
}

void ObeliskAttackEffect::EndAttack() {
    if (ParticleSystem* control = ParticlesForControl.get()) {
        control->emissionRate = RestingEmissionRate;
        control->transform()->SetLocalScale(sizePs);
        control->startColor = startColor;
        if (psLoopPlay) {
            control->loop = true;
            control->Play();
        }
    }
    // The glow stops emitting, but its object is left active.
    if (ParticleSystem* glow = ParticlesForAtackFx.get()) glow->Stop();
}
