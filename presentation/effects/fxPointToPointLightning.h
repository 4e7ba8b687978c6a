#pragma once
// A lightning bolt between two objects, redrawn every DelayCounter seconds
// (0: every frame) after the frame's updates. With UseRandomPoint the end
// jitters around where it stood when enabled, the width is drawn anew and
// the inner points are thrown sideways (across the view, by the camera) by up
// to PointMove; without it the bolt is a straight two-point line.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

class fxPointToPointLightning : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxPointToPointLightning";

    korv::engine::Ref<korv::engine::GameObject> StartPointObject;
    korv::engine::Ref<korv::engine::GameObject> EndPointObject;
    float EndPoinMoveX = 0;
    float EndPoinMoveZ = 0;
    bool UseRandomPoint = false;
    int PointToLineMax = 4;
    int PointToLineMin = 4;
    float PointMove = 0;
    float WidthLighning = 1;
    korv::engine::Ref<korv::engine::GameObject> Tmp;
    korv::engine::Ref<korv::engine::Camera> CameraToLock;
    korv::engine::Ref<korv::engine::LineRenderer> linerenderer;
    float localLigningWidth = 0;
    float DelayCounter = 0;
    korv::engine::Vector3 EndPointMotionTarget;
    int PointToLine = 0;
    float DelayFor = 0;
    int tPointToLine = 0;

    static void RegisterType();

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    // A whole number with PointToLineMax as the included and PointToLineMin as the excluded end.
    int DrawPointCount() const;

private:
    void TakeEndAndCount();
    void Redraw();
};
