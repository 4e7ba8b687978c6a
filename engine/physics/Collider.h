#pragma once
// Colliders: the shapes that hit tests and trigger contacts use, as
// components. A collider has an enabled flag, a trigger flag and world-space
// bounds; a box has a centre and a size, a capsule a centre, a radius, a
// height and the local axis its height runs along. The ray and shape queries
// over them come with the code that asks them.

#include "engine/Component.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {

class Collider : public Component {
public:
    static void RegisterType();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // The world-space box around the shape (the object's scale and rotation applied).
    virtual Bounds bounds() const = 0;

protected:
    Collider() = default;

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
};

class BoxCollider : public Collider {
public:
    static void RegisterType();

    // In the object's own space.
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds bounds() const override;
};

class CapsuleCollider : public Collider {
public:
    static void RegisterType();

    // The local axis the height runs along.
    enum class Direction { X = 0, Y = 1, Z = 2 };

    Vector3 center;
    float radius = 0.5f;
    // End to end, caps included; never less than the diameter in effect.
    float height = 2;
    Direction direction = Direction::Y;

    Bounds bounds() const override;
};

// Registers the collider types with the world's scene data (once).
void RegisterPhysicsTypes();

}  // namespace korv::engine
