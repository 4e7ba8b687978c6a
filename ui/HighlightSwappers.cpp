/*
 * Draws a highlighted or normal look from a flag passed in on each call; none of these types
 * stores that flag. The three classes form a chain in which each SetHighlight runs its base's
 * version and then adds its own part. Awake fills in the component links that the scene left
 * empty, and registration runs from the base down.
 */
#include "ui/HighlightSwappers.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ImageWithExtraHighlight::RegisterType() {
    engine::ComponentTypes::Register<ImageWithExtraHighlight>("ImageWithExtraHighlight")
        .Field("_normalSprite", &ImageWithExtraHighlight::_normalSprite)
        .Field("_highlightedSprite", &ImageWithExtraHighlight::_highlightedSprite)
        .Field("_image", &ImageWithExtraHighlight::_image);
}

void ImageWithExtraHighlight::Awake() {
    // A link set in the scene wins over the object's own image. If neither exists the link stays
    // empty and SetHighlight skips the image.
    if (!_image) _image = GetComponent<engine::Image>();
}

void ImageWithExtraHighlight::SetHighlight(bool isHighlighted) {
    // The path is assigned even when it is empty, unlike in GameButtonUI, where an empty path
    // keeps the sprite shown.
    if (engine::Image* image = _image.get()) image->sprite = isHighlighted ? _highlightedSprite : _normalSprite;
}

void ButtonWithExtraHighlight::RegisterType() {
    ImageWithExtraHighlight::RegisterType();
    engine::ComponentTypes::Register<ButtonWithExtraHighlight>("ButtonWithExtraHighlight")
        .Base<ImageWithExtraHighlight>()
        .Field("_buttonText", &ButtonWithExtraHighlight::_buttonText)
        .Field("_normalTextTransparency", &ButtonWithExtraHighlight::_normalTextTransparency)
        .Field("_highlightedTextTransparency", &ButtonWithExtraHighlight::_highlightedTextTransparency)
        .Field("_button", &ButtonWithExtraHighlight::_button);
}

void ButtonWithExtraHighlight::Awake() {
    // This override replaces the base's Awake, so without the call an unset _image would never be
    // looked up.
    ImageWithExtraHighlight::Awake();
    if (!_button) _button = GetComponent<engine::Button>();
}

void ButtonWithExtraHighlight::SetHighlight(bool isHighlighted) {
    ImageWithExtraHighlight::SetHighlight(isHighlighted);
    if (engine::Text* caption = _buttonText.get())
        caption->SetColor(isHighlighted ? _highlightedTextTransparency : _normalTextTransparency);
}

void ToggleButtonWithExtraHighlight::RegisterType() {
    ButtonWithExtraHighlight::RegisterType();
    engine::ComponentTypes::Register<ToggleButtonWithExtraHighlight>("ToggleButtonWithExtraHighlight")
        .Base<ButtonWithExtraHighlight>()
        .Field("_toggleImage", &ToggleButtonWithExtraHighlight::_toggleImage)
        .Field("_normalToggleSprite", &ToggleButtonWithExtraHighlight::_normalToggleSprite)
        .Field("_highlightedToggleSprite", &ToggleButtonWithExtraHighlight::_highlightedToggleSprite);
}

void ToggleButtonWithExtraHighlight::SetHighlight(bool isHighlighted) {
    // The base call covers the main image and the caption; only the toggle image is left to do
    // here.
    ButtonWithExtraHighlight::SetHighlight(isHighlighted);
    if (engine::Image* toggle = _toggleImage.get()) toggle->sprite = isHighlighted ? _highlightedToggleSprite : _normalToggleSprite;
}

}  // namespace KorvaneCommon::UI
