/*
 * Passes the hint's text to its linked label; with no label linked, the new text is simply
 * dropped.
 */
#include "hud/CardUsingHint.h"

#include "engine/ComponentType.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

void CardUsingHint::RegisterType() {
    korv::engine::ComponentTypes::Register<CardUsingHint>("CardUsingHint").Field("_text", &CardUsingHint::_text);
}

void CardUsingHint::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

}  // namespace KorvaneCommon::UI
