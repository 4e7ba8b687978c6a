// What the battle client receives is a copy through the wire form: the class the
// message travelled as, its fields, and the events it triggered, in order.

#include <gtest/gtest.h>

#include "battle/WireCopy.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"

namespace {

namespace Events = KorvaneServer::Events;
using KorvaneServer::Operations::DropCardsResponse;

// The test builds one nested event by hand and compares what comes back with literals. The cast to
// the concrete class is checked first, since a copy that lost its class could not show its fields.
TEST(WireCopyTest, AnEventComesBackAsItsClassWithItsFieldsAndTriggeredEventsInOrder) {
    Events::UnitTurnEvent turn;
    turn.unitId = 5;
    turn.cardsDrawed = {11, 12};
    turn.effortChange = 3;
    turn.unitTurnIndex = 9;
    // The list is an optional, so it has to be engaged before anything is pushed through it. The
    // answer's test below checks the other state: a list that was not set comes back not set.
    turn.triggeredEvents.emplace();
    auto spawn = std::make_unique<Events::SpawnEvent>();
    spawn->unitId = 7;
    spawn->spawnerId = 2;
    // This value needs more than 32 bits (their signed limit is 2147483647), so a turn index cut
    // to an int on the way would fail the comparison below.
    spawn->turnIndex = 1234567890123LL;
    turn.triggeredEvents->push_back(std::move(spawn));
    turn.triggeredEvents->push_back(std::make_unique<Events::CardsDroppedEvent>(5, std::vector<int32_t>{0, 1},
                                                                                std::vector<int32_t>{20, 21}));

    const std::unique_ptr<Events::AbstractEvent> copy = korv::client::WireCopy(turn);
    const auto* back = dynamic_cast<const Events::UnitTurnEvent*>(copy.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->unitId, 5);
    EXPECT_EQ(back->cardsDrawed, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(back->effortChange, 3);
    EXPECT_EQ(back->unitTurnIndex, 9);
    ASSERT_TRUE(back->triggeredEvents.has_value());
    ASSERT_EQ(back->triggeredEvents->size(), 2u);
    // Position 0 has to be the spawn and position 1 the dropped cards; a swapped order makes a
    // cast give null and stops the test before the pointer is used.
    const auto* s = dynamic_cast<const Events::SpawnEvent*>((*back->triggeredEvents)[0].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->unitId, 7);
    EXPECT_EQ(s->spawnerId, 2);
    EXPECT_EQ(s->turnIndex, 1234567890123LL);
    const auto* d = dynamic_cast<const Events::CardsDroppedEvent*>((*back->triggeredEvents)[1].get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cardsDrawed, (std::vector<int32_t>{20, 21}));
    // A copy, not the same objects.
    EXPECT_NE(copy.get(), static_cast<const Events::AbstractEvent*>(&turn));
}

// Here the copied class is a response. Its code, its own fields and the packet counter set after
// construction all have to survive the trip.
TEST(WireCopyTest, AnAnswerComesBackAsTheClassOfItsOperationCode) {
    DropCardsResponse answer(8, {30, 31});
    answer.globalPacketCounter = 77;
    const auto copy = korv::client::WireCopy(answer);
    const auto* back = dynamic_cast<const DropCardsResponse*>(copy.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->code(), KorvaneServer::Operations::OperationCodes::DropCards);
    EXPECT_EQ(back->unitId, 8);
    EXPECT_EQ(back->cardsDrawed, (std::vector<int32_t>{30, 31}));
    EXPECT_EQ(back->globalPacketCounter, 77);
    EXPECT_FALSE(back->triggeredEvents.has_value());
}

}  // namespace
