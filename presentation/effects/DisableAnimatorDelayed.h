#pragma once
// Stops its object's animator delayInSecs seconds (scaled time) after the
// object starts, and disables itself with it.

#include "engine/Component.h"
#include "engine/Routine.h"

class DisableAnimatorDelayed : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DisableAnimatorDelayed";

    float delayInSecs = 5;

    static void RegisterType();

    void Start() override;

private:
    korv::engine::Routine DisableAfterDelay();
};
