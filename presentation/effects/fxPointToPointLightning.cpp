/*
 * Redraws a line renderer as a jagged bolt, or as a straight line, on a countdown. Enabling
 * records the end object's position and draws a point count; LateUpdate runs the countdown and
 * calls Redraw when it expires. Redraw moves the end object itself before placing the points, so
 * the recorded position serves as the fixed centre of the jitter.
 */
#include "presentation/effects/fxPointToPointLightning.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;
using engine::Random;
using engine::Vector3;

void fxPointToPointLightning::RegisterType() {
    engine::ComponentTypes::Register<fxPointToPointLightning>(TYPE_NAME)
        .Field("StartPointObject", &fxPointToPointLightning::StartPointObject)
        .Field("EndPointObject", &fxPointToPointLightning::EndPointObject)
        .Field("EndPoinMoveX", &fxPointToPointLightning::EndPoinMoveX)
        .Field("EndPoinMoveZ", &fxPointToPointLightning::EndPoinMoveZ)
        .Field("UseRandomPoint", &fxPointToPointLightning::UseRandomPoint)
        .Field("PointToLineMax", &fxPointToPointLightning::PointToLineMax)
        .Field("PointToLineMin", &fxPointToPointLightning::PointToLineMin)
        .Field("PointMove", &fxPointToPointLightning::PointMove)
        .Field("WidthLighning", &fxPointToPointLightning::WidthLighning)
        .Field("Tmp", &fxPointToPointLightning::Tmp)
        .Field("CameraToLock", &fxPointToPointLightning::CameraToLock)
        .Field("DelayCounter", &fxPointToPointLightning::DelayCounter);
}

// With PointToLineMax 6 and PointToLineMin 3 this gives 4 + (0 to 2), so 4, 5 or 6.
int fxPointToPointLightning::DrawPointCount() const {
    // Above the excluded end: PointToLineMin + 1 up to PointToLineMax.
    if (PointToLineMax > PointToLineMin) return PointToLineMin + 1 + Random::Range(0, PointToLineMax - PointToLineMin);
    // Here the maximum is not above the minimum: 3 and 6 give 3, 4 or 5.
    return Random::Range(PointToLineMax, PointToLineMin);
}

void fxPointToPointLightning::TakeEndAndCount() {
    if (engine::GameObject* end = EndPointObject.get()) EndPointMotionTarget = end->transform()->position();
    // Drawn here and not in Redraw, so the bolt keeps one point count until it is enabled again.
    PointToLine = DrawPointCount();
}

void fxPointToPointLightning::OnEnable() {
    TakeEndAndCount();
    DelayFor = DelayCounter;
}

void fxPointToPointLightning::Start() {
    TakeEndAndCount();
    linerenderer = GetComponent<engine::LineRenderer>();
}

void fxPointToPointLightning::LateUpdate() {
    DelayFor -= engine::Time::deltaTime();
    // With DelayCounter 0 the countdown is below zero after any frame that took time, so each such
    // frame redraws.
    if (DelayFor > 0) return;
    Redraw();
    DelayFor = DelayCounter;
}

void fxPointToPointLightning::Redraw() {
    engine::LineRenderer* line = linerenderer.get();
    if (!line) return;
    const int n = UseRandomPoint ? PointToLine : 2;
    tPointToLine = n;
    line->SetVertexCount(n);
    engine::GameObject* start = StartPointObject.get();
    engine::GameObject* end = EndPointObject.get();
    if (start) line->SetPosition(0, start->transform()->position());
    // The jittered bolt needs its start, end, orientation frame and camera on the template.
    if (UseRandomPoint && start && end && Tmp && CameraToLock) {
        const float dx = Random::Range(-EndPoinMoveX, EndPoinMoveX);
        const float dz = Random::Range(-EndPoinMoveZ, EndPoinMoveZ);
        // Offsets from the recorded position, not the current one; otherwise the jitter would add
        // up and the end would wander off.
        end->transform()->SetPosition(EndPointMotionTarget + Vector3{dx, 0, dz});
        const Vector3 from = start->transform()->position();
        const Vector3 to = end->transform()->position();
        const Vector3 dir = (to - from).normalized();
        const float length = Vector3::Distance(from, to);
        localLigningWidth = Random::Range(0.0f, WidthLighning);
        line->SetWidth(localLigningWidth, localLigningWidth);
        engine::Transform* frame = Tmp->transform();
        frame->SetPosition(from);
        // Looking along the bolt makes the frame's right axis perpendicular to it, and the inner
        // points are shifted along that axis.
        frame->LookAt(from + dir, CameraToLock->transform()->position());
        // Divides by n: for length 8 and n 4 the step is 2, so the inner points sit at 2 and 4 and
        // the last point at 8.
        const Vector3 step = dir * length / static_cast<float>(n);
        for (int i = 1; i < n - 1; ++i)
            line->SetPosition(i, from + step * static_cast<float>(i) + frame->right() * Random::Range(-PointMove, PointMove));
    }
    // Comes after the jitter so that the line ends where the end object now stands.
    if (end) line->SetPosition(n - 1, end->transform()->position());
}
