#pragma once
// One number of a unit's overlay with its icon: it counts to a new value with
// its sibling value animator, pulses (the "StatsActivate" animation, repeated
// time_repeat_anim extra times) on every counted step, takes the overlay's
// ally or enemy colour and alpha, and may stay invisible while its value is
// zero.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

class SmoothValue;
class Unit;

namespace korv::engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class UnitStatValue : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Color = korv::engine::Color;

    static constexpr const char* ACTIVATE_ANIM = "StatsActivate";

    static void RegisterType();

    Ref<korv::engine::Text> _valueText;
    Ref<korv::engine::Image> _icon;
    // The stat takes the overlay's colour.
    bool _isColorChanges = true;
    // Invisible while the value is zero.
    bool _isHideWhenZeroValue = false;
    Ref<korv::engine::CanvasGroup> _canvasGroup;
    // The pulse; looked up on the object when unset.
    Ref<korv::engine::Animator> _animator;
    Ref<SmoothValue> _statSmoothValue;
    bool _isAnimationPlaying = false;
    float _originalIconAlpha = 1;
    float _originalTextAlpha = 1;
    // Extra pulse repetitions, and those done.
    float time_repeat_anim = 3;
    float _time_repeat_anim = 0;

    // The last value set.
    int32_t OldValue() const { return _oldValue; }

    virtual void Init(Unit* owner, float valueChangeDuration);
    virtual void SetColor(Color color, Color healthColor, Color colorSliderBg);
    virtual void SetAlpha(float alpha);
    // A counted step (the value animator's callback).
    virtual void OnValueChange(float val);
    virtual void SetIsEnemy(bool isEnemy);

    // Counts to the value (truncated); the same whole value again does not restart the count.
    void SetSmoothValue(float val);
    void SetValue(int32_t value);
    std::string CurrentStringValue() const;
    // Null without an icon.
    korv::engine::Transform* IconTransform() const;
    void PlayAnimation();
    // The end of one pulse (an animation event).
    void OnAnimationEnds();
    Unit* owner() const { return _owner.get(); }

protected:
    void ShowNumber(int32_t value);
    // The hide-at-zero rule: invisible exactly when hidden.
    void SetHiddenAtZero(bool hidden);

    Ref<Unit> _owner;

private:
    int32_t _oldValue = 0;
};

}  // namespace KorvaneCommon::UI
