#pragma once
// Switches on shotCount objects of fxList one by one, delayShot seconds
// apart, each at a random uniform scale; setActionFx (called by the clip)
// switches them off and starts again.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class fxShield : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxShield";

    std::vector<korv::engine::Ref<korv::engine::GameObject>> fxList;
    int shotCount = 3;
    float delayShot = 0.5f;
    float scaleMin = 1;
    float scaleMax = 3;
    float localTime = 0;
    int curShot = 0;

    static void RegisterType();

    void setActionFx();

    void Start() override { setActionFx(); }
    void Update() override;
};
