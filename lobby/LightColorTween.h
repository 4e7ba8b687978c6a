#pragma once
// The colour tween of a light's object: the older toolkit's colour tween that
// also colours the light beside it, and the call that aims it at a colour
// and plays it from its start.

#include "engine/maths/Color.h"
#include "engine/oldui/OldTweens.h"

namespace korv::engine {
class Light;
}

namespace KorvaneCommon::UI {

class LightColorTween : public korv::engine::TweenColor {
public:
    static void RegisterType();

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The colour tween on the light's object goes from the light's colour to the
// given one, played forward from its start. A light without a colour tween
// takes the colour at once.
void AnimateLightColor(korv::engine::Light* light, korv::engine::Color color);

}  // namespace KorvaneCommon::UI
