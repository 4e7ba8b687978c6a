#pragma once
// Light-weight highlight looks: an image that swaps sprites, a button that
// also recolours its caption, and a toggle button that also swaps its toggle
// image. SetHighlight of each adds to its base's.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "engine/maths/Color.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

class ImageWithExtraHighlight : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // Sprite resource paths.
    std::string _normalSprite, _highlightedSprite;
    // The object's own image when not set.
    korv::engine::Ref<korv::engine::Image> _image;

    void Awake() override;
    virtual void SetHighlight(bool isHighlighted);
};

class ButtonWithExtraHighlight : public ImageWithExtraHighlight {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Text> _buttonText;
    korv::engine::Color _normalTextTransparency = korv::engine::Color::white();
    korv::engine::Color _highlightedTextTransparency = korv::engine::Color::white();
    // The object's own button when not set.
    korv::engine::Ref<korv::engine::Button> _button;
    korv::engine::Button* Button() const { return _button.get(); }

    void Awake() override;
    void SetHighlight(bool isHighlighted) override;
};

class ToggleButtonWithExtraHighlight : public ButtonWithExtraHighlight {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Image> _toggleImage;
    std::string _normalToggleSprite, _highlightedToggleSprite;

    void SetHighlight(bool isHighlighted) override;
};

// Locks (true) or unlocks (false) the interface; bound in the scene.
using InterfaceLockEvent = korv::engine::SceneEvent<bool>;

}  // namespace KorvaneCommon::UI
