#pragma once
// Effects the art restarts from a test button (StartTestFx): each switches
// itself off when it starts; fxCastSphere03 also lets its smoke out
// timeToStartSmoke seconds after each start. fxIdleAdditional01 leaves its
// parent once timeTodetach has passed. FXActivatorFX restarts its two objects
// from its button (onClick). fxDeathLightiningVexite only marks its object.

#include "engine/Component.h"
#include "engine/GameObject.h"

// Switched off at start; StartTestFx switches it off and on again.
class fxTestRestartEffect : public korv::engine::Behaviour {
public:
    void StartTestFx();
    void Start() override { gameObject()->SetActive(false); }
};

class fxCastSphere : public fxTestRestartEffect {
public:
    static constexpr const char* TYPE_NAME = "fxCastSphere";
    static void RegisterType();
};

class fxCastSphere01 : public fxTestRestartEffect {
public:
    static constexpr const char* TYPE_NAME = "fxCastSphere01";
    static void RegisterType();
};

class fxVexiteExplosion : public fxTestRestartEffect {
public:
    static constexpr const char* TYPE_NAME = "fxVexiteExplosion";
    static void RegisterType();
};

class fxIdleAdditional03 : public fxTestRestartEffect {
public:
    static constexpr const char* TYPE_NAME = "fxIdleAdditional03";
    static void RegisterType();
};

class fxCastSphere03 : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxCastSphere03";

    korv::engine::Ref<korv::engine::GameObject> SmokeObject;
    float timeToStartSmoke = 1;
    float localTime = 0;
    bool smokeStart = false;

    static void RegisterType();

    void StartTestFx();

    void Start() override;
    void Update() override;
};

class fxIdleAdditional01 : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxIdleAdditional01";

    float timeTodetach = 1;
    bool stopAlign = false;
    float localTime = 0;

    static void RegisterType();

    void Update() override;
};

class FXActivatorFX : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FXActivatorFX";

    korv::engine::Ref<korv::engine::GameObject> FxobObject;
    korv::engine::Ref<korv::engine::GameObject> TemplateObjct;

    static void RegisterType();

    void onClick();
};

class fxDeathLightiningVexite : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxDeathLightiningVexite";
    static void RegisterType();
};
