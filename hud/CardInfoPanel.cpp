/*
 * Fills the lines of a card's information panel. CardInfoPanel forwards each value to that line's
 * CardInfoElement and skips lines that are not assigned. The element then picks its enabled or
 * disabled object by whether the value is empty, so passing an empty string is how a line is
 * cleared.
 */
#include "hud/CardInfoPanel.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void CardInfoElement::RegisterType() {
    engine::ComponentTypes::Register<CardInfoElement>("CardInfoElement")
        .Field("_image", &CardInfoElement::_image)
        .Field("_text", &CardInfoElement::_text)
        .Field("_enabledObject", &CardInfoElement::_enabledObject)
        .Field("_disabledObject", &CardInfoElement::_disabledObject);
}

void CardInfoElement::SetupImage(const std::string& sprite) {
    if (!_image) return;
    if (sprite.empty()) {
        // The old sprite stays in _image; only the two state objects are switched, so an element
        // with neither of them assigned does not change.
        ToggleVisibility(false);
        return;
    }
    ToggleVisibility(true);
    _image->sprite = sprite;
}

void CardInfoElement::SetupText(const std::string& text) {
    if (!_text) return;
    if (text.empty()) {
        ToggleVisibility(false);
        return;
    }
    _text->SetText(text);
    ToggleVisibility(true);
}

// The two objects get opposite states, and either may be missing.
void CardInfoElement::ToggleVisibility(bool show) {
    if (_enabledObject) _enabledObject->SetActive(show);
    if (_disabledObject) _disabledObject->SetActive(!show);
}

void CardInfoPanel::RegisterType() {
    engine::ComponentTypes::Register<CardInfoPanel>("CardInfoPanel")
        .Field("_ammoType", &CardInfoPanel::_ammoType)
        .Field("_shotsCount", &CardInfoPanel::_shotsCount)
        .Field("_ammoCount", &CardInfoPanel::_ammoCount)
        .Field("_targets", &CardInfoPanel::_targets)
        .Field("_distance", &CardInfoPanel::_distance)
        .Field("_hands", &CardInfoPanel::_hands);
}

// The ammo type is the one line set by sprite, so its element needs _image; the five setters below
// need an element with _text.
void CardInfoPanel::SetAmmoSprite(const std::string& sprite) {
    if (_ammoType) _ammoType->SetupImage(sprite);
}
void CardInfoPanel::SetShotsCount(const std::string& text) {
    if (_shotsCount) _shotsCount->SetupText(text);
}
void CardInfoPanel::SetAmmoCount(const std::string& text) {
    if (_ammoCount) _ammoCount->SetupText(text);
}
void CardInfoPanel::SetTargets(const std::string& text) {
    if (_targets) _targets->SetupText(text);
}
void CardInfoPanel::SetDistance(const std::string& text) {
    if (_distance) _distance->SetupText(text);
}
void CardInfoPanel::SetHandType(const std::string& text) {
    if (_hands) _hands->SetupText(text);
}

}  // namespace KorvaneCommon::UI
