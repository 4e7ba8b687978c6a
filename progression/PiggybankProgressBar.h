#pragma once
// The piggybank's filling bar, shared by its lobby button and its dialog: a
// slider and "{0} / {1}" text moved through the object's smoother, and one mark
// per rank target placed along the bar, which turns completed once passed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Color.h"

namespace korv::engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace korv::engine
class SmoothValue;

namespace KorvaneCommon::UI {

class PiggybankBarSeparator : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _separatorImage;
    korv::engine::Ref<korv::engine::Text> _separatorTargetFilling;
    korv::engine::Ref<korv::engine::Text> _separatorRewardAmount;  // may be empty
    korv::engine::Color _defaultColor = korv::engine::Color::white();
    korv::engine::Color _completedColor = korv::engine::Color::white();

    bool IsCompleted = false;
    float FillingValue = 0;

    void Init(float fillingTarget, float rewardsAmount, const std::string& prefix, const std::string& suffix);
    void ToggleCompleting(bool isCompleted);
};

class PiggybankProgressBar : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Slider> _progressBarSlider;  // may be empty
    korv::engine::Ref<korv::engine::Text> _progressBarText;      // may be empty
    korv::engine::Ref<PiggybankBarSeparator> _barSeparatorPref;
    korv::engine::Ref<korv::engine::GameObject> _barSeparatorsContainer;  // the bar itself when empty

    bool IsInitialized = false;

    void Awake() override;
    void Init();
    void SmoothProgressUpdate(float targetValue, float fullValue, bool doSmootly);
    void UpdateProgress(float currentValue);
    void UpdateSeparatorCompliting(float currentFilling);
    // Places one mark per target, at its share of the last target, after the frame's layout.
    korv::engine::Routine SetBarSeparators(std::vector<int32_t> fillingRanksValues, float currentValue,
                                           int32_t eventCounter);
    // The currency glyph of the counters of earned or spent credits, parts and gold; "" for the others.
    static std::string GetIconByEventCounter(int32_t eventCounter);

    const std::vector<korv::engine::Ref<PiggybankBarSeparator>>& Separators() const { return _separators; }

private:
    korv::engine::Ref<SmoothValue> _smoother;
    std::vector<korv::engine::Ref<PiggybankBarSeparator>> _separators;
    float _maxFillingValue = 0;
};

}  // namespace KorvaneCommon::UI
