#pragma once
// Shows a random share of the lightning lines below it each time its object
// is enabled: every line renderer's object (inactive ones included) stays on
// when ligningRandom beats a draw in [0, 1].

#include "engine/Component.h"

class fxCastSphere02 : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxCastSphere02";

    float ligningRandom = 0.6f;

    static void RegisterType();

    void OnEnable() override;
};
