#pragma once
// The colour table of floating combat texts: per icon, the colour of the
// icon glyph and of the value (a negative value takes its own colour). A
// text finds the first entry of its icon; without one it keeps its default
// colours.

#include <vector>

#include "engine/Component.h"
#include "engine/maths/Color.h"
#include "presentation/effects/SpawnTextEnums.h"

class HUDTextColorTemplate : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "HUDTextColorTemplate";
    using IconType = SpawnTextEnums::IconType;
    using Color = korv::engine::Color;

    struct ColorTemplate {
        IconType type = IconType::None;
        Color iconColor = Color::white();
        Color textColor = Color::white();
        Color negativeTextColor = Color::white();
    };

    std::vector<ColorTemplate> templates;

    static void RegisterType();

    // The first entry of the icon, or null.
    const ColorTemplate* Find(IconType type) const;
};
