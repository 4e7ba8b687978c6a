#pragma once
// Two small view components: an image that shows one of two sprites for an
// on/off state (with an optional effect object for "on"), and the colour
// gradient of a unit portrait (hero, ordinary mate or premium mate).

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/maths/Gradient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGradient.h"

namespace KorvaneCommon::UI {

class EnabledDisabledImage : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _image;
    // Sprite paths; empty for none.
    std::string _enabledSprite;
    std::string _disabledSprite;
    korv::engine::Ref<korv::engine::GameObject> _enableEffect;

    // The effect starts hidden.
    void Awake() override;
    // The image shows the state's sprite, hidden when the state has none; the
    // effect shows exactly while on.
    void Toggle(bool show);
};

class PortraitGradient : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Gradient _heroGradient;
    korv::engine::Gradient _premiumMateGradient;
    korv::engine::Gradient _mateGradient;
    korv::engine::Ref<korv::engine::UIGradient> _gradientToRecolor;

    // Unit type 0 is the hero; a mate's type picks premium (INAPP, SPECIAL) or
    // ordinary; a unit without a mate row changes nothing.
    void SetGradient(int32_t unitType);
};

}  // namespace KorvaneCommon::UI
