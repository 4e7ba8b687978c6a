// The rules an armour deck keeps when copies are put into it, in their order,
// and the copies they move between a family's free and in-deck counts.

#include "decks/ArmorDeckRules.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UnitsDB.h"
#include "decks/CardLevelsContainerData2.h"
#include "decks/CardsCollectionData2.h"
#include "tests/decks/DeckCardsFixture.h"

namespace armor_deck_rules_test {

using namespace decks_test;
using KorvaneCommon::UI::ArmorDeckAddResult;
using KorvaneCommon::UI::ArmorDeckRules;
using KorvaneCommon::UI::CardsCollectionData2;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;
using Result = ArmorDeckAddResult;
using Armor = AccountData::ArmorType;

constexpr int32_t kPetUnit = 34;

// A companion is a Use card that spawns a unit, with the unit's id as the first parameter; it
// points at the unit of type Pet that the fixture puts in UnitsDB.
CardData Companion(int32_t id) {
    CardData card = Card(id, CardData::Type::Use);
    card.actionType = CardData::ActionType::SpawnUnit;
    card.actionParameters[0] = kPetUnit;
    return card;
}

// A move chain 101-102-103 (limit 3), two companion families 701 and 801, and
// 901 for scouts only; 3, 2 and 1 copies of the chain's levels, 2 of 701, 1 of
// 801 and of 901 owned; 24 cards a deck, one companion family.
class ArmorDeckRulesTest : public ::testing::Test {
protected:
    ArmorDeckRulesTest() {
        UnitData pet;
        pet.id = kPetUnit;
        pet.type = KorvaneServer::ServerUnitEnums::UnitType::Pet;
        UnitsDB::SetItems({pet});
        CardData scoutOnly = Card(901, CardData::Type::Move);
        scoutOnly.armorCompatibility = {false, false, true, false};
        // Each inner list is one family, its levels in order. 999 is in the table but Fill gives
        // no copy of it, so its family is missing from the collection.
        cards.Set({{Card(101, CardData::Type::Move), Card(102, CardData::Type::Move), Card(103, CardData::Type::Move)},
                   {Companion(701)},
                   {Companion(801)},
                   {scoutOnly},
                   {Card(999, CardData::Type::Move)}});
        GameParameters::maxDeckSize = 24;
        GameParameters::singleHawkTypeInDeck = 1;
        Fill(collection);
    }
    // The table test clears the collection and calls this again for each case, as taking copies
    // changes the counts. The copies go in before the collection is prepared for the editor.
    static void Fill(CardsCollectionData2& owned) {
        for (auto [id, copies] : {std::pair{101, 3}, {102, 2}, {103, 1}, {701, 2}, {801, 1}, {901, 1}})
            owned.AddToCollection(id, copies);
        owned.PrepareForUseInDeckEditor();
    }
    ~ArmorDeckRulesTest() override {
        GameParameters::ResetForTests();
        UnitsDB::SetItems({});
    }
    // inDeck is the number of cards the caller says the deck already has; nothing here adds it up.
    // companion is passed in and may be changed by the call, so it carries over from one Take to
    // the next unless a test sets it.
    Result Take(int32_t cardId, int32_t count, bool init = false, int32_t inDeck = 0) {
        return ArmorDeckRules::TakeCopies(collection, Armor::PowerArmor, inDeck, companion, cardId, count, init);
    }
    // The in-deck count belongs to the family, whichever level is asked for, while Free counts one
    // level. Both need a card with a family in the collection.
    int32_t InDeck(int32_t cardId) { return collection.FindContainerData(cardId)->GetCardsInDeck(); }
    int32_t Free(int32_t cardId) { return collection.FindContainerData(cardId)->GetCardsNum(cardId); }

    ScopedCards cards;
    CardsCollectionData2 collection;
    bool companion = false;
};

TEST_F(ArmorDeckRulesTest, EachRuleInItsOrderWithItsPopup) {
    struct Case {
        const char* name;
        int32_t inDeck;
        bool companionBefore;
        int32_t cardId, count;
        bool init;
        Result result;
        bool companionAfter;
        int32_t familyInDeck, free;
    };
    // The rows also fix which rule wins. Four copies of 101 break both the family's limit of 3 and
    // the 3 owned, and the limit is reported. The size rule looks only at the count before the
    // call: at 23 of 24, three copies are accepted, which makes 26. Loading does not lift these
    // rules: a full deck and a lack of free copies are refused there too.
    const Case cases[] = {
        {"a full deck", 24, false, 101, 1, false, Result::DeckLimitReached, false, 0, 3},
        {"a full deck, loading", 24, false, 101, 1, true, Result::DeckLimitReached, false, 0, 3},
        {"one row short", 23, false, 101, 1, false, Result::Added, false, 1, 2},
        {"several copies pass one row short", 23, false, 101, 3, false, Result::Added, false, 3, 0},
        {"a card of another armour", 0, false, 901, 1, false, Result::WrongArmor, false, 0, 1},
        {"a first companion", 0, false, 701, 1, false, Result::Added, true, 1, 1},
        {"a second companion family", 0, true, 801, 1, false, Result::CompanionLimitReached, true, 0, 1},
        {"no companion beside one", 0, true, 101, 1, false, Result::Added, true, 1, 2},
        {"more copies than the family may hold", 0, false, 101, 4, false, Result::CardInDeckLimitReached, false, 0, 3},
        {"loading the family's limit", 0, false, 101, 3, true, Result::Added, false, 3, 0},
        {"too few free copies", 0, false, 103, 2, false, Result::NoFreeCopies, false, 0, 1},
        {"too few free copies, loading", 0, false, 102, 3, true, Result::NoFreeCopies, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        collection.Clear();
        Fill(collection);
        companion = c.companionBefore;
        // A refused take must leave everything as it was, so the companion mark and both counts
        // are checked for refusals as well.
        EXPECT_EQ(Take(c.cardId, c.count, c.init, c.inDeck), c.result);
        EXPECT_EQ(companion, c.companionAfter);
        EXPECT_EQ(InDeck(c.cardId), c.familyInDeck);
        EXPECT_EQ(Free(c.cardId), c.free);
    }
}

TEST_F(ArmorDeckRulesTest, TheCollectionHoldsTheOwnedCardsThatFitTheArmour) {
    AccountData account;
    for (auto [id, copies] : {std::pair{101, 2}, {102, 0}, {901, 1}, {701, 1}, {12345, 4}})
        account.cardsOwned.Add(id, AccountData::AccountCard(id, copies));
    CardsCollectionData2 power, scout;
    ArmorDeckRules::FillCollection(power, account, Armor::PowerArmor);
    ArmorDeckRules::FillCollection(scout, account, Armor::Scout);
    ASSERT_NE(power.FindContainerData(101), nullptr);
    // GetCardsNum without an id adds up the family's levels: 2 of 101 and 0 of 102 make 2.
    EXPECT_EQ(power.FindContainerData(101)->GetCardsNum(), 2) << "no copy of 102";
    EXPECT_NE(power.FindContainerData(701), nullptr);
    EXPECT_EQ(power.FindContainerData(901), nullptr) << "a scout's card";
    EXPECT_EQ(power.FindContainerData(12345), nullptr) << "a card the table lacks";
    EXPECT_NE(scout.FindContainerData(901), nullptr);
}

TEST_F(ArmorDeckRulesTest, TheFamilysLimitCountsEveryLevelAndLoadingSetsTheCount) {
    EXPECT_EQ(Take(101, 1), Result::Added);
    EXPECT_EQ(Take(102, 1), Result::Added);
    EXPECT_EQ(Take(103, 1), Result::Added);
    // Two copies of 101 are still free here, so this refusal comes from the family's total of 1 +
    // 1 + 1 and not from a lack of copies.
    EXPECT_EQ(Take(101, 1), Result::CardInDeckLimitReached) << "levels 0, 1 and 2 fill the limit of 3";
    EXPECT_EQ(Take(102, 1), Result::CardInDeckLimitReached);
    EXPECT_EQ(InDeck(101), 3);
    EXPECT_EQ(Free(101), 2);
}

TEST_F(ArmorDeckRulesTest, AFamilyMissingOrAWrongArmourIsLoggedAndTheSilentOnesHaveNoPopup) {
    // Made before the calls, so that it sees what they log.
    CapturingLogSink log;
    EXPECT_EQ(Take(999, 1), Result::NoFamily) << "a card with no copy owned";
    EXPECT_EQ(Take(12345, 1), Result::NoFamily) << "a card the table lacks";
    EXPECT_EQ(Take(901, 1), Result::WrongArmor);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No card container found for cardInDeck 999("));
    // The parentheses hold the card's name, so for 999, which the table has, they must not be
    // empty; 12345 is not in the table and leaves them empty.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "cardInDeck 999()")) << "a known card is named";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No card container found for cardInDeck 12345()"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not for armor: PowerArmor"));
    EXPECT_EQ(ArmorDeckRules::PopupKey(Result::DeckLimitReached), "popup_deck_limit_reached");
    EXPECT_EQ(ArmorDeckRules::PopupKey(Result::CompanionLimitReached), "popup_companion_limit_reached");
    EXPECT_EQ(ArmorDeckRules::PopupKey(Result::CardInDeckLimitReached), "popup_card_in_deck_limit_reached");
    for (Result silent : {Result::Added, Result::NoFamily, Result::WrongArmor, Result::NoFreeCopies})
        EXPECT_EQ(ArmorDeckRules::PopupKey(silent), "");
}

}  // namespace armor_deck_rules_test
