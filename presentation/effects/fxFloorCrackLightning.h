#pragma once
// Shows a random share of its crack lights each time its object is enabled:
// each object of LightObjects stays on when its draw in [0, 1] falls below Edge.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class fxFloorCrackLightning : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxFloorCrackLightning";

    std::vector<korv::engine::Ref<korv::engine::GameObject>> LightObjects;
    float Edge = 0.5f;
    float RandomNumber = 0.5f;

    static void RegisterType();

    void OnEnable() override;
};
