/*
 * Registers the box and capsule colliders with the component registry and works out their
 * world-space boxes. RegisterPhysicsTypes is the way in, and each derived type registers Collider
 * before naming it as its base. The boxes are computed from the transform on every call; nothing
 * is cached here.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/maths/Matrix4x4.h"

namespace korv::engine {

namespace {

// The world box around a local box carried by the transform (around its eight moved corners).
Bounds WorldBoxOf(const Transform& t, Vector3 center, Vector3 size) {
    const Matrix4x4 m = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
    const Vector3 half = size * 0.5f;
    // Starts as a point at the moved centre, so that the box grows from there and not from the
    // origin.
    Bounds out(m.MultiplyPoint(center), Vector3::zero());
    // Bits 0, 1 and 2 of i pick the sides: i = 5 is the corner at +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint(
            {center.x + (i & 1 ? half.x : -half.x), center.y + (i & 2 ? half.y : -half.y),
             center.z + (i & 4 ? half.z : -half.z)}));
    return out;
}

}  // namespace

void Collider::RegisterType() {
    // A registered type has a name, so the second derived type's call stops here.
    if (!TypeOf<Collider>().name.empty()) return;
    ComponentTypes::Register<Collider>("Collider")
        .Field("enabled", &Collider::enabled_)
        .Field("isTrigger", &Collider::isTrigger_);
}

void BoxCollider::RegisterType() {
    Collider::RegisterType();
    ComponentTypes::Register<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

Bounds BoxCollider::bounds() const { return WorldBoxOf(*transform(), center, size); }

void CapsuleCollider::RegisterType() {
    Collider::RegisterType();
    ComponentTypes::Register<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

// The box of the capsule along its axis: the diameter across, the height (at
// least the diameter) along.
Bounds CapsuleCollider::bounds() const {
    const float diameter = std::fabs(radius) * 2;
    // With radius 0.5, a height of 2 gives a length of 2 and a height of 0.4 gives 1.
    const float length = std::max(std::fabs(height), diameter);
    Vector3 size(diameter, diameter, diameter);
    switch (direction) {
        case Direction::X: size.x = length; break;
        case Direction::Y: size.y = length; break;
        case Direction::Z: size.z = length; break;
    }
    return WorldBoxOf(*transform(), center, size);
}

void RegisterPhysicsTypes() {
    // The box and capsule registrations have no guard of their own; this flag keeps them to one
    // run.
    static bool done = false;
    if (done) return;
    done = true;
    BoxCollider::RegisterType();
    CapsuleCollider::RegisterType();
}

}  // namespace korv::engine
