/*
 * Turns plain numbers into what the deck editor draws: a rich-text row of pips, and on/off flags
 * for the two scroll gradients. CardsInDeckText checks the family and passes its counts to
 * PipsText; nothing is stored between calls.
 */
#include "decks/ArmorsDeckEditorDisplay.h"

#include "core/LocalizationUtils.h"
#include "decks/CardLevelsContainerData2.h"

namespace KorvaneCommon::UI {

using korv::engine::Color;
using korv::engine::ColorUtility;

std::string ArmorsDeckEditorDisplay::CardsInDeckText(const CardLevelsContainerData2* family, Color active,
                                                     Color inactive) {
    if (!family || !family->IsDeckEditorMode()) return "";
    return PipsText(family->GetMaxCardsNumInDeck(), family->GetCardsInDeck(), active, inactive);
}

std::string ArmorsDeckEditorDisplay::PipsText(int32_t pips, int32_t inDeck, Color active, Color inactive) {
    const std::string activeHex = ColorUtility::ToHtmlStringRGB(active);
    const std::string inactiveHex = ColorUtility::ToHtmlStringRGB(inactive);
    std::string text = LocalizationUtils::LocalizeText("label_in_deck") + ":\n";
    // With pips 3 and inDeck 2, indexes 0 and 1 get the active colour and index 2 the inactive
    // one. The loop stops at pips, so a larger inDeck adds none.
    for (int32_t i = 0; i < pips; ++i) {
        if (i > 0) text += ' ';
        text += "<color=#" + (i < inDeck ? activeHex : inactiveHex) + ">" + "⅓</color>";
    }
    return text;
}

std::optional<ArmorsDeckEditorDisplay::Gradients> ArmorsDeckEditorDisplay::GradientsAt(float contentHeight,
                                                                                       float viewportHeight,
                                                                                       float positionY) {
    if (contentHeight <= viewportHeight) return std::nullopt;
    // At 1.0 only the bottom gradient shows, at 0.0 only the top one, at 0.5 both.
    return Gradients{positionY < TOP_GRADIENT_SCROLL_POSITION_TRESHOLD,
                     positionY > BOTTOM_GRADIENT_SCROLL_POSITION_TRESHOLD};
}

}  // namespace KorvaneCommon::UI
