#pragma once
// What the armor deck editor shows of the open family and the open deck's card
// column that depends on no scene object: the family's in-deck pips and the
// column's scroll gradients.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/maths/Color.h"

namespace KorvaneCommon::UI {

class CardLevelsContainerData2;

class ArmorsDeckEditorDisplay {
public:
    // Normalised vertical scroll positions: the top gradient shows below the
    // first, the bottom one above the second.
    static constexpr float TOP_GRADIENT_SCROLL_POSITION_TRESHOLD = 0.995f;
    static constexpr float BOTTOM_GRADIENT_SCROLL_POSITION_TRESHOLD = 0.005f;

    struct Gradients {
        bool top = false;
        bool bottom = false;
        bool operator==(const Gradients&) const = default;
    };

    // The localised "label_in_deck", ":\n", then one pip per copy a deck may hold
    // of the family, space-separated, in the active colour for each copy in the
    // deck and the inactive one for the rest; empty without a family or for a
    // family outside deck-editor mode.
    static std::string CardsInDeckText(const CardLevelsContainerData2* family, korv::engine::Color active,
                                       korv::engine::Color inactive);
    // The same text for a count of pips, the first inDeck of them active.
    static std::string PipsText(int32_t pips, int32_t inDeck, korv::engine::Color active, korv::engine::Color inactive);
    // The gradients at a scroll position; none while the content fits its
    // viewport (the gradients then keep their state).
    static std::optional<Gradients> GradientsAt(float contentHeight, float viewportHeight, float positionY);
};

}  // namespace KorvaneCommon::UI
