/*
 * Shows a unit's health as a number and a bar on top of what UnitStatValue does. Init stores the
 * alpha of the fill and background images, SetAlpha scales from those stored values, and SetColor
 * leaves the alpha of both alone, so colour and fade do not disturb each other. OnValueChange
 * turns each new value into the number and the bar's share.
 */
#include "hud/HealthStatValue.h"

#include <algorithm>

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void HealthStatValue::RegisterType() {
    engine::ComponentTypes::Register<HealthStatValue>("HealthStatValue")
        .Base<UnitStatValue>()
        .Field("_healthBar", &HealthStatValue::_healthBar)
        .Field("_fillSliderImage", &HealthStatValue::_fillSliderImage)
        .Field("_fillSliderBackgroundImage", &HealthStatValue::_fillSliderBackgroundImage)
        .Field("_backgroundSliderImage", &HealthStatValue::_backgroundSliderImage);
}

void HealthStatValue::Init(Unit* owner, float valueChangeDuration) {
    UnitStatValue::Init(owner, valueChangeDuration);
    // Init has to run while the images have their full alpha; after a fade it would store the
    // faded value as the full one.
    if (_fillSliderImage) _originalFillSliderAlpha = _fillSliderImage->color.a;
    if (_backgroundSliderImage) _originalBackgroundSliderAlpha = _backgroundSliderImage->color.a;
}

void HealthStatValue::SetColor(Color color, Color healthColor, Color colorSliderBg) {
    UnitStatValue::SetColor(color, healthColor, colorSliderBg);
    if (_fillSliderImage) {
        _fillSliderImage->color = Color(color.r, color.g, color.b, _fillSliderImage->color.a);
        // The number takes the fill's alpha as well; without a fill image it keeps what the base
        // class gave it.
        if (_valueText) _valueText->color = Color(color.r, color.g, color.b, _fillSliderImage->color.a);
    }
    if (_backgroundSliderImage)
        _backgroundSliderImage->color = Color(color.r, color.g, color.b, _backgroundSliderImage->color.a);
    if (_fillSliderBackgroundImage) _fillSliderBackgroundImage->color = colorSliderBg;
}

void HealthStatValue::SetAlpha(float alpha) {
    UnitStatValue::SetAlpha(alpha);
    // Starts from the stored alpha, so repeated calls do not add up: 0.8 at an alpha of 0.5 gives
    // 0.4 however often it is set.
    if (_fillSliderImage) _fillSliderImage->color.a = _originalFillSliderAlpha * alpha;
    if (_backgroundSliderImage) _backgroundSliderImage->color.a = _originalBackgroundSliderAlpha * alpha;
}

float HealthStatValue::ShareOfMaximum(int32_t value, const Unit* owner) {
    const Health* health = owner ? owner->GetHealth() : nullptr;
    const int32_t maximum = health ? health->maxHealth : 0;
    // Also the way out for a missing owner or Health, and it keeps the division from giving
    // infinity or NaN.
    if (maximum == 0) return 0;
    // 30 of 120 gives 0.25 and -10 gives 0; the top is not limited, so 150 of 120 gives 1.25.
    return std::max(0.0f, static_cast<float>(value) / static_cast<float>(maximum));
}

void HealthStatValue::OnValueChange(float val) {
    Unit* owner = _owner.get();
    if (!owner) return;
    const int32_t value = korv::ToInt32(val);
    ShowNumber(value);
    if (_healthBar) _healthBar->SetValue(ShareOfMaximum(value, owner));
    PlayAnimation();
}

void HealthStatValueSmallScreen::RegisterType() {
    engine::ComponentTypes::Register<HealthStatValueSmallScreen>("HealthStatValueSmallScreen").Base<HealthStatValue>();
}

void HealthStatValueSmallScreen::SetColor(Color color, Color healthColor, Color colorSliderBg) {
    HealthStatValue::SetColor(color, healthColor, colorSliderBg);
    // Has to follow the base call, which may just have written color into the number.
    if (_valueText) _valueText->color = healthColor;
}

}  // namespace KorvaneCommon::UI
