/*
 * Grows a box by widening its corners to take in the point, then rebuilding centre and half size
 * from them.
 */
#include "engine/maths/Shapes.h"

namespace korv::engine {

void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {Mathf::Min(lo.x, p.x), Mathf::Min(lo.y, p.y), Mathf::Min(lo.z, p.z)};
    hi = {Mathf::Max(hi.x, p.x), Mathf::Max(hi.y, p.y), Mathf::Max(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

}  // namespace korv::engine
