#pragma once
// The gradient effect: tints the graphics of its object with a colour
// gradient along one axis of their rect (left to right, or bottom to top),
// multiplying their colour and alpha.

#include "engine/FieldTable.h"
#include "engine/maths/Gradient.h"
#include "engine/ui/Layout.h"

namespace korv::engine {

class UIGradient : public UIBehaviour {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    static void RegisterType();

    Gradient gradient;
    Direction direction = Direction::Horizontal;

    Gradient EffectGradient() const { return gradient; }
    void SetEffectGradient(const Gradient& g) { gradient = g; }
    // The tint at a share (0..1) of the axis.
    Color TintAt(float share) const { return gradient.Evaluate(share); }
};

// A gradient in scene data: {"mode": 0|1, "colorKeys": [{"color": …, "time": t}],
// "alphaKeys": [{"alpha": a, "time": t}]}.
template <>
struct FieldCodec<Gradient> {
    static nlohmann::json Dump(const Gradient& v);
    static void Load(Gradient& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const Gradient& from, Gradient& to, const FieldContext&) { to = from; }
};

}  // namespace korv::engine
