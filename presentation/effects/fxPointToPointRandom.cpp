/*
 * Draws a beam from a start object to a point chosen at random on enable. The start is read again
 * each frame while the end stays fixed until the next enable, so the beam stretches if the start
 * moves. The inner points are drawn anew each frame, which makes the beam flicker.
 */
#include "presentation/effects/fxPointToPointRandom.h"

#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;
using engine::Random;
using engine::Vector3;

void fxPointToPointRandom::RegisterType() {
    engine::ComponentTypes::Register<fxPointToPointRandom>(TYPE_NAME)
        .Field("StartPointObject", &fxPointToPointRandom::StartPointObject)
        .Field("UseRandomPoint", &fxPointToPointRandom::UseRandomPoint)
        .Field("PointToLine", &fxPointToPointRandom::PointToLine)
        .Field("PointMove", &fxPointToPointRandom::PointMove)
        .Field("EndPointObject", &fxPointToPointRandom::EndPointObject);
}

float fxPointToPointRandom::SideOffset() {
    // One draw picks the sign and a second the size, so the offset never falls between -1 and 1; a
    // draw of 0.7 leads to the range -5 to -1.
    const bool negative = Random::value() > 0.5f;
    return negative ? Random::Range(-5.0f, -1.0f) : Random::Range(1.0f, 5.0f);
}

void fxPointToPointRandom::OnEnable() {
    linerenderer = GetComponent<engine::LineRenderer>();
    engine::GameObject* start = StartPointObject.get();
    if (!start) return;
    const Vector3 from = start->transform()->position();
    const float x = SideOffset();
    const float z = SideOffset();
    const Unit* unit = gameObject()->GetComponentInParent<Unit>();
    // Without a Unit among the parents, the start's own height cancels out and the end lies at y
    // 0.
    const float height = unit ? unit->transform()->position().y : from.y;
    EndPointObject = {from.x + x, from.y - height, from.z + z};
}

void fxPointToPointRandom::LateUpdate() {
    engine::LineRenderer* line = linerenderer.get();
    if (!line) return;
    const int n = UseRandomPoint ? PointToLine : 2;
    tPointToLine = n;
    line->SetPositionCount(n);
    engine::GameObject* start = StartPointObject.get();
    if (start) {
        const Vector3 from = start->transform()->position();
        line->SetPosition(0, from);
        if (UseRandomPoint) {
            // Divides by n: with the end 8 units away and n 4, the inner points lie around 2 and 4
            // units, before jitter.
            const Vector3 step = (EndPointObject - from) / static_cast<float>(n);
            for (int i = 1; i < n - 1; ++i) {
                const float dx = Random::Range(-PointMove, PointMove);
                const float dy = Random::Range(-PointMove, PointMove);
                const float dz = Random::Range(-PointMove, PointMove);
                line->SetPosition(i, from + step * static_cast<float>(i) + Vector3{dx, dy, dz});
            }
        }
    }
    // Set outside the start check, so the end point is placed even without a start object.
    line->SetPosition(n - 1, EndPointObject);
}
