/*
 * Runs the players' battle commands against the engine and describes their classes for
 * serialization. Execute with an engine stores it in serverLogic, goes through the overload
 * without arguments, and attaches the engine's delayed events to the answer. The ExecuteImpl
 * methods use serverLogic without a test, so they rely on that entry path. Most of them change the
 * engine first and then broadcast what happened.
 */
#include "rules/engine/GameOperations.h"

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer::GameOperations {

std::unique_ptr<Operations::AbstractResponse> AbstractGameOperation::Execute(ServerGameLogic& engine) {
    serverLogic = &engine;
    // The call without arguments is virtual and tests serverLogic, so the pointer has to be stored
    // before it. Delayed events are fetched only after the command has run, or those it caused
    // would be absent from the answer.
    std::unique_ptr<Operations::AbstractResponse> answer = Execute();
    // An abort has dropped the engine: its queue is not read.
    if (!IsAbort()) answer->triggeredEvents = engine.AnswerDelayedEvents();
    return answer;
}

std::unique_ptr<Operations::AbstractResponse> AbstractGameOperation::Execute() {
    if (!serverLogic) throw korv::InvalidOperationException("A battle command runs only against a battle engine");
    return AbstractOperation::Execute();
}

void ChangeUnitDirectionRequest::ExecuteImpl() {
    serverLogic->ChangeUnitDirecton(direction);
    serverLogic->BroadcastUserEvent(std::make_shared<Events::UnitChangedDirectionEvent>(direction));
}

void DropCardsRequest::ExecuteImpl() {
    std::optional<std::vector<int32_t>> drawn;
    if (ServerUnit* unit = serverLogic->GetUnitById(unitId)) {
        // The drop comes before the draw, so the new cards cannot be among those dropped.
        unit->DropCards(&cardsToDrop);
        drawn = std::vector<int32_t>();
        // The number drawn is fixed by DROP_CARDS_COUNT and does not depend on how many cards were
        // named in cardsToDrop.
        for (int32_t n = 0; n < ServerUnit::DROP_CARDS_COUNT; ++n) drawn->push_back(unit->GrabCardFromDeck());
    } else {
        Log::Error(korv::Format("Drop_Cards_Request: No unit with id: {0}", unitId));
    }
    // An unknown unit still gets a response and a broadcast, both with an empty list of drawn
    // cards. Only the log tells the two cases apart.
    response = std::make_unique<Operations::DropCardsResponse>(unitId, drawn.value_or(std::vector<int32_t>()));
    serverLogic->BroadcastUserEvent(
        std::make_shared<Events::CardsDroppedEvent>(unitId, cardsToDrop, drawn.value_or(std::vector<int32_t>())));
}

void EndTurnRequest::ExecuteImpl() {
    // In PvP a late command must not end somebody else's turn: one issued at index 7 is ignored
    // once the engine is at 8. A missing index counts as 0. Outside PvP the index is not compared.
    if (serverLogic->IsPvpGame() && unitTurnIndex.value_or(0) != serverLogic->UnitTurnIndex()) return;
    serverLogic->PassTurn(false);
}

void ReserveQteTimeRequest::ExecuteImpl() {
    serverLogic->PlayerReserverQteTime();
    serverLogic->BroadcastUserEvent(std::make_shared<Events::PlayerReservedQteTimeEvent>());
}

const korv::ClassInfo& AbstractGameOperation::StaticClassInfo() {
    using O = AbstractGameOperation;
    // The table is built on the first Get, not at program start, and later calls return the same
    // object.
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<O, Operations::AbstractOperation>(
                   "AbstractGameOperation", "KorvaneServer.GameOperations.AbstractGameOperation")
            .Optional<&O::unitTurnIndex>("unitTurnIndex", KEY_UNIT_TURN_INDEX)
            .Build();
    });
}

// The description names AbstractGameOperation as its base, which is where unitTurnIndex is
// registered, so only the class's own field is listed.
const korv::ClassInfo& ChangeUnitDirectionRequest::StaticClassInfo() {
    using O = ChangeUnitDirectionRequest;
    static const korv::ClassInfo info = BuildOutOfLine([] {
        return korv::ClassBuilder<O, AbstractGameOperation>("ChangeUnitDirectionRequest",
                                                            "KorvaneServer.GameOperations.ChangeUnitDirectionRequest")
            .Field<&O::direction>("direction", 0)
            .Build();
    });
    return info;
}

const korv::ClassInfo& DropCardsRequest::StaticClassInfo() {
    using O = DropCardsRequest;
    static const korv::ClassInfo info = BuildOutOfLine([] {
        return korv::ClassBuilder<O, AbstractGameOperation>("DropCardsRequest",
                                                            "KorvaneServer.GameOperations.DropCardsRequest")
            .Field<&O::unitId>("unitId", 0)
            .Field<&O::cardsToDrop>("cardsToDrop", 1)
            .Build();
    });
    return info;
}

// Adds no fields of its own: the turn index it compares is the one from the base.
const korv::ClassInfo& EndTurnRequest::StaticClassInfo() {
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<EndTurnRequest, AbstractGameOperation>("EndTurnRequest",
                                                                         "KorvaneServer.GameOperations.EndTurnRequest")
            .Build();
    });
}

const korv::ClassInfo& ReserveQteTimeRequest::StaticClassInfo() {
    static const korv::ClassInfo info = BuildOutOfLine([] {
        return korv::ClassBuilder<ReserveQteTimeRequest, AbstractGameOperation>(
                   "ReserveQteTimeRequest", "KorvaneServer.GameOperations.ReserveQteTimeRequest")
            .Build();
    });
    return info;
}

}  // namespace KorvaneServer::GameOperations
