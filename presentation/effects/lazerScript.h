#pragma once
// A laser between two points: its line, 0.2 wide at both ends, runs from
// startPoint to endPoint each frame.

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/render/LineRenderer.h"

class lazerScript : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "lazerScript";
    static constexpr float WIDTH = 0.2f;

    korv::engine::Ref<korv::engine::Transform> startPoint;
    korv::engine::Ref<korv::engine::Transform> endPoint;
    korv::engine::Ref<korv::engine::LineRenderer> laserLine;

    static void RegisterType();

    void Start() override;
    void Update() override;
};
