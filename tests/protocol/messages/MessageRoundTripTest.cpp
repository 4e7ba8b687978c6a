// Every message built so far survives its protocol table: the table of a filled
// message, read into a fresh object (events through their class id, as the
// transport reads them), gives the same table back; and the constructors that
// compute a field.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/serialization/Serializer.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/board/CellData.h"
#include "support/BoardFixtures.h"

using korv::testing::MakeUnitData;
using KorvaneServer::ServerUnit;
using KorvaneServer::Utils::Serializer;
using namespace KorvaneServer::Events;
using namespace KorvaneServer::Operations;

namespace {

using Events = std::vector<std::unique_ptr<AbstractGameEvent>>;

// The list holds unique pointers, which cannot be copied out of a braced initializer, so the event
// is moved in by hand.
Events OneEvent(std::unique_ptr<AbstractGameEvent> event) {
    Events events;
    events.push_back(std::move(event));
    return events;
}

// Fills the fields every answer carries.
template <class R>
std::unique_ptr<R> WithEnvelope(std::unique_ptr<R> response) {
    // The envelope is set last and on the base fields, so each case needs to fill just the fields
    // of its own class before passing through here.
    response->globalPacketCounter = 12;
    // The winner 1 is looked for again at the end of the answer test, to show that nested events
    // are rebuilt with their contents.
    response->triggeredEvents = OneEvent(std::make_unique<GameEndedEvent>(1));
    // This value and the timestamp below do not fit in 32 bits, so a narrowing on the way would
    // change the table.
    response->requestUID = 1234567890123LL;
    response->serverTimestampUTC = 63'800'000'000'000LL;
    return response;
}

// Fills the triggered events of an in-battle event.
template <class E>
std::unique_ptr<E> WithTriggered(std::unique_ptr<E> event) {
    // The inner event gets no triggered events of its own, which ends the nesting after one level.
    event->triggeredEvents = OneEvent(std::make_unique<KillUnitsEvent>(std::vector<int32_t>{3, 4}, true));
    return event;
}

// Derives distinct contents from two numbers, so that swapped or repeated items show up: Reward(2,
// 20) has quest id "q2", value 20 and a maximum of 25.
KorvaneServer::GameData::RewardItemData Reward(int32_t rewardId, int32_t value) {
    KorvaneServer::GameData::RewardItemData item;
    item.questId = "q" + std::to_string(rewardId);
    item.rewardId = rewardId;
    item.type = KorvaneServer::GameData::RewardType::Credits;
    item.value = value;
    item.valueMax = value + 5;
    item.probabilityWeight = 2;
    return item;
}

// Fills the event by hand, as it does not go through WithTriggered. The event test expects as many
// entries as the class has keyed fields, so a new field that is left out of the table while unset
// needs a value here too.
std::unique_ptr<GameReadyEvent> FilledGameReady() {
    auto event = std::make_unique<GameReadyEvent>();
    event->missionId = 3127;
    event->team = 1;
    event->teamsHumanity.Add(1, true);
    // An explicit false has to travel like the true above; it must not be treated as a missing
    // entry.
    event->teamsHumanity.Add(0, false);
    GameReadyEvent::OpponentData opponent;
    opponent.name = "Rival";
    opponent.pvpRating = 1500;
    opponent.selectedArmor = KorvaneServer::GameData::AccountDataEnums::ArmorType::Skyleader;
    opponent.upgrades = {7, 8};
    opponent.deck = {101, 102, 103};
    opponent.legendaryPlace = 9;
    opponent.registrationDate = "2024-01-02 03:04:05";
    opponent.pvpLeague = 2;
    opponent.rank = 3;
    event->opponentData = opponent;
    event->randomNumbers = std::vector<int32_t>(16, 500);
    GameReadyEvent::RewardsById challenges;
    // Two items under one key and a single item in the other map test the lists inside a map at
    // more than one length.
    challenges.Add(1066, korv::List<KorvaneServer::GameData::RewardItemData>{Reward(1, 10), Reward(2, 20)});
    event->precalculatedChallengeRewards = challenges;
    GameReadyEvent::RewardsById cardActions;
    cardActions.Add(5, korv::List<KorvaneServer::GameData::RewardItemData>{Reward(3, 30)});
    event->calculatedCardActionRewards = cardActions;
    event->gameType = KorvaneServer::GameType::PVP_DUEL;
    event->consumedTokens = 1;
    event->nextFillTokensTime = 63'800'000'100'000LL;
    event->SelectedWave = 4;
    return event;
}

// `classId` and `id` are separate numberings: the first selects the class when a table is read,
// and the second is a field of the event. `make` builds a new event at each call.
struct EventCase {
    const char* name;
    int classId;
    EventId id;
    std::function<std::unique_ptr<AbstractEvent>()> make;
};

std::vector<EventCase> EventCases() {
    // The lambda that uses this cell captures it by value, because the cell is gone by the time
    // the returned cases are run.
    const KorvaneServer::GameData::CellData cell(6, 2);
    auto turn = [] {
        auto e = std::make_unique<UnitTurnEvent>();
        e->unitId = 5;
        e->cardsDrawed = {101, 102};
        e->effortChange = -3;
        e->isAFK = true;
        e->unitTurnIndex = 41;
        return WithTriggered(std::move(e));
    };
    auto queue = [] {
        auto e = std::make_unique<UnitsTurnQueueInitializationEvent>();
        // The index is above the 32-bit limit of 2,147,483,647, and the keys go in as 2 then 1, so
        // neither a narrowed value nor a reliance on sorted keys would pass unnoticed.
        e->unitTurnIndexes.Add(2, 5000000000LL);
        e->unitTurnIndexes.Add(1, 7);
        return WithTriggered(std::move(e));
    };
    return {
        {"CardsDroppedEvent", 31, EventId::CardsDropped,
         [] {
             return WithTriggered(
                 std::make_unique<CardsDroppedEvent>(3, std::vector<int32_t>{0, 4}, std::vector<int32_t>{9, 8}));
         }},
        {"GameEndedEvent", 33, EventId::GameEnded, [] { return WithTriggered(std::make_unique<GameEndedEvent>(-1)); }},
        {"GameReadyEvent", 34, EventId::GameReady, [] { return FilledGameReady(); }},
        {"KillUnitsEvent", 35, EventId::KillUnits,
         [] { return WithTriggered(std::make_unique<KillUnitsEvent>(7, false)); }},
        {"PlayerReservedQteTimeEvent", 40, EventId::PlayerReservedQteTime,
         [] { return WithTriggered(std::make_unique<PlayerReservedQteTimeEvent>()); }},
        {"SpawnedUnitEvent", 42, EventId::SpawnedUnit,
         [cell] {
             return WithTriggered(
                 std::make_unique<SpawnedUnitEvent>(11, 20, 3, 2, cell, 1, ServerUnit::Direction::Left, 6000000000LL));
         }},
        {"SpawnEvent", 43, EventId::Spawn,
         [] { return WithTriggered(std::make_unique<SpawnEvent>(11, 20, 3, 4, 1, 2, 6000000000LL, 6, 2)); }},
        {"TurnTimeEndedEvent", 44, EventId::TurnTimeEnded,
         [] { return WithTriggered(std::make_unique<TurnTimeEndedEvent>()); }},
        {"UnitChangedDirectionEvent", 45, EventId::UnitChangedDirection,
         [] { return WithTriggered(std::make_unique<UnitChangedDirectionEvent>(ServerUnit::Direction::Right)); }},
        {"UnitPassedTurnEvent", 47, EventId::UnitPassedTurn,
         [] { return WithTriggered(std::make_unique<UnitPassedTurnEvent>()); }},
        {"UnitTurnEvent", 48, EventId::UnitTurn, turn},
        {"UnitsTurnQueueInitializationEvent", 50, EventId::UnitsTurnQueueInitialization, queue},
    };
}

TEST(MessageRoundTripTest, EveryEventComesBackAsItsClassWithItsFields) {
    for (const EventCase& c : EventCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<AbstractEvent> sent = c.make();
        EXPECT_EQ(sent->id, c.id);
        EXPECT_EQ(Serializer::GetClassId(sent->GetClassInfo()), c.classId);
        const korv::Value table = Serializer::SerializeValue(*sent);
        // The cast gives null when the value holds something other than a table, hence the check
        // before it is used. The expected count is the number of fields plus one for the class id.
        const korv::DataTable* fields = table.As<korv::DataTable>();
        ASSERT_NE(fields, nullptr);
        // Every keyed field travels (all are filled), and the class id beside them.
        EXPECT_EQ(fields->Count(), static_cast<int>(sent->GetClassInfo().fields.size()) + 1);
        // The base class is passed in, as the transport does, so the concrete class can come only
        // from the id in the table.
        const std::unique_ptr<korv::Serializable> read =
            Serializer::DeserializeValue(AbstractEvent::StaticClassInfo(), table);
        ASSERT_NE(read, nullptr);
        const korv::Serializable& readObject = *read;
        const AbstractEvent& sentObject = *sent;
        // Equal tables alone would not prove this, so the dynamic classes are compared as well.
        EXPECT_EQ(typeid(readObject), typeid(sentObject));
        EXPECT_EQ(static_cast<AbstractEvent&>(*read).id, c.id);
        EXPECT_EQ(Serializer::SerializeValue(*read), table);
    }
}

TEST(MessageRoundTripTest, AnEventTableWithoutAClassIdIsAPlainEvent) {
    korv::Value table = Serializer::SerializeValue(UnitChangedDirectionEvent(ServerUnit::Direction::Down));
    // Without this key the reader has just the class it was called with, and it builds a plain
    // AbstractEvent.
    table.As<korv::DataTable>()->Remove(Serializer::KEY_TYPE);
    const std::unique_ptr<korv::Serializable> read =
        Serializer::DeserializeValue(AbstractEvent::StaticClassInfo(), table);
    ASSERT_NE(read, nullptr);
    const korv::Serializable& readObject = *read;
    EXPECT_EQ(typeid(readObject), typeid(AbstractEvent));
    // The event id is an ordinary field of the base class, so it is still read. It now names a
    // kind of event that the object's class does not match, so code that casts by this id must be
    // ready for a failed cast.
    EXPECT_EQ(static_cast<const AbstractEvent&>(readObject).id, EventId::UnitChangedDirection);
}

// An answer's table carries no class id, so the reader must already know the class. That is why
// each case supplies `fresh`, an empty object of the right class to read into, beside the filled
// one from `make`.
struct ResponseCase {
    const char* name;
    OperationCodes code;
    std::function<std::unique_ptr<AbstractResponse>()> make;
    std::function<std::unique_ptr<AbstractResponse>()> fresh;
};

TEST(MessageRoundTripTest, EveryAnswerFillsAFreshObject) {
    const std::vector<ResponseCase> cases = {
        {"AbstractResponse", OperationCodes::ConvertCash,
         [] { return WithEnvelope(std::make_unique<AbstractResponse>(OperationCodes::ConvertCash)); },
         [] { return std::make_unique<AbstractResponse>(OperationCodes::ConvertCash); }},
        {"DropCardsResponse", OperationCodes::DropCards,
         [] {
             return WithEnvelope(std::make_unique<DropCardsResponse>(3, std::vector<int32_t>{101, 102}));
         },
         [] { return std::make_unique<DropCardsResponse>(); }},
        {"LevelUpResponse", OperationCodes::Levelup,
         [] {
             auto r = std::make_unique<LevelUpResponse>();
             r->armorType = KorvaneServer::GameData::AccountDataEnums::ArmorType::Scout;
             r->newLevel = 4;
             r->state = LevelUpState::MAX_LEVEL_REACHED;
             r->upgradeId = 17;
             return WithEnvelope(std::move(r));
         },
         [] { return std::make_unique<LevelUpResponse>(); }},
        {"SyncGameResponse", OperationCodes::SyncGame,
         [] {
             auto r = std::make_unique<SyncGameResponse>();
             SyncGameResponse::UnitInfo unit;
             unit.id = 4;
             unit.type = ServerUnit::UnitType::Turret;
             // 75.5 has an exact binary form, so comparing the tables involves no rounding.
             unit.rage = 75.5f;
             unit.hand = korv::List<int32_t>{101};
             unit.slot2Card = 103;
             unit.turnIndex = 9;
             r->units.push_back(unit);
             r->error = "unit 4 differs";
             return WithEnvelope(std::move(r));
         },
         [] { return std::make_unique<SyncGameResponse>(); }},
    };
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<AbstractResponse> sent = c.make();
        EXPECT_EQ(sent->code(), c.code);
        const std::optional<korv::DataTable> table = Serializer::ToData(*sent);
        ASSERT_TRUE(table.has_value());
        // The number of fields without the extra one seen for events, because ToData writes no
        // class id for the answer itself.
        EXPECT_EQ(table->Count(), static_cast<int>(sent->GetClassInfo().fields.size()));
        const std::unique_ptr<AbstractResponse> read = c.fresh();
        // Fills the existing object in place instead of creating one, unlike the reading of events
        // above.
        Serializer::FromData(*table, *read);
        EXPECT_EQ(Serializer::ToData(*read), table);
        ASSERT_TRUE(read->triggeredEvents.has_value());
        ASSERT_EQ(read->triggeredEvents->size(), 1u);
        // The events inside an answer do carry class ids, so the list of base pointers must hold a
        // real GameEndedEvent again. The pointer is borrowed from `read`.
        auto* ended = dynamic_cast<GameEndedEvent*>((*read->triggeredEvents)[0].get());
        ASSERT_NE(ended, nullptr);
        EXPECT_EQ(ended->winnerTeamId, 1);
    }
}

TEST(MessageRoundTripTest, AnEmptyAnswerKeepsItsConstructorValues) {
    SyncGameResponse response;
    response.error = "kept";
    // Null data means there is nothing to read, and the object is left untouched; a reader that
    // first cleared the fields would lose this text.
    Serializer::FromData(nullptr, response);
    EXPECT_EQ(response.error, "kept");
}

TEST(MessageRoundTripTest, AGameReadyEventStartsWithNoWaveAndLosesItWhenAbsent) {
    const GameReadyEvent fresh;
    EXPECT_EQ(fresh.SelectedWave, -1);
    EXPECT_FALSE(fresh.opponentData.has_value());
    GameReadyEvent sent;
    sent.missionId = 5;
    korv::Value table = Serializer::SerializeValue(sent);
    // Key 10 holds the selected wave.
    table.As<korv::DataTable>()->Remove(10);
    const std::unique_ptr<korv::Serializable> read =
        Serializer::DeserializeValue(AbstractEvent::StaticClassInfo(), table);
    auto* ready = dynamic_cast<GameReadyEvent*>(read.get());
    ASSERT_NE(ready, nullptr);
    // A missing key overwrites the constructor's -1 with 0, while null data in the test above
    // leaves a whole object as it was. After reading, a wave that was never sent therefore looks
    // the same as wave 0.
    EXPECT_EQ(ready->SelectedWave, 0);
    EXPECT_EQ(ready->missionId, 5);
}

TEST(MessageRoundTripTest, ConstructorsThatComputeAField) {
    // The constructor for one unit wraps its id in a list of one, so readers handle a single
    // format.
    EXPECT_EQ(KillUnitsEvent(7, true).unitIds, std::vector<int32_t>{7});
    const SpawnedUnitEvent spawned(1, 2, 3, 4, KorvaneServer::GameData::CellData(6, 9), 1, ServerUnit::Direction::Left,
                                   8);
    // The cell is split into two plain numbers, and the direction is stored as its number, 3 for
    // Left.
    EXPECT_EQ(spawned.cellI, 6);
    EXPECT_EQ(spawned.cellJ, 9);
    EXPECT_EQ(spawned.direction, 3);
    EXPECT_EQ(spawned.deckId, 2);
    EXPECT_EQ(spawned.unitLevel, 3);
    // Nine different arguments, so two swapped assignments in the constructor would put a number
    // in the wrong place below.
    const SpawnEvent spawn(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // Collected as 64-bit values, because the turn index needs that width and the rest can be
    // widened without loss.
    EXPECT_EQ(std::vector<int64_t>({spawn.unitId, spawn.deckId, spawn.unitLevel, spawn.spawnerId, spawn.cellIndex,
                                    spawn.unitIndex, spawn.turnIndex, spawn.cellI, spawn.cellJ}),
              std::vector<int64_t>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Turn indexes by unit id, in the units' order; of two units with one id the later index stays.
    ServerUnit first(0, 2, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, nullptr, 0, 0);
    ServerUnit second(0, 1, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, nullptr, 0, 0);
    ServerUnit again(0, 2, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, nullptr, 0, 0);
    first.SetTurnIndex(5);
    second.SetTurnIndex(6);
    again.SetTurnIndex(7);
    // The event takes ids and turn indexes from the units: 2 gets 5, then 1 gets 6, then the
    // second unit with id 2 replaces the 5 with 7. The replaced entry keeps its first place, which
    // gives {2, 7}, {1, 6}.
    const UnitsTurnQueueInitializationEvent queue({&first, &second, &again});
    // Copied into a vector so that the comparison covers the order of the entries and not just
    // their contents.
    std::vector<std::pair<int32_t, int64_t>> entries(queue.unitTurnIndexes.begin(), queue.unitTurnIndexes.end());
    EXPECT_EQ(entries, (std::vector<std::pair<int32_t, int64_t>>{{2, 7}, {1, 6}}));
}

}  // namespace
