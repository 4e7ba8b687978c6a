/*
 * Writes a card header's type and effort labels and swaps its background sprite; the type label
 * and the background are optional, the effort label is required.
 */
#include "hud/CardHeaderUI.h"

#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "engine/ComponentType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void CardHeaderUI::RegisterType() {
    engine::ComponentTypes::Register<CardHeaderUI>("CardHeaderUI")
        .Field("_effortText", &CardHeaderUI::_effortText)
        .Field("_typeText", &CardHeaderUI::_typeText)
        .Field("_background", &CardHeaderUI::_background);
}

void CardHeaderUI::SetText(bool doLocalize, const std::string& effortText, const std::string& typeText) {
    // The type is written before the effort label is checked, so a header without _effortText
    // throws with its type already changed.
    if (_typeText) _typeText->SetText(doLocalize ? LocalizationUtils::LocalizeText(typeText) : typeText);
    if (!_effortText) throw korv::InvalidOperationException(gameObject()->Path() + ": CardHeaderUI needs _effortText");
    _effortText->SetText(effortText);
}

void CardHeaderUI::SetBackground(const std::string& background) {
    if (_background) _background->sprite = background;
}

}  // namespace KorvaneCommon::UI
