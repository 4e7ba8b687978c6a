#pragma once
// A projector casts its material down its forward axis onto what lies between
// its near and far planes. The software renderer draws it as a square of the
// material's colour, `orthographicSize` either side of the centre in the
// projector's own right and up axes, where its forward ray first meets a
// collider on its layers.

#include <array>

#include "engine/Component.h"
#include "engine/maths/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace korv::engine {

class Projector : public Behaviour {
public:
    static void RegisterType();

    // Half the width of the projected square, in world units.
    float orthographicSize = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    Ref<Material> material;
    // Layers of the colliders it lands on (bit per layer).
    int ignoreLayers = 0;

    // The world corners of the projected square (lifted a little towards the
    // projector); false when nothing lies between the near and far planes.
    bool ProjectedSquare(std::array<Vector3, 4>& corners) const;
};

}  // namespace korv::engine
