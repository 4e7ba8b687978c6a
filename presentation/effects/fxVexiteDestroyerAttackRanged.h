#pragma once
// A volley: bullet i switches on one frame after reloadTime[i] seconds since
// the volley was enabled, each shot with the weapon's glow particles and
// glass-glow clip. The clock never restarts between shots.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/IFXUseTargetDirection.h"

class fxVexiteDestroyerAttackRanged : public korv::engine::Behaviour, public IFXUseTargetDirection {
public:
    static constexpr const char* TYPE_NAME = "fxVexiteDestroyerAttackRanged";
    static constexpr const char* GLOW_CLIP = "fxDestroyerWeaponGlassGlow";

    std::vector<korv::engine::Ref<korv::engine::GameObject>> bulletsObject;
    // Entry i: seconds since the volley was enabled before shot i.
    std::vector<float> reloadTime;
    korv::engine::Ref<korv::engine::ParticleSystem> GlowOnShot;
    korv::engine::Ref<korv::engine::GameObject> WeaponGlowObject;
    korv::engine::Ref<korv::engine::Transform> Target;
    // "delay", "shot" or "none".
    std::string stateFx = "delay";
    float fxTime = 0;
    int curentBullet = 0;

    static void RegisterType();

    void SetTargetDirection(korv::engine::Vector3 targetDirection) override;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Shoot();
};
