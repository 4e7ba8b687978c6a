/*
 * Turns two server events into play: game-ready sets the team, and a unit turn for that team
 * points the brain at the unit and sends one operation, so game-ready has to come first unless the
 * team is 0.
 */
#include "rules/engine/AIUser.h"

#include "protocol/messages/LocalBattle.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "rules/ai/Brain.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer {

// Defined here because the header only forward-declares Brain, and unique_ptr needs the complete
// type to delete it.
AIUser::~AIUser() = default;

void AIUser::SendServerEvent(std::shared_ptr<Events::AbstractEvent> e) {
    if (e->id == Events::EventId::UnitTurn) {
        const auto& turn = static_cast<const Events::UnitTurnEvent&>(*e);
        ServerUnit* unit = _serverLogic && _serverLogic->GetLevel() ? _serverLogic->GetUnitById(turn.unitId) : nullptr;
        if (unit && unit->team == _team) {
            if (!brain) brain = std::make_unique<AI::Brain>(_serverLogic->GetLevel());
            brain->SetUnit(unit);
            MakeMove();
        }
    }
    if (e->id == Events::EventId::GameReady) _team = static_cast<const Events::GameReadyEvent&>(*e).team;
}

void AIUser::MakeMove() {
    std::unique_ptr<GameOperations::AbstractGameOperation> operation = brain->Think(false);
    if (!operation) operation = std::make_unique<GameOperations::EndTurnRequest>();
    LocalBattle::Get().ExecuteGameOperation(std::move(operation));
}

}  // namespace KorvaneServer
