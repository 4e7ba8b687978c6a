#pragma once
// Easing curves: fixed formulas of the eased share (0 at the start, 1 at the
// end; back and elastic overshoot in between) for a time share t in 0..1.

#include "core/EnumNames.h"

namespace korv::engine {

KORV_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
          InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
          InOutBounce)

struct Easing {
    // The ease a tween has unless told otherwise.
    static constexpr Ease kDefault = Ease::OutQuad;
    // t is clamped to 0..1; the result is exactly 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace korv::engine
