/*
 * Expands a deck's entries into flat lists, one as card ids and one as pointers into the filled
 * card table, and checks that an id absent from the table makes the pointer list throw.
 */
#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

namespace {

class AccountDeckTest : public korv::testing::CardTablesTest {};

TEST_F(AccountDeckTest, CardListsHoldOneElementPerCopyInEntryOrder) {
    CardsDB cards;
    korv::testing::FillTable(cards, {korv::testing::CardRow(5), korv::testing::CardRow(9)});
    AccountData::AccountDeck deck(1, "deck");
    // The entry with count 0 adds nothing, and the two entries of card 5 give 1 + 2 = 3 elements.
    deck.cards = {{9, 2}, {5, 1}, {9, 0}, {5, 2}};

    EXPECT_EQ(deck.ToCardsIdsList(), (std::vector<int32_t>{9, 9, 5, 5, 5}));
    const CardData* five = CardsDB::Get(5);
    const CardData* nine = CardsDB::Get(9);
    EXPECT_EQ(deck.ToCardsList(), (std::vector<const CardData*>{nine, nine, five, five, five}));

    deck.cards.push_back({77, 1});
    EXPECT_THROW(deck.ToCardsList(), korv::KeyNotFoundException);
}

}  // namespace
