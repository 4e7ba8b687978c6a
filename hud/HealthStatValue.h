#pragma once
// The health number of a unit's overlay with its bar: the bar shows the shown
// health over the unit's maximum (0 for a maximum of 0) and the number never
// hides at zero. The small-screen variant writes its number in the health
// colour.

#include "engine/Object.h"
#include "hud/UnitStatValue.h"

namespace korv::engine {
class Image;
class Slider;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class HealthStatValue : public UnitStatValue {
public:
    static void RegisterType();

    Ref<korv::engine::Slider> _healthBar;
    Ref<korv::engine::Image> _fillSliderImage;
    Ref<korv::engine::Image> _fillSliderBackgroundImage;
    Ref<korv::engine::Image> _backgroundSliderImage;
    float _originalFillSliderAlpha = 1;
    float _originalBackgroundSliderAlpha = 1;

    void Init(Unit* owner, float valueChangeDuration) override;
    void SetColor(Color color, Color healthColor, Color colorSliderBg) override;
    void SetAlpha(float alpha) override;
    void OnValueChange(float val) override;

    // The shown value over the owner's maximum health, not below 0; 0 for a maximum of 0.
    static float ShareOfMaximum(int32_t value, const Unit* owner);
};

class HealthStatValueSmallScreen : public HealthStatValue {
public:
    static void RegisterType();
    void SetColor(Color color, Color healthColor, Color colorSliderBg) override;
};

}  // namespace KorvaneCommon::UI
