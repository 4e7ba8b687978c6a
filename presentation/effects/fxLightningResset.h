#pragma once
// Restarts every energy field on its object and its active children each
// time the object is enabled.

#include "engine/Component.h"

class fxLightningResset : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxLightningResset";

    static void RegisterType();

    void OnEnable() override;
};
