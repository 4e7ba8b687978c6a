#pragma once
// One decal of a skinned-decal root: a box (centred on its position, turned
// by its rotation, `scale` wide) that projects down its local -y axis onto the
// triangles inside it, with the atlas rectangle its decal shows.

#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

class DecalProjector {
public:
    DecalProjector(Vector3 position, Quaternion rotation, Vector3 scale, float cullingAngle, float meshOffset,
                   int uv1RectangleIndex, int uv2RectangleIndex);

    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Triangles turned further than this (degrees) from facing the projector are left out.
    float cullingAngle;
    // How far the decal's vertices stand off the surface, along its normals.
    float meshOffset;
    int uv1RectangleIndex;
    int uv2RectangleIndex;

    // The direction it projects in (its local -y), unit length.
    Vector3 ProjectionDirection() const;
    // A world point in the box's own axes, each in -0.5..0.5 inside the box.
    Vector3 ToBoxSpace(Vector3 world) const;

    // The rotation whose local -y is `forward` and whose local z lies as near `up` as it can
    // (another axis when `forward` runs along `up`).
    static Quaternion ProjectorRotation(Vector3 forward, Vector3 up);
};

}  // namespace korv::engine
