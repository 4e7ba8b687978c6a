/*
 * Turns elapsed time into a factor from 0 to 1 and lets each tween write the matching value to its
 * object. Play sets direction and delay and enables the component; Update then moves the factor,
 * bends it by style and passes it through Sample, which clamps it and calls the subclass's
 * OnUpdate. The factor is kept between runs, so a reversed tween turns back from where it stands.
 */
#include "engine/oldui/OldTweens.h"

#include <cmath>

#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/ui/Graphic.h"

namespace korv::engine {

void UITweener::RegisterBaseType() {
    ComponentTypes::Register<UITweener>("UITweener")
        .Field("style", &UITweener::style)
        .Field("duration", &UITweener::duration)
        .Field("delay", &UITweener::delay)
        .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
        .Field("onFinished", &UITweener::finishCallbacks);
}

void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    delayLeft_ = delay;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    // The start depends on the direction set last: after PlayReverse it is factor 1, which is
    // `to`.
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    factor_ = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
    OnUpdate(factor_, isFinished);
}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time left over once the delay runs out goes into the tween: with 0.01 s of delay left
        // and a 0.03 s frame, it moves by 0.02 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float factor = duration > 0 ? factor_ + direction_ * dt / duration : (direction_ > 0 ? 1.0f : 0.0f);
    if (style == Style::Loop) {
        // Keeps the fraction in both directions: 1.25 becomes 0.25, and -0.25 played backward
        // becomes 0.75.
        factor -= std::floor(factor);
    } else if (style == Style::PingPong) {
        // Reflects until the factor is in range, turning the direction at each bounce: going
        // forward, 2.3 becomes -0.3, then 0.3, and runs forward again after two turns.
        while (factor > 1 || factor < 0) {
            factor = factor > 1 ? 2 - factor : -factor;
            direction_ = -direction_;
        }
    } else if (direction_ > 0 ? factor >= 1 : factor <= 0) {
        Sample(factor, true);
        // Disabled before the callbacks run, so one that calls Play leaves the tween enabled; the
        // other order would switch that new run off.
        SetEnabled(false);
        onFinished.Invoke();
        EventDelegate::Execute(finishCallbacks);
        return;
    }
    Sample(factor, false);
}

void TweenColor::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<TweenColor>("TweenColor").Base<UITweener>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}

Color TweenColor::value() const {
    if (const auto* widget = GetComponent<UIWidget>()) return widget->color;
    if (const auto* graphic = GetComponent<Graphic>()) return graphic->color;
    return Color::white();
}

void TweenColor::SetValue(Color c) {
    if (auto* widget = GetComponent<UIWidget>()) widget->color = c;
    else if (auto* graphic = GetComponent<Graphic>()) graphic->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(Color::Lerp(from, to, factor)); }

void TweenAlpha::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<TweenAlpha>("TweenAlpha").Base<UITweener>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}

float TweenAlpha::value() const {
    if (const auto* widget = GetComponent<UIWidget>()) return widget->alpha;
    if (const auto* panel = GetComponent<UIPanel>()) return panel->alpha;
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* widget = GetComponent<UIWidget>()) widget->alpha = alpha;
    else if (auto* panel = GetComponent<UIPanel>()) panel->alpha = alpha;
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

void TweenPosition::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<TweenPosition>("TweenPosition")
        .Base<UITweener>()
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to);
}

// Unclamped is enough here, since Sample has already limited the factor to 0..1.
void TweenPosition::OnUpdate(float factor, bool) { transform()->SetLocalPosition(Vector3::LerpUnclamped(from, to, factor)); }

void TweenScale::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<TweenScale>("TweenScale").Base<UITweener>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

void TweenScale::OnUpdate(float factor, bool) { transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, factor)); }

}  // namespace korv::engine
