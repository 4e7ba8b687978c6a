#pragma once
// The information panel of a card: six lines (ammo type, shots, ammo count,
// targets, distance, hands), each shown with its value or swapped for its
// disabled look without one.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class Image;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardInfoElement : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _image;
    korv::engine::Ref<korv::engine::Text> _text;
    korv::engine::Ref<korv::engine::GameObject> _enabledObject;
    korv::engine::Ref<korv::engine::GameObject> _disabledObject;

    // An empty sprite (resource path) hides the element; nothing without an image.
    void SetupImage(const std::string& sprite);
    // An empty text hides the element; nothing without a text label.
    void SetupText(const std::string& text);
    void ToggleVisibility(bool show);
};

class CardInfoPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<CardInfoElement> _ammoType, _shotsCount, _ammoCount, _targets, _distance, _hands;

    void SetAmmoSprite(const std::string& sprite);
    void SetShotsCount(const std::string& text);
    void SetAmmoCount(const std::string& text);
    void SetTargets(const std::string& text);
    void SetDistance(const std::string& text);
    void SetHandType(const std::string& text);
};

}  // namespace KorvaneCommon::UI
