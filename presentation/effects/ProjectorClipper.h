#pragma once
// Fits a projector's near and far planes, once when the object starts, to the
// surface in front of it: within `distanceTolerance` either side of it.

#include "engine/Component.h"
#include "engine/render/Projector.h"

class ProjectorClipper : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ProjectorClipper";

    // Unset: the first projector on the object or below it.
    korv::engine::Ref<korv::engine::Projector> projector;
    float distanceTolerance = 0.5f;

    static void RegisterType();
    void Start() override;

private:
    float _origNearClipPlane = 0;
    float _origFarClipPlane = 0;
};
