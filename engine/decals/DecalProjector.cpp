/*
 * Holds the geometry of a decal's box: the way it projects, world points in its own axes, and a
 * rotation to aim it.
 */
#include "engine/decals/DecalProjector.h"

#include <cmath>

namespace korv::engine {

DecalProjector::DecalProjector(Vector3 position_, Quaternion rotation_, Vector3 scale_, float cullingAngle_, float meshOffset_,
                               int uv1RectangleIndex_, int uv2RectangleIndex_)
    : position(position_),
      rotation(rotation_),
      scale(scale_),
      cullingAngle(cullingAngle_),
      meshOffset(meshOffset_),
      uv1RectangleIndex(uv1RectangleIndex_),
      uv2RectangleIndex(uv2RectangleIndex_) {}

Vector3 DecalProjector::ProjectionDirection() const { return (rotation * Vector3(0, -1, 0)).normalized(); }

Vector3 DecalProjector::ToBoxSpace(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    // An axis of size zero gives 0 instead of a division by zero. With size 2, a point 1 from the
    // centre gives 0.5, the face of the box.
    auto share = [](float v, float size) { return size != 0 ? v / size : 0.0f; };
    return {share(local.x, scale.x), share(local.y, scale.y), share(local.z, scale.z)};
}

Quaternion DecalProjector::ProjectorRotation(Vector3 forward, Vector3 up) {
    const Vector3 y = -forward.normalized();
    // Takes out the part of up that runs along y, leaving the two at right angles. If almost
    // nothing is left, another axis is used, chosen so that it is not nearly parallel to y.
    Vector3 z = up - y * Vector3::Dot(up, y);
    if (z.magnitude() < 1e-5f) {
        const Vector3 other = std::fabs(y.z) < 0.9f ? Vector3::forward() : Vector3::right();
        z = other - y * Vector3::Dot(other, y);
    }
    return Quaternion::LookRotation(z.normalized(), y);
}

}  // namespace korv::engine
