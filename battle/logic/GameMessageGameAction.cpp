/*
 * Hands its stored messages to the HUD once, then drives the HUD's message display step by step
 * until no message is shown.
 */
#include "battle/logic/GameMessageGameAction.h"

#include <utility>

#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "core/Exceptions.h"

GameMessageGameAction::GameMessageGameAction(std::shared_ptr<GameEvent> message) {
    // Goes through AddMessage so that a null first message throws here too.
    AddMessage(std::move(message));
    SetPassable(true);
}

void GameMessageGameAction::AddMessage(std::shared_ptr<GameEvent> message) {
    if (!message) throw korv::ArgumentNullException("GameMessageGameAction.AddMessage: the message is null");
    _gameMessages.push_back(std::move(message));
}

GameActionResult GameMessageGameAction::OnUpdate() {
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    if (!hud) return GameActionResult(false, false);
    if (!_prepared) {
        for (auto& message : _gameMessages) hud->AddGameMessage(std::move(message));
        // The moves above leave null pointers behind, so the list is emptied.
        _gameMessages.clear();
        _prepared = true;
    }
    hud->UpdateGameMessages();
    return GameActionResult(hud->IsShowsGameMessage(), false);
}
