#pragma once
// One bar of the deck effort equaliser as the equaliser sees it; any of its
// parts but the view object may be absent.

#include "engine/Object.h"

class SmoothValue;
namespace korv::engine {
class GameObject;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneClient {

class IEquilizerItem {
public:
    virtual ~IEquilizerItem() = default;
    virtual korv::engine::Ref<korv::engine::GameObject> ViewObject() const = 0;
    // The range label.
    virtual korv::engine::Ref<korv::engine::Text> LabelText() const = 0;
    // A slider from 0 to 1.
    virtual korv::engine::Ref<korv::engine::Slider> ValueSlider() const = 0;
    // Animates the slider's value.
    virtual korv::engine::Ref<::SmoothValue> SmoothValue() const = 0;
};

}  // namespace KorvaneClient
