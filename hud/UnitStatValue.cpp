/*
 * Shows one stat as text and counts it towards each new whole value. SetSmoothValue hands the
 * target to the sibling SmoothValue, whose callback runs OnValueChange for the text, the pulse and
 * the hiding at zero. A pulse lasts while the animator is enabled. Init must come first, since it
 * finds the sibling and stores the alphas that SetAlpha scales.
 */
#include "hud/UnitStatValue.h"

#include "battle/units/Unit.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

// OnAnimationEnds is registered as a message so that the animation can call it by name; nothing
// else here ends a pulse.
void UnitStatValue::RegisterType() {
    engine::ComponentTypes::Register<UnitStatValue>("UnitStatValue")
        .Field("_valueText", &UnitStatValue::_valueText)
        .Field("_icon", &UnitStatValue::_icon)
        .Field("_isColorChanges", &UnitStatValue::_isColorChanges)
        .Field("_isHideWhenZeroValue", &UnitStatValue::_isHideWhenZeroValue)
        .Field("_canvasGroup", &UnitStatValue::_canvasGroup)
        .Field("_animator", &UnitStatValue::_animator)
        .Field("time_repeat_anim", &UnitStatValue::time_repeat_anim)
        .Message("OnAnimationEnds", &UnitStatValue::OnAnimationEnds);
}

void UnitStatValue::Init(Unit* owner, float valueChangeDuration) {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    _statSmoothValue = GetComponent<SmoothValue>();
    if (SmoothValue* smooth = _statSmoothValue.get()) {
        smooth->duration = valueChangeDuration;
        smooth->Init([this](float value) { OnValueChange(value); });
    }
    // With 0 as the last value, a first value of 0 takes the unchanged path and does not pulse,
    // while a first 12 counts.
    _oldValue = 0;
    _originalIconAlpha = _icon ? _icon->color.a : 1.0f;
    if (_valueText) _originalTextAlpha = _valueText->color.a;
    _owner = owner;
    if (_isHideWhenZeroValue) SetHiddenAtZero(true);
}

void UnitStatValue::SetSmoothValue(float val) {
    const int32_t v = korv::ToInt32(val);
    SmoothValue* smooth = _statSmoothValue.get();
    // Whole values are compared: 12.7 and then 12.2 are both 12, so the second does not restart
    // the count.
    if (v != _oldValue) {
        ShowNumber(v);
        _oldValue = v;
        // Without a value animator the value shows at once.
        if (smooth) smooth->SetTargetValue(val);
        else OnValueChange(val);
        return;
    }
    // During a count the text belongs to the animator's steps, so it is rewritten only once the
    // count has ended.
    if (!smooth || smooth->IsEnd()) ShowNumber(v);
    if (_isHideWhenZeroValue) SetHiddenAtZero(v == 0);
}

void UnitStatValue::OnValueChange(float val) {
    ShowNumber(korv::ToInt32(val));
    PlayAnimation();
    // Steps below 1 count as zero, matching the truncated text: 0.6 shows as 0 and is hidden.
    if (_isHideWhenZeroValue) SetHiddenAtZero(val < 1);
}

void UnitStatValue::PlayAnimation() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    engine::Animator* animator = _animator.get();
    // Steps that arrive during a pulse leave it running without resetting its repeats; a repeat
    // setting of 0 or less turns the pulse off altogether.
    if (!animator || animator->enabled() || time_repeat_anim <= 0) return;
    _time_repeat_anim = 0;
    animator->SetEnabled(true);
}

void UnitStatValue::OnAnimationEnds() {
    engine::Animator* animator = _animator.get();
    if (!animator || !animator->enabled()) return;
    // With 3 repeats the first three ends only count up and the fourth disables the animator, so
    // the pulse plays four times.
    if (_time_repeat_anim < time_repeat_anim) {
        _time_repeat_anim += 1;
        return;
    }
    _time_repeat_anim = 0;
    animator->SetEnabled(false);
}

void UnitStatValue::SetColor(Color color, Color, Color) {
    if (!_isColorChanges) return;
    if (_valueText) _valueText->color = Color(color.r, color.g, color.b, _valueText->color.a);
    if (_icon) _icon->color = Color(color.r, color.g, color.b, _icon->color.a);
}

void UnitStatValue::SetAlpha(float alpha) {
    // Scales the stored alpha, not the current one, so repeated calls do not add up: 0.8 at 0.5
    // gives 0.4 each time.
    if (_valueText) _valueText->color.a = _originalTextAlpha * alpha;
    if (_icon) _icon->color.a = _originalIconAlpha * alpha;
}

void UnitStatValue::SetIsEnemy(bool) {}

void UnitStatValue::SetValue(int32_t value) { ShowNumber(value); }

std::string UnitStatValue::CurrentStringValue() const { return _valueText ? _valueText->text() : std::string(); }

engine::Transform* UnitStatValue::IconTransform() const { return _icon ? _icon->transform() : nullptr; }

void UnitStatValue::ShowNumber(int32_t value) {
    if (_valueText) _valueText->SetText(std::to_string(value));
}

void UnitStatValue::SetHiddenAtZero(bool hidden) {
    if (_canvasGroup) _canvasGroup->alpha = hidden ? 0.0f : 1.0f;
}

}  // namespace KorvaneCommon::UI
