#pragma once
// The obelisk of the pyramid level: turned once when it starts; `fxAtack`
// (also from clip events) charges its particles for `timeAtack` seconds;
// `fxStopAction` (the quest object's activation) stops every particle system
// of it and plays its energy line. States "none", "Atack" and "hide".

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "presentation/effects/ObeliskAttackEffect.h"

class fxObeliscController : public ObeliskAttackEffect {
public:
    static constexpr const char* TYPE_NAME = "fxObeliscController";

    std::vector<korv::engine::Ref<korv::engine::ParticleSystem>> ParticlesLoop;
    korv::engine::Ref<korv::engine::ParticleSystem> ParticlesCircle;
    // Holds the clip player of the energy line.
    korv::engine::Ref<korv::engine::GameObject> EnergyLine;
    korv::engine::Ref<korv::engine::GameObject> ObjectForRotation;
    korv::engine::Vector3 directionForRotaion{0, 1, 0};
    float angleForRotaion = 90;
    std::string obeliskState = "none";
    // The end of the current attack has been handled.
    bool flag1 = false;

    static void RegisterType();

    void fxStopAction();
    void fxAtack();

    void Start() override;
    void Update() override;
};
