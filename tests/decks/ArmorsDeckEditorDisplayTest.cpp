// The armor deck editor's in-deck pips of the open family and the deck column's
// scroll gradients.

#include "decks/ArmorsDeckEditorDisplay.h"

#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "decks/CardLevelsContainerData2.h"
#include "tests/decks/DeckCardsFixture.h"

namespace armors_deck_editor_display_test {

using namespace decks_test;
using KorvaneCommon::UI::ArmorsDeckEditorDisplay;
using KorvaneCommon::UI::CardLevelsContainerData2;
using korv::engine::Color;
using Gradients = ArmorsDeckEditorDisplay::Gradients;

// The expected tags below follow from these components times 255 in hex: 0.5 gives 127.5, which
// becomes 80, so this is FF8000, and the 0.2 of the inactive colour gives 51, or 33. Alpha does
// not appear in the tag.
const Color kActive{1.f, 0.5f, 0.f, 1.f};
const Color kInactive{0.2f, 0.2f, 0.2f, 1.f};

class ArmorsDeckEditorPipsTest : public ::testing::Test {
protected:
    ArmorsDeckEditorPipsTest() {
        korv::LocalizationStore::SetCurrent("English", {{"label_in_deck", "In deck"}});
        cards.Set({{Card(101, CardData::Type::Move), Card(102, CardData::Type::Move)}});
        family.Setup(*CardsDB::Get(101));
        family.AddCard(*CardsDB::Get(101), 3);
    }
    // The localization store is shared by the whole process, so it is reset here to keep this
    // label out of later tests.
    ~ArmorsDeckEditorPipsTest() override { korv::LocalizationStore::ResetForTests(); }
    std::string Pips() { return ArmorsDeckEditorDisplay::CardsInDeckText(&family, kActive, kInactive); }

    // Members are destroyed in reverse order, so the family goes before the card table it was set
    // up from.
    ScopedCards cards;
    CardLevelsContainerData2 family;
};

TEST_F(ArmorsDeckEditorPipsTest, OnePipPerCopyTheDeckMayHoldLitForTheCopiesInTheDeck) {
    EXPECT_EQ(Pips(), "") << "outside deck-editor mode";
    EXPECT_EQ(ArmorsDeckEditorDisplay::CardsInDeckText(nullptr, kActive, kInactive), "");
    family.PrepareForUseInDeckEditor();
    const std::string lit = "<color=#FF8000>⅓</color>", dark = "<color=#333333>⅓</color>";
    // Entering deck-editor mode is enough to show the label. The three dark pips are the family's
    // deck limit, not its three free copies.
    EXPECT_EQ(Pips(), "In deck:\n" + dark + " " + dark + " " + dark);
    ASSERT_TRUE(family.AddCardToDeck(101, 1, false));
    ASSERT_TRUE(family.AddCardToDeck(102, 1, false));
    EXPECT_EQ(Pips(), "In deck:\n" + lit + " " + lit + " " + dark) << "both levels count";
}

TEST(ArmorsDeckEditorGradients, ShownInsideTheThresholdsOnlyWhileTheContentOverflows) {
    struct Case {
        float content, y;
        std::optional<Gradients> shown;
    };
    // The viewport is 400 high. Content of exactly 400 does not overflow and gives no value at
    // all, rather than a pair of false flags. Both thresholds are inclusive: the first flag is set
    // at 0.99 but not at 0.995, the second at 0.01 but not at 0.005.
    const Case cases[] = {{300.f, 0.5f, std::nullopt},
                          {400.f, 0.5f, std::nullopt},
                          {800.f, 1.f, Gradients{false, true}},
                          {800.f, 0.995f, Gradients{false, true}},
                          {800.f, 0.99f, Gradients{true, true}},
                          {800.f, 0.005f, Gradients{true, false}},
                          {800.f, 0.01f, Gradients{true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content << " at " << c.y);
        EXPECT_EQ(ArmorsDeckEditorDisplay::GradientsAt(c.content, 400.f, c.y), c.shown);
    }
}

}  // namespace armors_deck_editor_display_test
