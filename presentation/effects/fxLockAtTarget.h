#pragma once
// Waits `delay` seconds, then flies the effect to its target object at
// `speed` and stops there.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"

class fxLockAtTarget : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxLockAtTarget";

    korv::engine::Ref<korv::engine::GameObject> ObjectToTarget;
    float delay = 1;
    float speed = 10;
    float loaclTime = 0;
    // Where the target was when the effect started; the local position it takes back when enabled.
    korv::engine::Vector3 startPosition;
    // The target has been reached.
    bool targeting = false;

    static void RegisterType();

    void Start() override;
    void OnEnable() override;
    void Update() override;
};
