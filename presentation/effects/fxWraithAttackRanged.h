#pragma once
// A spawned bullet shot that restarts whenever it is enabled: after
// BulletDelay it takes the start point's pose, starts its trail and shot
// particles, flies the bullet to the target point and plays the target
// particles once. It never reparents nor switches itself off.

#include <string>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/IFXUseTargetDirection.h"

class fxWraithAttackRanged : public korv::engine::Behaviour, public IFXUseTargetDirection {
public:
    static constexpr const char* TYPE_NAME = "fxWraithAttackRanged";

    korv::engine::Ref<korv::engine::GameObject> BulletObject;
    korv::engine::Ref<korv::engine::Transform> TargetPoint;
    korv::engine::Ref<korv::engine::Transform> StartPoint;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticleTrail;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticleShot;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticleTargetFX;
    float BulletDelay = 1;
    float BulletSpeed = 1;
    float EffectTime = 0;
    // "delay", "start", "targeting" or "none".
    std::string shotState = "delay";
    bool startShot = false;
    // Growth of the trail's start size per frame of flight.
    float SizeOverLifeTril = 0;
    float sizePSStarted = 0;
    // The target particles have been started.
    bool targetFx = false;

    static void RegisterType();

    void SetTargetDirection(korv::engine::Vector3 targetDirection) override;

    void OnEnable() override;
    void Update() override;

private:
    // False (logged once) when a part is missing: all are required.
    bool HasParts();
    void StepStart(float dt);

    bool _reported = false;
};
