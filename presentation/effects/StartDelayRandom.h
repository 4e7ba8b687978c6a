#pragma once
// Gives every particle system below it one shared random start delay when it
// is created: one draw in [startRandomRange, endRandomRange], set on each
// system on the object and its active children while its object is off.

#include "engine/Component.h"

class StartDelayRandom : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "StartDelayRandom";

    float startRandomRange = 0;
    float endRandomRange = 1;

    static void RegisterType();

    void Awake() override;
};
