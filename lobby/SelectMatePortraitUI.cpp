/*
 * Writes a mate's picture, level, icon and name into whichever widgets the portrait has; a widget
 * that is not set is skipped. SetupPortrait fills the contents, SetNoPortrait then chooses between
 * the picture and the no-portrait look, and SetHighlight works independently of both.
 */
#include "lobby/SelectMatePortraitUI.h"

#include "core/LocalizationUtils.h"
#include "core/TextUtils.h"
#include "engine/ComponentType.h"
#include "engine/render/Texture.h"
#include "ui/UILocalize.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SelectMatePortraitUI::RegisterFields() {
    engine::ComponentTypes::Register<SelectMatePortraitUI>("SelectMatePortraitUI")
        .Field("_levelLabel", &SelectMatePortraitUI::_levelLabel)
        .Field("_nameLabel", &SelectMatePortraitUI::_nameLabel)
        .Field("_portrait", &SelectMatePortraitUI::_portrait)
        .Field("_icon", &SelectMatePortraitUI::_icon)
        .Field("_levelPanel", &SelectMatePortraitUI::_levelPanel)
        .Field("_noPortraitVisual", &SelectMatePortraitUI::_noPortraitVisual)
        .Field("_highlight", &SelectMatePortraitUI::_highlight)
        .Field("_disabledObject", &SelectMatePortraitUI::_disabledObject)
        .Field("_changeTextColorOnSelection", &SelectMatePortraitUI::_changeTextColorOnSelection)
        .Field("_deselectedColor", &SelectMatePortraitUI::_deselectedColor)
        .Field("_selectedColor", &SelectMatePortraitUI::_selectedColor)
        .Field("_localizeLevel", &SelectMatePortraitUI::_localizeLevel)
        .Field("_isNameUpperCase", &SelectMatePortraitUI::_isNameUpperCase);
}

void SelectMatePortraitUI::RegisterType() { RegisterFields(); }

// Takes shared ownership of the sprite; a null sprite clears the override.
void SelectMatePortraitUI::SetupPortrait(std::shared_ptr<engine::Sprite> portrait, int32_t level,
                                         const std::string& icon, const std::string& mateName) {
    // The image gets the new pointer before _portraitSprite is replaced. That assignment may free
    // the former sprite, which the image must no longer be using by then.
    if (engine::Image* image = _portrait.get()) image->overrideSprite = portrait.get();
    _portraitSprite = std::move(portrait);
    if (engine::Text* label = _levelLabel.get()) {
        const UILocalize* localize = label->GetComponent<UILocalize>();
        // Needs both the flag and a UILocalize with a key on the label itself. Otherwise level 7
        // is written as plain "7".
        if (_localizeLevel && localize && !localize->Key().empty())
            label->SetText(LocalizationUtils::LocalizeText(localize->Key(), {level}));
        else
            label->SetText(std::to_string(level));
    }
    if (engine::Image* image = _icon.get()) {
        image->sprite = icon;
        image->gameObject()->SetActive(!icon.empty());
    }
    if (engine::Text* name = _nameLabel.get()) {
        // An empty name hides the label but leaves its old text, which is replaced before the
        // label is shown again.
        name->gameObject()->SetActive(!mateName.empty());
        if (!mateName.empty()) name->SetText(_isNameUpperCase ? korv::ToUpperText(mateName) : mateName);
    }
}

// Switches the same icon object as SetupPortrait, so whichever of the two runs later decides
// whether the icon is seen.
void SelectMatePortraitUI::SetNoPortrait(bool isNoPortrait) {
    if (_portrait) _portrait->gameObject()->SetActive(!isNoPortrait);
    if (_icon) _icon->gameObject()->SetActive(!isNoPortrait);
    if (_noPortraitVisual) _noPortraitVisual->SetActive(isNoPortrait);
}

void SelectMatePortraitUI::SetHighlight(bool on) {
    if (_highlight) _highlight->SetActive(on);
    // Without the flag the labels keep their colours, and _selectedColor and _deselectedColor have
    // no effect.
    if (!_changeTextColorOnSelection) return;
    const engine::Color color = on ? _selectedColor : _deselectedColor;
    if (_levelLabel) _levelLabel->SetColor(color);
    if (_nameLabel) _nameLabel->SetColor(color);
}

}  // namespace KorvaneCommon::UI
