// The decks of the armours and the copies of a card they use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"

namespace {

using KorvaneServer::GameData::AccountData;
using A = AccountData;
using Armor = A::ArmorType;

// The name is derived from the id, so deck 21 is "deck21"; later tests compare against that.
A::AccountDeck Deck(int32_t id, std::vector<A::DeckCard> cards) {
    A::AccountDeck deck(id, "deck" + std::to_string(id));
    deck.cards = std::move(cards);
    return deck;
}

class AccountDecksTest : public ::testing::Test {
protected:
    // Scout and Skyleader get no entry and so start out locked.
    AccountDecksTest() {
        // Armour 0: A (11; card 7 x2), B (12; card 7 x1); armour 1: C (21; card 7 x3).
        account.customDecks[Armor::PowerArmor] = {Deck(11, {{7, 2}, {3, 1}}), Deck(12, {{7, 1}})};
        account.customDecks[Armor::Juggernaut] = {Deck(21, {{7, 3}})};
    }
    // The tests write to static parameters, which would otherwise carry over into the next test.
    void TearDown() override {
        GameParameters::ResetForTests();
        GameParametersStr::ResetForTests();
    }

    A account;
};

TEST_F(AccountDecksTest, CopiesUsedAcrossDecks) {
    // The result is the highest use, not the total: the decks hold 2, 1 and 3 copies, which gives
    // 3 and not 6. A card must be owned as often as its most demanding deck needs it.
    EXPECT_EQ(account.HowManyCardsUsed(7), 3);
    // The second argument is a deck to leave out. Without 21 the decks hold 2 and 1, so 2 is the
    // highest; -1 matches no deck and leaves nothing out.
    EXPECT_EQ(account.HowManyCardsUsed(7, 21), 2);
    EXPECT_EQ(account.HowManyCardsUsed(7, -1), 3);
    EXPECT_EQ(account.HowManyCardsUsed(99), 0);
    // Entries of one card are summed by the first form, only the first counts in the second.
    account.customDecks[Armor::Scout] = {Deck(31, {{7, 2}, {7, 2}})};
    // The new deck counts as 2 + 2 = 4 here, but as 2 in the form below, where the 3 copies of
    // deck 21 stay the highest.
    EXPECT_EQ(account.HowManyCardsUsed(7), 4);
    EXPECT_EQ(account.HowManyCardsUsed(7, -1), 3);
}

TEST_F(AccountDecksTest, DecksWithDisassembledCardsInWalkOrder) {
    // With one copy left, deck 11 holds 2 - 1 = 1 too many and deck 21 holds 3 - 1 = 2 too many.
    // Deck 12 fits with its single copy and is not listed. With three copies left, every deck
    // fits.
    const auto excess = account.GetDecksWithDisassembledCards(7, 1);
    ASSERT_EQ(excess.Count(), 2u);
    auto it = excess.begin();
    EXPECT_EQ(it->first->id, 11);
    EXPECT_EQ(it->second, 1);
    ++it;
    EXPECT_EQ(it->first->id, 21);
    EXPECT_EQ(it->second, 2);
    EXPECT_TRUE(account.GetDecksWithDisassembledCards(7, 3).empty());
}

TEST_F(AccountDecksTest, FewestCopiesAmongFullDecks) {
    struct Case {
        int32_t maxDeckSize;
        std::vector<A::AccountDeck> decks;
        int32_t expected;
    };
    // Decks that have not reached the maximum size are ignored, and the smallest count among the
    // others is the result, or 0 if there are none. In the third case deck 3 has one card of
    // three, so its single copy does not lower the minimum of 2.
    const std::vector<Case> cases = {
        {10, {Deck(1, {{7, 2}}), Deck(2, {{5, 9}})}, 0},                       // none is full
        {3, {Deck(1, {{7, 2}, {5, 1}}), Deck(2, {{5, 3}})}, 0},               // holding 2 and 0
        {3, {Deck(1, {{7, 2}, {5, 1}}), Deck(2, {{7, 3}}), Deck(3, {{7, 1}})}, 2},  // 2 and 3; deck 3 not full
        {3, {Deck(1, {{7, 3}}), Deck(2, {{7, 1}, {7, 1}, {4, 1}})}, 2},        // entries summed
    };
    const int32_t savedMaxDeckSize = GameParameters::maxDeckSize;
    for (const Case& c : cases) {
        GameParameters::maxDeckSize = c.maxDeckSize;
        account.customDecks.Clear();
        account.customDecks[Armor::Scout] = c.decks;
        EXPECT_EQ(account.HowManyCardsUsedMin(7), c.expected) << c.decks.size() << " decks, max " << c.maxDeckSize;
    }
    GameParameters::maxDeckSize = savedMaxDeckSize;
}

TEST_F(AccountDecksTest, CurrentDeckByIdAndArmourOfADeck) {
    // currentDecks is indexed by armour, so selecting deck 21 writes slot 1 and returns 1. An
    // unknown id returns -1 and leaves the slots as they were.
    EXPECT_EQ(account.SetCurrentDeckAndGetArmorType(21), 1);
    EXPECT_EQ(account.currentDecks, (std::vector<int32_t>{0, 21, 0, 0}));
    EXPECT_EQ(account.SetCurrentDeckAndGetArmorType(99), -1);
    EXPECT_EQ(account.currentDecks, (std::vector<int32_t>{0, 21, 0, 0}));
    EXPECT_EQ(account.GetArmorOfDeck(12), Armor::PowerArmor);
    EXPECT_FALSE(account.GetArmorOfDeck(99).has_value());
    ASSERT_NE(account.GetDeck(21), nullptr);
    EXPECT_EQ(account.GetDeck(21)->name, "deck21");
    EXPECT_EQ(account.GetDeck(5), nullptr);
    EXPECT_EQ(account.GetDeckIdsOfArmor(Armor::PowerArmor), (std::vector<int32_t>{11, 12}));
    EXPECT_TRUE(account.GetArmorDecks(Armor::Skyleader).empty());
    // The decks handed out are the account's own.
    account.GetArmorDecks(Armor::Juggernaut)[0]->name = "renamed";
    EXPECT_EQ(account.GetDeck(21)->name, "renamed");
}

TEST_F(AccountDecksTest, UnlockAddAndRemove) {
    GameParametersStr::defaultDeckName = "First";
    // Unlocking creates one empty deck with id 0 and the default name; unlocking the same armour
    // again is an error.
    A::AccountDeck& first = account.SetArmorTypeUnlocked(Armor::Scout);
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.name, "First");
    EXPECT_TRUE(first.cards.empty());
    EXPECT_THROW(account.SetArmorTypeUnlocked(Armor::Scout), korv::ArgumentException);

    // A single deck is never removed.
    EXPECT_FALSE(account.RemoveDeck(Armor::Scout, 0));
    EXPECT_EQ(account.GetArmorDecks(Armor::Scout).size(), 1u);
    EXPECT_EQ(account.AddNewDeck(Armor::Scout, 5, "Second").name, "Second");
    // Two decks are present now, so this refusal comes from the unknown id and not from the rule
    // about a single deck.
    EXPECT_FALSE(account.RemoveDeck(Armor::Scout, 6));
    EXPECT_TRUE(account.RemoveDeck(Armor::Scout, 0));
    EXPECT_EQ(account.GetDeckIdsOfArmor(Armor::Scout), (std::vector<int32_t>{5}));
    // A locked armour has no deck list to search, which is an error and not a plain false.
    EXPECT_THROW(account.RemoveDeck(Armor::Skyleader, 5), korv::KeyNotFoundException);
    // Adding to a locked armour unlocks it.
    account.AddNewDeck(Armor::Skyleader, 40, "New");
    EXPECT_TRUE(account.IsArmorUnlocked(Armor::Skyleader));
    // None of the unlocking, adding and removing above selects a deck.
    EXPECT_EQ(account.currentDecks, (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(AccountDecksTest, DeckCountsAndDictionary) {
    // Both entries of card 7 merge under one key, 2 + 1 = 3, and keys keep the order of first
    // appearance.
    const A::AccountDeck deck = Deck(1, {{7, 2}, {3, 1}, {7, 1}});
    EXPECT_EQ(deck.GetCardsCount(), 4);
    const auto cards = deck.ToCardsDictionary();
    ASSERT_EQ(cards.Keys(), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(cards.At(7), 3);
    EXPECT_EQ(cards.At(3), 1);
}

}  // namespace
