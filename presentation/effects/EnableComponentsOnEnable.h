#pragma once
// Re-arms the delayed switches of its object each time the object is enabled:
// it enables the object's ActivateWithDelay and DeActivateWithDelay.

#include "engine/Component.h"

class EnableComponentsOnEnable : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "EnableComponentsOnEnable";

    static void RegisterType();

    void OnEnable() override;
};
