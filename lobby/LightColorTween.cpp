/*
 * Fades a light's colour by letting a colour tween on the same object write to the light on each
 * update, with AnimateLightColor as the entry point.
 */
#include "lobby/LightColorTween.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Light.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void LightColorTween::RegisterType() {
    engine::ComponentTypes::Register<LightColorTween>("LightColorTween").Base<engine::TweenColor>();
}

void LightColorTween::OnUpdate(float factor, bool isFinished) {
    TweenColor::OnUpdate(factor, isFinished);
    if (engine::Light* light = GetComponent<engine::Light>()) light->color = engine::Color::Lerp(from, to, factor);
}

void AnimateLightColor(engine::Light* light, engine::Color color) {
    if (!light) return;
    engine::TweenColor* tween = light->GetComponent<engine::TweenColor>();
    if (!tween) {
        light->color = color;
        return;
    }
    // Starting from the light's present colour means a call made during a running fade carries on
    // from the shade reached, without a jump to the old target.
    tween->from = light->color;
    tween->to = color;
    tween->PlayForward();
    tween->ResetToBeginning();
}

}  // namespace KorvaneCommon::UI
