#pragma once
// A beam from a start object to a random point on the floor beside it: when
// enabled it picks an end 1 to 5 units off on x and on z (each side with one
// half chance) at the floor under the unit it belongs to; after every frame's
// updates it draws PointToLine points with the inner ones jittered by up to
// PointMove on each axis (or a straight two-point line without UseRandomPoint).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"
#include "engine/render/LineRenderer.h"

class fxPointToPointRandom : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxPointToPointRandom";

    korv::engine::Ref<korv::engine::GameObject> StartPointObject;
    bool UseRandomPoint = true;
    int PointToLine = 4;
    float PointMove = 0.5f;
    korv::engine::Ref<korv::engine::LineRenderer> linerenderer;
    korv::engine::Vector3 EndPointObject{1, 1, 1};
    int tPointToLine = 0;

    static void RegisterType();

    void OnEnable() override;
    void LateUpdate() override;

private:
    // 1 to 5 units to one side or the other, the side by a coin draw.
    static float SideOffset();
};
