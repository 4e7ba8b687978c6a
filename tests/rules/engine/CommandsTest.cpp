// The in-battle commands, each sent through its protocol table into a fresh
// object: their checks and messages, what they change and what they answer.

#include "EngineFixture.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/board/CellData.h"
#include "rules/engine/MessageCopy.h"

namespace korv::testing {
namespace {

using KorvaneServer::GameOperations::ChangeUnitDirectionRequest;
using KorvaneServer::GameOperations::DropCardsRequest;
using KorvaneServer::GameOperations::EndTurnRequest;
using KorvaneServer::Operations::UseCardActionCodes;

// The tests start a battle, hand a request to Run, and check the answer against the engine's board
// and the events recorded for each team. A refused use or turn comes out of Run as an exception
// whose full text is compared, while a drop for an unknown unit is logged and answered. The first
// group covers single commands: use, move, turn, drop and end of turn. The second follows a use
// further, into a death card it sets off and into the event the other side receives. That side is
// recorded only if team1 is set before StartBattle.
struct FailingUse {
    const char* name;
    int32_t unitId;  // -2: the hero
    int32_t action;
    int32_t cardId;
    std::vector<int32_t> hand;
    int32_t i, j;
    std::string message;
    int32_t actionsLeft;  // the hero's actions after the failure
};

TEST_F(EngineTest, AFailingUseCardCommandNamesWhatIsWrong) {
    // The cases follow the order of the checks: unit, card, then target. In the last one, (7, 7)
    // is seven steps from (0, 0) even on diagonals, and the hero has 3 move points.
    const std::vector<FailingUse> cases = {
        {"no unit id", -1, 2, HIT_CARD, {HIT_CARD}, 3, 0,
         "UseCardRequest: Unit not found or is not current. unitId = -1, currentUnitId = 3", 2},
        {"not the current unit", 1, 2, HIT_CARD, {HIT_CARD}, 3, 0,
         "UseCardRequest: Unit not found or is not current. unitId = 1, currentUnitId = 3", 2},
        {"wrong card id", -2, 2, MOVE_CARD, {HIT_CARD}, 3, 0,
         "UseCardRequest: cards don't match! serverCard: 501, clientCard: 500", 2},
        // The move spends its card before the target is checked.
        {"busy target", -2, 1, MOVE_CARD, {MOVE_CARD}, 0, 1,
         "Target cell (0 : 1) is busy! Occupant = ServerUnit(id=4, dataId=21), Card = Step", 1},
        {"too far", -2, 1, MOVE_CARD, {MOVE_CARD}, 7, 7,
         "target cell is too far! path=null;card_id: 500; mission: 3127; is_pvp: False; start_cell: (0 , 0); "
         "end_cell: (7 , 7); isJump: False; move_points: 3;",
         1},
    };
    for (const FailingUse& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each case gives the hero back its 2 actions and keeps the unit ids in
        // the messages the same.
        StartBattle();
        ServerUnit* hero = Current();
        // The hero's id is known only once the battle runs, so -2 stands for it in the table; -1
        // is sent as it is.
        auto request = Play(c.unitId == -2 ? hero->id : c.unitId, c.action, c.cardId, c.i, c.j);
        // Play uses the first card of this hand. In the wrong card case that is 501 while the
        // request names 500.
        request->cardsInHand = c.hand;
        try {
            Run(*request);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // A refusal over the unit or the card leaves both actions; a move refused over its target
        // has already cost one, 2 - 1 = 1.
        EXPECT_EQ(hero->GetActionsCount(), c.actionsLeft);
        EXPECT_EQ(hero->GetCell(), engine->GetLevel()->GetCell(0, 0));
    }
}

TEST_F(EngineTest, TheClientsHandReplacesTheUnitsHandAndCardIdMinusOneSkipsTheCheck) {
    StartBattle();
    ServerUnit* hero = Current();
    // With -1 for the card id, the card is chosen by its place in the hand alone.
    auto request = Play(hero->id, UseCardActionCodes::ACTION_USE, -1, 3, 0);
    request->cardsInHand = std::vector<int32_t>{HIT_CARD, MOVE_CARD};
    auto answer = Run(*request);
    auto* used = dynamic_cast<KorvaneServer::Operations::UseCardResponse*>(answer.get());
    ASSERT_NE(used, nullptr);
    ASSERT_NE(used->useCardProcessor, nullptr);
    EXPECT_EQ(used->actions, UseCardActionCodes::ACTION_USE);
    // The hand sent was hit, move; the hit was played from the first place, so the move is left.
    EXPECT_EQ(hero->GetCardsIdsFromHand(), std::vector<int32_t>{MOVE_CARD});
    // Unit 1 is the enemy on the target cell (3, 0), so the hit ran on the engine's own board.
    EXPECT_EQ(engine->GetUnitById(1)->health, 4);
    // The human's own card use is answered, not broadcast to it.
    EXPECT_EQ(team0.text.find("event CardUsedEvent"), std::string::npos);
}

TEST_F(EngineTest, AnInPlaceMoveAllowsOneTurnAndAWalkEndsOnTheTarget) {
    StartBattle();
    ServerUnit* hero = Current();
    // The same request is refused first and accepted later, so the difference comes from the
    // engine's state and not from the command.
    ChangeUnitDirectionRequest turn;
    turn.direction = KorvaneServer::UnitDirection::Left;
    try {
        Run(turn);
        ADD_FAILURE() << "turned without a move";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unit can't turn now!");
    }
    // (0, 0) is the hero's own cell. It does not count as busy, and the move serves only to allow
    // a turn.
    Run(*Play(hero->id, UseCardActionCodes::ACTION_MOVE, MOVE_CARD, 0, 0));
    EXPECT_TRUE(engine->canUnitTurn);
    Run(turn);
    EXPECT_EQ(hero->direction, KorvaneServer::UnitDirection::Left);
    // The turn used up the permission, so another one would need another move.
    EXPECT_FALSE(engine->canUnitTurn);
    // A walk with a facing to take turns at its end.
    auto walk = Play(hero->id, UseCardActionCodes::ACTION_MOVE, MOVE_CARD, 2, 0);
    // The request holds the facing as a plain number.
    walk->moveDirection = static_cast<int32_t>(KorvaneServer::UnitDirection::Right);
    auto answer = Run(*walk);
    EXPECT_EQ(hero->GetCell(), engine->GetLevel()->GetCell(2, 0));
    EXPECT_EQ(hero->direction, KorvaneServer::UnitDirection::Right);
    ASSERT_TRUE(answer->triggeredEvents.has_value());
    // The change of facing is queued last, after the events of the walk itself.
    EXPECT_EQ(answer->triggeredEvents->back()->id, KorvaneServer::Events::EventId::UnitChangedDirection);
}

TEST_F(EngineTest, DropCardsForAnUnknownUnitIsLoggedAndStillAnswered) {
    StartBattle();
    DropCardsRequest drop;
    // No unit has this id. Unlike a card use, the command does not throw for it.
    drop.unitId = 99;
    drop.cardsToDrop = {0, 1};
    auto answer = Run(drop);
    auto* dropped = dynamic_cast<KorvaneServer::Operations::DropCardsResponse*>(answer.get());
    ASSERT_NE(dropped, nullptr);
    // The answer repeats the id that was asked for, and nothing is drawn although two cards were
    // named.
    EXPECT_EQ(dropped->unitId, 99);
    EXPECT_TRUE(dropped->cardsDrawed.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Drop_Cards_Request: No unit with id: 99"));
}

TEST_F(EngineTest, DropCardsDoesNotAskForTheCurrentUnit) {
    StartBattle();
    // The turn is the hero's, yet the command finds this unit by its id and works on it.
    ServerUnit* enemy = engine->GetUnitById(1);
    const std::vector<int32_t> hand{HIT_CARD, HIT_CARD, MOVE_CARD};
    enemy->SetHand(&hand);
    DropCardsRequest drop;
    drop.unitId = enemy->id;
    // These are places in the hand, not card ids: 0 and 1 are the two hit cards.
    drop.cardsToDrop = {0, 1};
    auto answer = Run(drop);
    // The deck is empty, so the two draws take the dropped cards back from the discard pile.
    EXPECT_EQ(static_cast<KorvaneServer::Operations::DropCardsResponse&>(*answer).cardsDrawed,
              (std::vector<int32_t>{HIT_CARD, HIT_CARD}));
    // Drawn cards go to the end: hit, hit, move becomes move after the drop, then move, hit, hit.
    EXPECT_EQ(enemy->GetCardsIdsFromHand(), (std::vector<int32_t>{MOVE_CARD, HIT_CARD, HIT_CARD}));
}

TEST_F(EngineTest, ACommandWithoutAnEngineIsRefused) {
    EndTurnRequest end;
    // Execute is called directly, without Run, so the request has no engine to work on.
    EXPECT_THROW(end.Execute(), korv::InvalidOperationException);
}

TEST_F(EngineTest, AStaleEndOfTurnIsIgnoredOnlyInPvp) {
    StartBattle();
    const int32_t hero = Current()->id;
    EndTurnRequest stale;
    // The first turn of a battle has index 1, so 0 never matches it.
    stale.unitTurnIndex = 0;
    Run(stale);
    // Outside PvP the index does not matter, and the turn passes on.
    EXPECT_NE(Current()->id, hero);

    StartBattle(KorvaneServer::GameType::PVP_STANDARD, true);
    const int32_t first = Current()->id;
    // The same object goes to a new battle; only the kind of game has changed.
    Run(stale);
    EXPECT_EQ(Current()->id, first);
    EndTurnRequest current;
    // With the engine's own index the turn does end, which shows that the index was the reason for
    // ignoring the other request.
    current.unitTurnIndex = engine->UnitTurnIndex();
    Run(current);
    EXPECT_NE(Current()->id, first);
}

}  // namespace
}  // namespace korv::testing

namespace korv::testing {
namespace {

// The move and hit cards, and card 512: a heal on everyone, to be a unit's death card.
void LoadDeathCard() {
    CardData death = MakeHitCard();
    death.id = 512;
    death.actionType = CardData::ActionType::Heal;
    death.actionParameters = {0, 0, 0};
    death.targetType = CardData::TargetType::Everyone;
    // SetItems gets the move and hit cards again because the tests still play the hit card from
    // this set.
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), death});
}

TEST_F(EngineTest, ADeathCardRunsAtTheNextProcessingAndTravelsCalculated) {
    LoadDeathCard();
    StartBattle();
    ServerUnit* enemy = engine->GetUnitById(1);
    enemy->SetDeathCard(KorvaneServer::GameData::CardsDB::Get(512), 0);
    // With 1 health left, the single hit at (3, 0) kills the enemy and sets off its death card.
    enemy->SetStats(1, -1, -1, -1, -1, -1, -1, -1);
    auto answer = Run(*Play(Current()->id, 2, HIT_CARD, 3, 0));
    ASSERT_TRUE(answer->triggeredEvents.has_value());
    // Points into the answer, which has to stay alive while this is used.
    const KorvaneServer::Events::UnitDiedEvent* died = nullptr;
    for (const auto& e : *answer->triggeredEvents)
        if (auto* d = dynamic_cast<const KorvaneServer::Events::UnitDiedEvent*>(e.get())) died = d;
    ASSERT_NE(died, nullptr);
    ASSERT_NE(died->cardUsedEvent, nullptr);
    EXPECT_EQ(died->cardUsedEvent->unitId, 1);
    EXPECT_EQ(died->cardUsedEvent->cardId, 512);
    // The death card was not played from a place in the hand, hence -1.
    EXPECT_EQ(died->cardUsedEvent->cardIndex, -1);
    ASSERT_NE(died->cardUsedEvent->useCardProcessor, nullptr);
    EXPECT_TRUE(died->cardUsedEvent->useCardProcessor->IsCalculated());
    // The dead unit left the board at the processing.
    EXPECT_EQ(engine->GetUnitById(1), nullptr);
}

TEST_F(EngineTest, TheOtherSideIsToldOfAUseWithTheRecordItsAnswerHolds) {
    team1 = std::make_shared<RecordingUser>();
    StartBattle();
    auto answer = Run(*Play(Current()->id, UseCardActionCodes::ACTION_USE, HIT_CARD, 3, 0));
    auto* used = dynamic_cast<KorvaneServer::Operations::UseCardResponse*>(answer.get());
    ASSERT_NE(used, nullptr);
    ASSERT_NE(used->useCardProcessor, nullptr);
    const KorvaneServer::Events::CardUsedEvent* told = nullptr;
    for (const auto& e : team1->events)
        if (auto* u = dynamic_cast<const KorvaneServer::Events::CardUsedEvent*>(e.get())) told = u;
    ASSERT_NE(told, nullptr);
    // One record, calculated before either was sent.
    EXPECT_EQ(told->useCardProcessor, used->useCardProcessor);
    EXPECT_TRUE(told->useCardProcessor->IsCalculated());
    // Through the wire form the record comes back whole, as a record of its own.
    const std::unique_ptr<KorvaneServer::Events::CardUsedEvent> received = KorvaneServer::CopyMessage(*told);
    ASSERT_NE(received->useCardProcessor, nullptr);
    EXPECT_NE(received->useCardProcessor, told->useCardProcessor);
    // The received record is another object, so only its serialized text can be compared with the
    // sent one.
    EXPECT_EQ(Serializer::SerializeValue(*received->useCardProcessor),
              Serializer::SerializeValue(*used->useCardProcessor));
    EXPECT_EQ(Serializer::SerializeValue(*received), Serializer::SerializeValue(*told));
}

// A use of the first team's human is not told to that team (its answer holds the results); the
// other human side is told, with a copy of its own of each event the use queued.
TEST_F(EngineTest, OnlyTheOtherHumanSideIsToldOfAUseWithTheEventsItQueued) {
    LoadDeathCard();
    team1 = std::make_shared<RecordingUser>();
    StartBattle();
    ServerUnit* enemy = engine->GetUnitById(1);
    enemy->SetDeathCard(KorvaneServer::GameData::CardsDB::Get(512), 0);
    enemy->SetStats(1, -1, -1, -1, -1, -1, -1, -1);
    // Drops what the start sent to both sides, so that the events checked below come from this
    // use.
    team0.events.clear();
    team1->events.clear();
    auto answer = Run(*Play(Current()->id, UseCardActionCodes::ACTION_USE, HIT_CARD, 3, 0));
    for (const auto& e : team0.events) EXPECT_NE(e->id, KorvaneServer::Events::EventId::CardUsed);
    const KorvaneServer::Events::CardUsedEvent* told = nullptr;
    for (const auto& e : team1->events)
        if (auto* u = dynamic_cast<const KorvaneServer::Events::CardUsedEvent*>(e.get())) told = u;
    ASSERT_NE(told, nullptr);
    ASSERT_TRUE(told->triggeredEvents.has_value());
    ASSERT_TRUE(answer->triggeredEvents.has_value());
    // Gives the first death in a list, or null if there is none; it serves both the event's list
    // and the answer's.
    const auto died = [](const auto& events) -> const KorvaneServer::Events::UnitDiedEvent* {
        for (const auto& e : events)
            if (auto* d = dynamic_cast<const KorvaneServer::Events::UnitDiedEvent*>(e.get())) return d;
        return nullptr;
    };
    const auto* toldDeath = died(*told->triggeredEvents);
    const auto* answeredDeath = died(*answer->triggeredEvents);
    ASSERT_NE(toldDeath, nullptr);
    ASSERT_NE(answeredDeath, nullptr);
    // Each message owns its events, so the same death has to exist twice: two objects with equal
    // contents.
    EXPECT_NE(toldDeath, answeredDeath);
    EXPECT_EQ(Serializer::SerializeValue(*toldDeath), Serializer::SerializeValue(*answeredDeath));
}

}  // namespace
}  // namespace korv::testing
