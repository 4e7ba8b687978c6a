// The messages that carry a card use: each read back through its class id
// into a fresh object gives the same table, a nested card-used event carries
// its own class id, and the use-card answer brings back its request.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "core/Exceptions.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/engine/MessageCopy.h"

using namespace KorvaneServer::Events;
using KorvaneServer::Utils::Serializer;
using KorvaneServer::Utils::UseCardProcessor;

namespace {

// Each call builds a new event, because the events that wrap one take ownership of it. The numbers
// are nonzero and the flags true, so a field lost on the way is not hidden by a zero default.
std::unique_ptr<CardUsedEvent> FilledCardUsed() {
    return std::make_unique<CardUsedEvent>(5, 501, 3, 4, std::make_unique<UseCardProcessor>(), 2, 7, 40, 1, true,
                                           true);
}

TEST(CardUseMessagesTest, EveryEventComesBackAsItsClassWithItsFields) {
    struct Case {
        const char* name;
        int classId;
        EventId id;
        std::function<std::unique_ptr<AbstractGameEvent>()> make;
    };
    const std::vector<Case> cases = {
        {"CardUsedEvent", 32, EventId::CardUsed, [] { return FilledCardUsed(); }},
        {"OverwatchUsedEvent", 38, EventId::OverwatchUsed,
         [] { return std::make_unique<OverwatchUsedEvent>(FilledCardUsed(), 1, 3); }},
        {"MeleeOverwatchUsedEvent", 39, EventId::MeleeOverwatchUsed,
         [] { return std::make_unique<MeleeOverwatchUsedEvent>(FilledCardUsed(), 0, 2); }},
        {"UnitDiedEvent", 46, EventId::UnitDied, [] { return std::make_unique<UnitDiedEvent>(FilledCardUsed()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<AbstractGameEvent> sent = c.make();
        EXPECT_EQ(sent->id, c.id);
        EXPECT_EQ(Serializer::GetClassId(sent->GetClassInfo()), c.classId);
        const korv::Value table = Serializer::SerializeValue(*sent);
        // The reader is told only the base class; the class id inside the table picks the concrete
        // one.
        const std::unique_ptr<korv::Serializable> read =
            Serializer::DeserializeValue(AbstractEvent::StaticClassInfo(), table);
        ASSERT_NE(read, nullptr);
        // Named references give typeid plain operands of polymorphic type, so it compares the
        // dynamic classes without evaluating a pointer dereference inside typeid.
        const korv::Serializable& readObject = *read;
        const AbstractGameEvent& sentObject = *sent;
        EXPECT_EQ(typeid(readObject), typeid(sentObject));
        // Comparing tables covers the serialized fields without naming them, so a new keyed field
        // joins the check by itself.
        EXPECT_EQ(Serializer::SerializeValue(*read), table);
    }
}

TEST(CardUseMessagesTest, ANestedCardUsedEventCarriesItsOwnClassId) {
    const korv::Value table = Serializer::SerializeValue(UnitDiedEvent(FilledCardUsed()));
    // Key 0 of the outer table holds the wrapped event as a table of its own.
    const korv::Value* nested = table.As<korv::DataTable>()->Find(0);
    ASSERT_NE(nested, nullptr);
    const korv::Value* classId = nested->As<korv::DataTable>()->Find(Serializer::KEY_TYPE);
    ASSERT_NE(classId, nullptr);
    EXPECT_EQ(*classId, korv::Value(32));
}

TEST(CardUseMessagesTest, TheUseCardAnswerBringsBackItsRecordAndItsDelayedRequest) {
    auto request = std::make_unique<KorvaneServer::GameOperations::UseCardRequest>();
    request->unitId = 3;
    request->action = 1;
    request->targetCellI = 2;
    request->isAutoRepeat = true;
    request->cardsInHand = std::vector<int32_t>{500, 501};
    // The request is moved into the answer and the local pointer is null afterwards, so the checks
    // below repeat the literal values.
    KorvaneServer::Operations::UseCardResponse sent(std::make_unique<UseCardProcessor>(), 1, std::move(request), true);
    const auto read = KorvaneServer::CopyMessage(sent);
    ASSERT_NE(read->useCardProcessor, nullptr);
    ASSERT_NE(read->delayedRequest, nullptr);
    EXPECT_EQ(read->delayedRequest->unitId, 3);
    EXPECT_EQ(read->delayedRequest->targetCellI, 2);
    EXPECT_TRUE(read->delayedRequest->isAutoRepeat);
    EXPECT_EQ(read->delayedRequest->cardsInHand, (std::vector<int32_t>{500, 501}));
    // Never set above, so this is the constructor's -1 surviving the copy.
    EXPECT_EQ(read->delayedRequest->qtePercent, -1);
    EXPECT_EQ(read->actions, 1);
    EXPECT_TRUE(read->isInterruptable);
    EXPECT_EQ(Serializer::SerializeValue(*read), Serializer::SerializeValue(sent));
}

TEST(CardUseMessagesTest, UseCardRequestNeedsOnlyItsActionAndCardIndex) {
    KorvaneServer::GameOperations::UseCardRequest sent;
    sent.action = 2;
    sent.cardIndex = 1;
    korv::DataTable table = sent.ToClientRequest().parameters;
    // Leaves keys 0 and 1, the two required ones.
    for (uint8_t key = 2; key <= 10; ++key) table.Remove(key);
    KorvaneServer::GameOperations::UseCardRequest received;
    Serializer::FromData(table, received);  // the optional keys may be missing
    EXPECT_EQ(received.action, 2);
    EXPECT_EQ(received.cardIndex, 1);
    // Key 1 is still there, so the exception shows that one missing required key is enough to
    // refuse the table.
    table.Remove(0);
    EXPECT_THROW(Serializer::FromData(table, received), korv::InvalidDataException);
    // A new object is needed here because `received` has already been read into. Unset numbers
    // start at -1, not 0, and the hand starts as absent, which is different from an empty hand.
    KorvaneServer::GameOperations::UseCardRequest fresh;
    EXPECT_EQ(fresh.unitId, -1);
    EXPECT_EQ(fresh.cardId, -1);
    EXPECT_EQ(fresh.moveDirection, -1);
    EXPECT_EQ(fresh.qtePercent, -1);
    EXPECT_FALSE(fresh.cardsInHand.has_value());
}

}  // namespace
