#pragma once
// Lights and the effect components that sit on cameras.

#include "engine/Component.h"
#include "engine/maths/Color.h"

namespace korv::engine {

class Light : public Behaviour {
public:
    enum class Type { Spot, Directional, Point };
    static void RegisterType();

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

// An image effect of a camera: its settings and whether it is on. The
// software renderer draws no post effects; the effects are kept for the
// code that switches and removes them.
class ImageEffect : public Behaviour {
public:
    static void RegisterType();
    float intensity = 1;
};

// The grey-scale effect.
class GrayscaleEffect : public ImageEffect {
public:
    static void RegisterType();
    float rampOffset = 0;
};

}  // namespace korv::engine
