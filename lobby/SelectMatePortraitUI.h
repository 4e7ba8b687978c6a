#pragma once
// The portrait widget of a mate cell: portrait picture, level, armour-class
// icon and (optionally) name, a look for "no portrait", a highlight and a
// disabled marker. Derived portraits may change how the portrait and the
// no-portrait look are shown.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace korv::engine {
class Sprite;
}

namespace KorvaneCommon::UI {

class SelectMatePortraitUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _levelLabel;
    korv::engine::Ref<korv::engine::Text> _nameLabel;
    korv::engine::Ref<korv::engine::Image> _portrait;
    korv::engine::Ref<korv::engine::Image> _icon;
    korv::engine::Ref<korv::engine::GameObject> _levelPanel;
    korv::engine::Ref<korv::engine::GameObject> _noPortraitVisual;
    korv::engine::Ref<korv::engine::GameObject> _highlight;
    korv::engine::Ref<korv::engine::GameObject> _disabledObject;
    bool _changeTextColorOnSelection = false;
    korv::engine::Color _deselectedColor = korv::engine::Color::white();
    korv::engine::Color _selectedColor = korv::engine::Color::white();
    bool _localizeLevel = true;
    bool _isNameUpperCase = true;

    korv::engine::GameObject* LevelPanel() const { return _levelPanel.get(); }
    korv::engine::GameObject* DisabledObject() const { return _disabledObject.get(); }

    virtual void SetNoPortrait(bool isNoPortrait);
    // The level is written into the level label's own localisation key when _localizeLevel, else in
    // decimal; an empty icon hides the icon, an empty name the name label.
    virtual void SetupPortrait(std::shared_ptr<korv::engine::Sprite> portrait, int32_t level, const std::string& icon,
                               const std::string& mateName);
    void SetHighlight(bool on);

protected:
    static void RegisterFields();

private:
    // Kept alive while the portrait image shows it.
    std::shared_ptr<korv::engine::Sprite> _portraitSprite;
};

}  // namespace KorvaneCommon::UI
