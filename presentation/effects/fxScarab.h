#pragma once
// The scarab's attack effects: fxAttackScarab switches its particles on
// after timeToAlign and plays its sound once (unless sound is muted);
// fxScarabAtack01 leaves its parent until its attack starts and moves
// forward by each target distance it is given.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "presentation/effects/IFXUseTargetDirection.h"

class fxAttackScarab : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxAttackScarab";

    korv::engine::Ref<korv::engine::GameObject> fxParticles;
    float timeToAlign = 0.5f;
    float localTime = 0;
    bool fxStarted = false;
    korv::engine::Ref<korv::engine::AudioSource> audioSource;
    bool soundStarted = false;

    static void RegisterType();

    void OnEnable() override;
    void Update() override;
};

class fxScarabAtack01 : public korv::engine::Behaviour, public IFXUseTargetDirection {
public:
    static constexpr const char* TYPE_NAME = "fxScarabAtack01";

    bool ActionAtack = false;

    static void RegisterType();

    void SetTargetDirection(korv::engine::Vector3 targetDirection) override;
    void Update() override;
};
