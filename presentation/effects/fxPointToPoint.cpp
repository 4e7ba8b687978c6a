/*
 * Pins the two ends of a line renderer to two objects by copying their world positions each frame.
 * Both classes share Join and differ only in the callback that runs it.
 */
#include "presentation/effects/fxPointToPoint.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine = korv::engine;

void fxPointToPoint::RegisterType() {
    engine::ComponentTypes::Register<fxPointToPoint>(TYPE_NAME)
        .Field("StartPointObject", &fxPointToPoint::StartPointObject)
        .Field("EndPointObject", &fxPointToPoint::EndPointObject);
}

void FXLightningActive::RegisterType() {
    fxPointToPoint::RegisterType();
    engine::ComponentTypes::Register<FXLightningActive>(TYPE_NAME).Base<fxPointToPoint>();
}

void fxPointToPoint::Join() {
    engine::GameObject* start = StartPointObject.get();
    engine::GameObject* end = EndPointObject.get();
    engine::LineRenderer* line = linerenderer.get();
    // Start caches the line renderer, so nothing is drawn before that; with an object missing, the
    // line keeps its last points.
    if (!start || !end || !line) return;
    points[0] = start->transform()->position();
    points[1] = end->transform()->position();
    line->SetPosition(0, points[0]);
    line->SetPosition(1, points[1]);
}
