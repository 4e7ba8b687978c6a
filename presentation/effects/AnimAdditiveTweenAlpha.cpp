/*
 * Fades a material by its alpha: OnUpdate turns the tween factor into an alpha, and SetValue
 * writes it to the material found by GetMaterial. Begin sets up and starts such a fade from code.
 */
#include "presentation/effects/AnimAdditiveTweenAlpha.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine = korv::engine;

void AnimAdditiveTweenAlpha::RegisterType() {
    RegisterBaseType();
    engine::ComponentTypes::Register<AnimAdditiveTweenAlpha>(TYPE_NAME)
        .Base<engine::UITweener>()
        .Field("from", &AnimAdditiveTweenAlpha::from)
        .Field("to", &AnimAdditiveTweenAlpha::to);
}

AnimAdditiveTweenAlpha* AnimAdditiveTweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    auto* tween = go->GetComponent<AnimAdditiveTweenAlpha>();
    // An existing tween is reused, so a second Begin redirects the running fade instead of adding
    // a rival one.
    if (!tween) tween = go->AddComponent<AnimAdditiveTweenAlpha>();
    tween->style = Style::Once;
    tween->duration = duration;
    // Reads the live alpha, so a fade interrupted halfway goes on from there; without a material
    // it starts at 0.
    tween->from = tween->value();
    tween->to = alpha;
    tween->Play(true);
    tween->ResetToBeginning();
    if (duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

engine::Material* AnimAdditiveTweenAlpha::GetMaterial() {
    if (engine::Material* cached = _material.get()) return cached;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (renderer && renderer->sharedMaterial()) {
        _material = renderer->material();
        return _material.get();
    }
    Log::Error("AnimAdditiveTweenAlpha: renderer not fount or shader doesn't have Main Color");
    return nullptr;
}

float AnimAdditiveTweenAlpha::value() {
    engine::Material* material = GetMaterial();
    return material ? material->GetColor(COLOR_NAME).a : 0.0f;
}

void AnimAdditiveTweenAlpha::SetValue(float alpha) {
    engine::Material* material = GetMaterial();
    if (!material) return;
    // The colour is read whole and written back, which keeps red, green and blue.
    engine::Color color = material->GetColor(COLOR_NAME);
    color.a = alpha;
    material->SetColor(COLOR_NAME, color);
}

// The clamp keeps the alpha between the two ends: from 1 to 0.2, a factor of 0.5 gives 0.6 and a
// factor of 1.3 still gives 0.2.
void AnimAdditiveTweenAlpha::OnUpdate(float factor, bool) { SetValue(from + std::clamp(factor, 0.0f, 1.0f) * (to - from)); }
