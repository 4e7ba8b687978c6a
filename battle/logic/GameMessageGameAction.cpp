#include "battle/logic/GameMessageGameAction.h"

#include <utility>

#include "core/Exceptions.h"

GameMessageGameAction::GameMessageGameAction(std::shared_ptr<GameEvent> message) {
    AddMessage(std::move(message));
    SetPassable(true);
}

void GameMessageGameAction::AddMessage(std::shared_ptr<GameEvent> message) {
    if (!message) throw korv::ArgumentNullException("GameMessageGameAction.AddMessage: the message is null");
    _gameMessages.push_back(std::move(message));
}

// The HUD's message queue comes with its battle messages; until then there is
// nothing to hand the messages to and nothing is on screen: the action is done.
GameActionResult GameMessageGameAction::OnUpdate() { return GameActionResult(false, false); }
