#pragma once
// Straight beams between two objects: after every frame's updates
// (fxPointToPoint) or in the frame's ordinary step (FXLightningActive) the
// line's first point goes to the start object and its second to the end
// object, while both are set.

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"
#include "engine/render/LineRenderer.h"

class fxPointToPoint : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxPointToPoint";

    korv::engine::Ref<korv::engine::GameObject> StartPointObject;
    korv::engine::Ref<korv::engine::GameObject> EndPointObject;
    korv::engine::Ref<korv::engine::LineRenderer> linerenderer;
    std::array<korv::engine::Vector3, 2> points{};

    static void RegisterType();

    void Start() override { linerenderer = GetComponent<korv::engine::LineRenderer>(); }
    void LateUpdate() override { Join(); }

protected:
    void Join();
};

class FXLightningActive : public fxPointToPoint {
public:
    static constexpr const char* TYPE_NAME = "FXLightningActive";

    static void RegisterType();

    void Update() override { Join(); }
    void LateUpdate() override {}
};
