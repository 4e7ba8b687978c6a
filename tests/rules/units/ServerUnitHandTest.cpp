// A battle unit's hand: refills from the deck, the discard pile, drops and the
// bookkeeping of a card use; and the effort a passed turn costs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "rules/board/GameUtils.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "support/BoardFixtures.h"
#include "support/UnitViews.h"

using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using korv::testing::MakeUnitData;
using korv::testing::RecordingView;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using Codes = KorvaneServer::Operations::UseCardActionCodes;

namespace {

// The tests move cards between a unit's deck, hand, discard pile and equipment slots and check the
// effort and actions this costs. Every card made here costs 3 effort and holds 4 rounds, so the
// expected totals are easy to follow. The set-up fills the static card table, creates a
// server-side board and seeds the generator before it builds the unit. Hands and piles are
// compared by id, because a shuffled deck gives no fixed order to write down.
CardData Card(int32_t id, CardData::HandType hand = CardData::HandType::OneHanded) {
    CardData card;
    card.id = id;
    card.effort = 3;
    card.handType = hand;
    card.ammoCapacity = 4;
    card.type = CardData::Type::Equip;
    return card;
}

class ServerUnitHandTest : public ::testing::Test {
protected:
    // The order matters. The unit's decks are made from the table's cards, a custom deck is dealt
    // only on a server-side board, and the shuffle uses the seed. Card 120 is the one paired
    // weapon.
    void SetUp() override {
        std::vector<CardData> cards;
        for (int32_t id = 101; id <= 112; ++id) cards.push_back(Card(id));
        cards.push_back(Card(120, CardData::HandType::PairHanded));
        CardsDB::SetItems(std::move(cards));
        board = LoadBoard(LevelBytes::OpenGrid(2, 2));
        board->isServerSide = true;
        GameUtils::Seed(7);
        unit = std::make_unique<ServerUnit>(0, 1, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, board.get(), 0, 0);
    }
    // The card table is static and would otherwise carry over into the next test.
    void TearDown() override { CardsDB::SetItems({}); }
    // Takes ids from 101 upwards. The table's run ends at 112, so count may be 12 at most.
    void GiveDeck(int32_t count) {
        std::vector<const CardData*> deck;
        for (int32_t n = 0; n < count; ++n) deck.push_back(CardsDB::Get(101 + n));
        unit->SetCustomDeck(deck);
    }
    std::vector<int32_t> Ids(const std::vector<const CardData*>& cards) const {
        std::vector<int32_t> ids;
        for (const CardData* card : cards) ids.push_back(card->id);
        return ids;
    }
    size_t HandSize() const { return unit->GetHand().size(); }

    std::unique_ptr<KorvaneServer::GameData::LevelData> board;
    std::unique_ptr<ServerUnit> unit;
};

// The first fill draws up to six cards. Later ones draw at most two and never past six: 4 in hand
// draw 2, 5 draw 1, and 1 draws 2 although five places are free. In all 6 + 2 + 1 + 2 = 11 cards
// are taken, so the deck of 12 never needs the discard pile.
TEST_F(ServerUnitHandTest, RefillsDrawSixFirstThenOneOrTwo) {
    GiveDeck(12);
    EXPECT_EQ(unit->FillHand().size(), 6u);
    EXPECT_TRUE(unit->FillHand().empty());
    struct Step {
        int32_t keep;
        size_t drawn;
    };
    for (const Step& step : {Step{4, 2}, Step{5, 1}, Step{1, 2}}) {
        while (HandSize() > static_cast<size_t>(step.keep)) unit->DropCardFromHand(0);
        EXPECT_EQ(unit->FillHand().size(), step.drawn) << "with " << step.keep << " in hand";
    }
}

// A request names the hand by ids: the hand becomes the table's cards of those ids, in order,
// also when it already holds them.
TEST_F(ServerUnitHandTest, ANamedHandHoldsTheTablesCardsOfItsIdsInOrder) {
    GiveDeck(12);
    unit->FillHand();
    // The drawn ids depend on the shuffle, so the first cases are built from them and not from
    // fixed numbers.
    const std::vector<int32_t> drawn = Ids(unit->GetHand());
    ASSERT_EQ(drawn.size(), 6u);
    struct Case {
        const char* what;
        std::vector<int32_t> ids;
    };
    // Each case starts from the hand the one before it left, so the unchanged hand has to come
    // first.
    const std::vector<Case> cases = {
        {"the hand as it is", drawn},
        {"the same cards in another order", {drawn[5], drawn[4], drawn[3], drawn[2], drawn[1], drawn[0]}},
        {"fewer cards", {drawn[0], drawn[1]}},
        {"other cards", {111, 112, 120}},
        {"a card twice", {111, 111}},
        {"no card", {}},
    };
    for (const Case& c : cases) {
        unit->SetHand(&c.ids);
        EXPECT_EQ(Ids(unit->GetHand()), c.ids) << c.what;
        for (size_t k = 0; k < HandSize(); ++k)
            EXPECT_EQ(unit->GetHand()[k], CardsDB::Get(c.ids[k])) << c.what << " at " << k;
    }
    // A null list empties the hand just as an empty list does.
    unit->SetHand(nullptr);
    EXPECT_EQ(HandSize(), 0u);
    // One id that is not in the table makes the whole call throw, even though 111 is known.
    const std::vector<int32_t> unknown{111, 999};
    EXPECT_THROW(unit->SetHand(&unknown), korv::KeyNotFoundException);
}

TEST_F(ServerUnitHandTest, AnEmptyDeckTakesTheDiscardPileBack) {
    GiveDeck(3);
    const std::vector<int32_t> first = unit->FillHand();
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(unit->GetCardsIdsFromHand(), first);
    // Index 0 is dropped twice because the hand closes up after each drop. One card stays in the
    // hand and two lie on the pile.
    unit->DropCardFromHand(0);
    unit->DropCardFromHand(0);
    unit->DropCardFromHand(7);  // outside the hand: nothing
    EXPECT_EQ(unit->GetUsedCards().size(), 2u);
    // The deck is empty, so the two discarded cards become the new deck and are drawn at once;
    // pile and deck are both empty afterwards.
    EXPECT_EQ(unit->FillHand().size(), 2u);
    EXPECT_TRUE(unit->GetUsedCards().empty());
    EXPECT_TRUE(unit->GetDeck().empty());
    unit->DropCardFromHand(0);
    EXPECT_TRUE(unit->FillHand().empty() == false);  // the dropped card comes back
    EXPECT_TRUE(unit->FillHand().empty());           // nothing left anywhere
    // With the deck and the pile both empty, a draw gives null and does not throw.
    EXPECT_EQ(unit->DrawNextCardFromDeck(), nullptr);
}

TEST_F(ServerUnitHandTest, TheSameSeedDrawsTheSameCards) {
    auto draw = [&] {
        // The seed is set before GiveDeck, since the deck is shuffled when it is given. A new unit
        // replaces the fixture's own, so no hand or pile is left from the first call.
        GameUtils::Seed(99);
        unit = std::make_unique<ServerUnit>(0, 1, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, board.get(), 0, 0);
        GiveDeck(12);
        return unit->FillHand();
    };
    EXPECT_EQ(draw(), draw());
}

TEST_F(ServerUnitHandTest, InsertedCardsComeNext) {
    GiveDeck(2);
    // Despite its name, the method puts the card on top of the deck and not in the hand: the next
    // grab returns 112, and 112 is then the only card held.
    unit->InsertCardToHand(112);
    EXPECT_EQ(unit->GrabCardFromDeck(), 112);
    EXPECT_EQ(Ids(unit->GetHand()), std::vector<int32_t>{112});
}

// One refused discard command with the exact error text expected from it.
struct DropCase {
    const char* name;
    std::vector<int32_t> indexes;
    bool useCardFirst;
    std::string message;
};

TEST_F(ServerUnitHandTest, RefusedDropsChangeNothing) {
    const DropCase cases[] = {
        {"three indexes", {0, 1, 2}, false, "Invalid cardsToDrop array: (0, 1, 2), length=3"},
        {"negative index", {0, -1}, false, "Invalid drop cards index: -1, handSize=5"},
        {"index past the hand", {5, 0}, false, "Invalid drop cards index: 5, handSize=5"},
        {"repeated index", {1, 1}, false, "Repeated drop cards index: 1"},
        {"after a card use", {0, 1}, true, "Attempt to drop cards after card being used!"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each case gets a new unit, deck and seed; otherwise the cards
        // used in one case would be missing in the next.
        SetUp();
        GiveDeck(12);
        unit->FillHand();
        // Using one of six cards leaves five, which is the handSize in the messages and makes
        // index 5 the first one past the end.
        unit->CardUsed(0, Codes::ACTION_USE);
        if (!c.useCardFirst) unit->PrepareForTurn();  // a new turn: no card used yet
        // Taken after the card use, so the 3 effort it cost is already counted, and any later
        // difference must come from DropCards.
        const std::vector<int32_t> hand = unit->GetCardsIdsFromHand();
        const size_t used = unit->GetUsedCards().size();
        const int32_t effort = unit->GetEffort();
        try {
            unit->DropCards(&c.indexes);
            ADD_FAILURE() << "no error";
        } catch (const korv::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The case {5, 0} also holds a valid index, so the whole list must be checked before a
        // single card moves.
        EXPECT_EQ(unit->GetCardsIdsFromHand(), hand);
        EXPECT_EQ(unit->GetUsedCards().size(), used);
        EXPECT_EQ(unit->GetEffort(), effort);
    }
    // The last case ended with a used card, which is itself a reason to refuse. A new turn leaves
    // the null list as the only one.
    unit->PrepareForTurn();
    EXPECT_THROW(unit->DropCards(nullptr), korv::ArgumentException);
}

TEST_F(ServerUnitHandTest, TheDiscardCommandCostsEffortAndTheTurnsActions) {
    GiveDeck(12);
    unit->FillHand();
    const std::vector<int32_t> hand = unit->GetCardsIdsFromHand();
    EXPECT_TRUE(unit->CanDropCards());
    const std::vector<int32_t> drop{3, 1};
    unit->DropCards(&drop);
    // The pile takes the cards in the order of the request, index 3 and then index 1, while the
    // rest of the hand keeps its order.
    EXPECT_EQ(Ids(unit->GetUsedCards()), (std::vector<int32_t>{hand[3], hand[1]}));
    EXPECT_EQ(unit->GetCardsIdsFromHand(), (std::vector<int32_t>{hand[0], hand[2], hand[4], hand[5]}));
    EXPECT_EQ(unit->GetEffort(), ServerUnit::DROP_CARDS_EFFORT);
    // The discard uses up every action of the turn, so a second one is refused until EndTurn
    // restores the two actions.
    EXPECT_EQ(unit->GetActionsCount(), 0);
    EXPECT_FALSE(unit->CanDropCards());
    unit->EndTurn();  // a discard is no passed turn
    EXPECT_EQ(unit->GetEffort(), ServerUnit::DROP_CARDS_EFFORT);
    EXPECT_EQ(unit->GetActionsCount(), 2);
}

TEST_F(ServerUnitHandTest, ACardActionsDropClosesTheHandUp) {
    GiveDeck(12);
    unit->FillHand();
    std::vector<std::string> log;
    RecordingView view("U", &log);
    unit->SetListener(&view);
    const std::vector<int32_t> hand = unit->GetCardsIdsFromHand();
    // The hand holds six cards, so 6 is the first index outside it. The valid 0 beside it must not
    // be dropped either.
    const std::vector<int32_t> bad{0, 6};
    EXPECT_THROW(unit->DropCardsFromHand(&bad), korv::ArgumentOutOfRangeException);
    EXPECT_EQ(unit->GetCardsIdsFromHand(), hand);
    const std::vector<int32_t> drop{4, 0};
    unit->DropCardsFromHand(&drop);
    EXPECT_EQ(Ids(unit->GetUsedCards()), (std::vector<int32_t>{hand[4], hand[0]}));
    EXPECT_EQ(unit->GetCardsIdsFromHand(), (std::vector<int32_t>{hand[1], hand[2], hand[3], hand[5]}));
    // Unlike DropCards, this drop belongs to a card's action and adds no effort of its own.
    EXPECT_EQ(unit->GetEffort(), 0);
    unit->DropCardsFromHand(nullptr);
    // One entry for the whole call, with the change in hand size. Neither the refused list nor the
    // null list reaches the listener.
    EXPECT_EQ(log, std::vector<std::string>{"U:hand -2"});
}

TEST_F(ServerUnitHandTest, UsedCardsGoToTheDiscardPileUnlessEquipped) {
    const std::vector<int32_t> hand{101, 120, 102};
    unit->SetHand(&hand);
    unit->CardUsed(1, Codes::ACTION_EQUIP);  // a paired weapon is discarded even when equipped
    EXPECT_EQ(Ids(unit->GetUsedCards()), std::vector<int32_t>{120});
    // The hand has closed up to 101, 102, so index 0 is 101. An ordinary equipped card goes to its
    // slot and not to the pile.
    unit->CardUsed(0, Codes::ACTION_EQUIP);
    EXPECT_EQ(Ids(unit->GetUsedCards()), std::vector<int32_t>{120});
    EXPECT_EQ(Ids(unit->GetHand()), std::vector<int32_t>{102});
    // Two cards at 3 effort each make 6, and two uses spend both actions of the turn.
    EXPECT_EQ(unit->GetEffort(), 6);
    EXPECT_EQ(unit->GetActionsCount(), 0);
    EXPECT_TRUE(unit->HasUsedCards());
    EXPECT_FALSE(unit->IsFirstTurnAction);
}

TEST_F(ServerUnitHandTest, AnEquippedCardSpendsItsAmmunition) {
    const std::vector<int32_t> hand{101, 102};
    unit->SetHand(&hand);
    unit->Equip(CardsDB::Get(110), 0);
    ASSERT_EQ(unit->GetCardFromEquipment(0), CardsDB::Get(110));
    // Slots follow the six hand places in the card index, so slot 0 is index 6 and slot 1 is index
    // 7. The use takes one of the 4 rounds and leaves hand and pile alone, but costs the card's 3
    // effort all the same.
    unit->CardUsed(ServerUnit::ConvertEquipmentSlotToCardIndex(0), Codes::ACTION_USE);
    EXPECT_EQ(unit->GetEquipment()[0].ammoCapacity, 3);
    EXPECT_EQ(unit->GetCardsIdsFromHand(), hand);
    EXPECT_TRUE(unit->GetUsedCards().empty());
    EXPECT_EQ(unit->GetEffort(), 3);
    EXPECT_THROW(unit->CardUsed(7, Codes::ACTION_USE), korv::ArgumentOutOfRangeException);  // slot 1 is empty
}

TEST_F(ServerUnitHandTest, CardIndexesReachPastTheHandOnlyThroughEmptySlots) {
    std::vector<int32_t> hand{101, 102, 103, 104, 105, 106};
    unit->SetHand(&hand);
    // Index 7 stands for slot 1. The slot is empty and the hand has only six cards, so the result
    // is null; a negative index throws.
    EXPECT_EQ(unit->GetCard(7), nullptr);
    EXPECT_THROW(unit->GetCard(-1), korv::ArgumentOutOfRangeException);
    hand.push_back(107);
    hand.push_back(108);
    unit->SetHand(&hand);
    // With eight cards in hand and slot 1 still empty, the same index falls back to the hand and
    // finds its last card.
    EXPECT_EQ(unit->GetCard(7), CardsDB::Get(108));
    EXPECT_EQ(unit->GetCard(2), CardsDB::Get(103));
    unit->Equip(CardsDB::Get(110), 1);
    // An equipped card comes before a hand card with the same index, so 110 now hides 108.
    EXPECT_EQ(unit->GetCard(7), CardsDB::Get(110));
    EXPECT_EQ(unit->GetCardFromEquipment(2), nullptr);
    // Indexes below 6 belong to the hand and have no slot, which -1 reports; 7 - 6 gives slot 1.
    EXPECT_EQ(ServerUnit::ConvertToEquipmentSlot(5), -1);
    EXPECT_EQ(ServerUnit::ConvertToEquipmentSlot(7), 1);
}

TEST_F(ServerUnitHandTest, APassedTurnCostsEffortAndAUsedCardDoesNot) {
    std::vector<std::string> log;
    RecordingView view("U", &log);
    unit->SetListener(&view);
    unit->PrepareForTurn();
    unit->EndTurn();
    EXPECT_EQ(unit->GetEffort(), ServerUnit::SKIP_TURN_EFFORT);
    // The passed turn raises the effort from 0 to 4, and the listener hears of it before the end
    // of the turn is announced.
    EXPECT_EQ(log, (std::vector<std::string>{"U:prepare", "U:effort 4", "U:end"}));

    const std::vector<int32_t> hand{101};
    unit->SetHand(&hand);
    unit->PrepareForTurn();
    unit->CardUsed(0, Codes::ACTION_USE);
    unit->EndTurn();
    // The second turn adds only the card's 3 effort, 4 + 3 = 7, because a used card means the turn
    // was not passed.
    EXPECT_EQ(unit->GetEffort(), ServerUnit::SKIP_TURN_EFFORT + 3);
    // EndTurn already resets the state for the next turn, without waiting for PrepareForTurn.
    EXPECT_TRUE(unit->IsFirstTurnAction);
    EXPECT_EQ(unit->GetActionsCount(), unit->GetActionsPerTurn());
}

TEST_F(ServerUnitHandTest, PreparingATurnAnnouncesItAndTakesANewTurnIndex) {
    std::vector<std::string> log;
    korv::testing::RecordingBoardListener listener("B", &log);
    board->AddGameEventsListener(&listener);
    // The index comes from the board's counter, so it is read before the unit takes the next one.
    const int64_t before = board->CurrentTurnIndex();
    unit->PrepareForTurn();
    EXPECT_EQ(unit->TurnIndex(), before + 1);
    unit->SendUnitUseCard(101, Codes::ACTION_MOVE);
    // Both notices go through the board's listeners in the order of the calls. SendUnitUseCard
    // needs no card in the hand, which is empty here.
    EXPECT_EQ(log, (std::vector<std::string>{"B:event UnitPreparedForTurn", "B:event UnitUseCard"}));
    EXPECT_FALSE(unit->IsOverwatchUsed());
}

}  // namespace
