#pragma once
// A played-in-place bullet shot: after BulletDelay the effect takes the start
// point's pose, starts its trail (and shot particles and the start point's
// clip), flies the bullet to the target point, then plays the target
// particles (or waits out the trail) and switches itself off.

#include <string>

#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/IFXUseTargetDirection.h"
#include "presentation/effects/fxBaseAnimation.h"

class fxQuellshadeAttackRanged : public fxBaseAnimation, public IFXUseTargetDirection {
public:
    static constexpr const char* TYPE_NAME = "fxQuellshadeAttackRanged";

    korv::engine::Ref<korv::engine::GameObject> BulletObject;
    korv::engine::Ref<korv::engine::Transform> TargetPoint;
    korv::engine::Ref<korv::engine::Transform> StartPoint;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticleTrail;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticleShot;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticleTargetFX;
    float BulletDelay = 1;
    float BulletSpeed = 1;
    bool SetParentNull = true;
    float EffectTime = 0;
    // "delay", "start", "targeting" or "none".
    std::string shotState = "delay";
    bool startShot = false;
    // Growth of the trail's start size per frame of flight.
    float SizeOverLifeTril = 0;
    float sizePSStarted = 0;
    korv::engine::Ref<korv::engine::Transform> firstParent;

    static void RegisterType();

    void Play() override;
    void Hide() override;
    void SetTargetDirection(korv::engine::Vector3 targetDirection) override;

    void Start() override;
    void Update() override;

private:
    // False (logged once) when a required part is missing.
    bool HasParts();
    void StepStart(float dt);
    void StepTargeting();

    bool _reported = false;
};
