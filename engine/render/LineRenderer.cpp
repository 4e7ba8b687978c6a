/*
 * Holds the points of a line and answers where each lies in the world, how wide the line is there
 * and what box encloses the points. WorldPoint applies the object's transform when needed, and
 * bounds is built on it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace korv::engine {

void LineRenderer::RegisterType() {
    // A registered type has a name, so repeated calls stop here; the base is registered before the
    // type that refers to it.
    if (!TypeOf<LineRenderer>().name.empty()) return;
    Renderer::RegisterType();
    ComponentTypes::Register<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("positions", &LineRenderer::positions_);
}

// Negative counts become 0 before the cast, which would otherwise turn them into huge sizes.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

float LineRenderer::WidthAt(int index) const {
    const int last = positionCount() - 1;
    // Avoids dividing by zero for a single point. With three points and widths 0.1 to 0.5, index 1
    // gives t = 0.5 and width 0.3.
    if (last <= 0) return startWidth;
    const float t = static_cast<float>(index) / static_cast<float>(last);
    return startWidth + (endWidth - startWidth) * t;
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
    // Starts at the first point, since an empty box at the origin would stretch the result to
    // include the origin.
    Bounds out(WorldPoint(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) out.Encapsulate(WorldPoint(i));
    return out;
}

}  // namespace korv::engine
