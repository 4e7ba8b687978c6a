/*
 * Drives the rage bar from a target value to what is seen. SetRageProgress passes a new value to
 * the smooth value, whose callback, OnValueChange, updates the slider, label, icon and fire for
 * each eased step; a forced value goes straight to the slider. Show and Hide switch the object and
 * arm or disarm the auto-hide that Update counts down. The gain label works apart from this, with
 * its own record in oldRage.
 */
#include "hud/RageBarUI.h"

#include <string>

#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void RageBarUI::RegisterType() {
    engine::ComponentTypes::Register<RageBarUI>(TYPE_NAME)
        .Field("_ragePercent", &RageBarUI::_ragePercent)
        .Field("_rageSlider", &RageBarUI::_rageSlider)
        .Field("_ragePlus", &RageBarUI::_ragePlus)
        .Field("_firstFillColor", &RageBarUI::_firstFillColor)
        .Field("_fillColor", &RageBarUI::_fillColor)
        .Field("_fullFillColor", &RageBarUI::_fullFillColor)
        .Field("_fill", &RageBarUI::_fill)
        .Field("_rageHeadIcon", &RageBarUI::_rageHeadIcon)
        .Field("_rageHeadSprite", &RageBarUI::_rageHeadSprite)
        .Field("_fullRageHeadSprite", &RageBarUI::_fullRageHeadSprite)
        .Field("_autoHideDelay", &RageBarUI::_autoHideDelay)
        .Field("_rageFire", &RageBarUI::_rageFire)
        .Field("_mustBeHidden", &RageBarUI::_mustBeHidden)
        .Field("_percentsTextIsHidden", &RageBarUI::_percentsTextIsHidden)
        .Field("_topFillingHighlight", &RageBarUI::_topFillingHighlight)
        .Message("OnHideFinish", &RageBarUI::OnHideFinish)
        .Message("OnRagePlusHide", &RageBarUI::OnRagePlusHide)
        .Message("ShowRagePlusEffect", &RageBarUI::ShowRagePlusEffect);
}

void RageBarUI::Awake() {
    oldRage = 0;
    // No smooth value is known yet: the slider goes to 0 directly.
    SetRageProgress(0, false);
    Hide(false);
    if (SmoothValue* smooth = gameObject()->GetComponent<SmoothValue>()) {
        _smoothValue = smooth;
        // Keeps the template's duration, which RestoreFillDuration puts back after
        // SetCustomFillDuration.
        _defaultDuration = smooth->duration;
        smooth->Init([this](float value) { OnValueChange(value); });
    }
}

void RageBarUI::Update() {
    if (!_autoHide) return;
    _timer += engine::Time::unscaledDeltaTime();
    // The delay alone is not enough: with a delay of 2, a fill still easing at 2.5 s keeps the bar
    // up until the smooth value has ended, so the player sees the final value.
    if (_timer > _autoHideDelay && (!_smoothValue || _smoothValue->IsEnd())) Hide(false);
}

void RageBarUI::SetRageProgress(float rage, bool force) {
    if (!force && _smoothValue) {
        _smoothValue->SetTargetValue(rage);
        return;
    }
    // The smooth value is told of the jump as well, so that it does not stay at the old value
    // while the slider shows the new one.
    if (_smoothValue) _smoothValue->SetStartValue(rage);
    SetFillPercent(_fillColor, rage);
}

void RageBarUI::Show(bool autoHide) {
    // The flag only blocks showing; a bar that is already visible stays so until Hide is called.
    if (_mustBeHidden) return;
    UIUtils::SetActive(gameObject(), true);
    _autoHide = autoHide;
    _timer = 0;
}

void RageBarUI::Hide(bool withAnim) {
    (void)withAnim;
    UIUtils::SetActive(gameObject(), false);
    _autoHide = false;
}

bool RageBarUI::IsVisible() const { return gameObject()->activeSelf(); }

SmoothValue* RageBarUI::GetSmoothValue() const { return _smoothValue.get(); }

void RageBarUI::SetCustomFillDuration(float duration) {
    if (_smoothValue) _smoothValue->duration = duration;
}

void RageBarUI::RestoreFillDuration() {
    if (_smoothValue) _smoothValue->duration = _defaultDuration;
}

void RageBarUI::SetFillPercent(engine::Color fillColor, float percent) {
    (void)fillColor;
    if (_rageSlider) _rageSlider->SetValueWithoutNotify(percent);
    // Both limits are excluded: the highlight is off at 0 and at 100, and on at 0.5 or 99.
    if (_topFillingHighlight) _topFillingHighlight->SetActive(percent > 0 && percent < FULL_RAGE);
}

void RageBarUI::ShowRagePlusEffect(float rage) {
    const int32_t whole = korv::ToInt32(rage);
    // Subtracted in 64 bits, so two far-apart whole values cannot overflow. From 30, a call with
    // 45 shows "+15"; a call with 20 then shows nothing.
    const int64_t gain = static_cast<int64_t>(whole) - oldRage;
    if (gain > 0 && _ragePlus) {
        _ragePlus->gameObject()->SetActive(true);
        _ragePlus->SetText("+" + std::to_string(gain));
    }
    // Stored after a loss too, so the next gain counts from the lower value: 20 and then 35 gives
    // "+15".
    oldRage = whole;
}

void RageBarUI::SetRageFireVisible(bool visible) {
    if (_rageFire) _rageFire->SetActive(visible);
}

// An empty function turns the callback off, as OnValueChange tests it before the call.
void RageBarUI::SetOnMaxPercentReachCallback(std::function<void()> onMaxPercentReach) {
    _onMaxPercentReachCallback = std::move(onMaxPercentReach);
}

void RageBarUI::OnValueChange(float value) {
    SetFillPercent(_fillColor, value);
    const bool full = value >= FULL_RAGE;
    if (full) {
        if (_fill) _fill->SetColor(_fullFillColor);
        if (_rageHeadIcon) _rageHeadIcon->sprite = _fullRageHeadSprite;
    } else if (_rageHeadIcon) {
        // The fill keeps the colour it has.
        _rageHeadIcon->sprite = _rageHeadSprite;
    }
    // The label shows a whole number, while the slider and the full-rage test use the unconverted
    // value.
    if (_ragePercent && !_percentsTextIsHidden && _ragePercent->enabled())
        UIUtils::UpdateCashLabel(_ragePercent.get(), korv::ToInt32(value), false, -1);
    // Set on every step, so the fire also goes out once the value drops below full.
    SetRageFireVisible(full);
    if (full && _onMaxPercentReachCallback) {
        // A copy: the callback may set another one.
        const std::function<void()> callback = _onMaxPercentReachCallback;
        callback();
    }
}

// Leaves the auto-hide state alone, unlike Hide; the next Show that is not blocked sets both the
// flag and the timer anew.
void RageBarUI::OnHideFinish() { gameObject()->SetActive(false); }

void RageBarUI::OnRagePlusHide() {
    if (_ragePlus) _ragePlus->gameObject()->SetActive(false);
}

}  // namespace KorvaneCommon::UI
