#pragma once
// A health bar: a slider from 0 to 1 with its counter, and an optional health
// number with its own counter.

#include <algorithm>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

class SmoothValue;
namespace korv::engine {
class Image;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneClient {

class HealthBar : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Slider> _healthBar;
    korv::engine::Ref<SmoothValue> _barSmoothValue;
    korv::engine::Ref<korv::engine::Text> _healthValueText;
    korv::engine::Ref<SmoothValue> _textSmoothValue;
    korv::engine::Ref<korv::engine::Image> _fillImage;

    korv::engine::Slider* Bar() const { return _healthBar.get(); }
    SmoothValue* BarSmooth() const { return _barSmoothValue.get(); }
    korv::engine::Text* HealthValueText() const { return _healthValueText.get(); }
    SmoothValue* TextSmooth() const { return _textSmoothValue.get(); }
    korv::engine::Image* FillImage() const { return _fillImage.get(); }

    // The health a bar shows: an overkill leaves a unit's health below 0, its bars show 0 as the unit's own does.
    static int32_t Shown(int32_t health) { return std::max<int32_t>(health, 0); }
    // The bar's share for a health percentage, from 0.
    static float ShownShare(int32_t healthPercent) { return static_cast<float>(Shown(healthPercent)) / 100.0f; }
};

}  // namespace KorvaneClient
