#pragma once
// The attack of an obelisk, shared by its controller and by the variant that
// attacks whenever it is enabled: during `timeAtack` seconds the main
// particles emit `particlesForAtack` a second and grow from their own scale
// and colour towards `sizeAtack` and `targeColor` while the floor glow shows;
// then they fall back to 40 a second at their own scale and colour.

#include "engine/Component.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"

class ObeliskAttackEffect : public korv::engine::Behaviour {
public:
    korv::engine::Ref<korv::engine::ParticleSystem> ParticlesForControl;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticlesForAtackFx;
    float timeAtack = 2;
    korv::engine::Vector3 sizeAtack;
    int particlesForAtack = 500;
    float timeToShowFloorGlow = 2;
    korv::engine::Color targeColor;
    bool psLoopPlay = false;
    // targeColor minus the main particles' start colour (alpha included).
    korv::engine::Color tColor;
    korv::engine::Color startColor;
    float localTime = 0;
    korv::engine::Vector3 sizePs;
    // sizeAtack minus sizePs.
    korv::engine::Vector3 tempVector;

    // The emission rate of the main particles outside an attack.
    static constexpr float RestingEmissionRate = 40;

    // Registers the shared fields; the derived types name this type as their base.
    static void RegisterType();

protected:
    // The main particles' own scale and colour, and the distances to the attack's end values.
    void TakeStartValues();
    // Emission at the attack's rate, looping off, play; the floor glow lives the attack and its own time.
    void BeginAttack();
    // Adds the frame time and sets scale and colour for the time reached.
    void Grow(float dt);
    // Back to the resting rate, scale and colour (looping and playing again with psLoopPlay); the floor glow stops.
    void EndAttack();
};
