// GameLogic: the HUD's game messages while the battle is idle.
#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "rules/board/LevelData.h"

namespace korv::client {

void GameLogic::UpdateGameMessages() {
    if (!_level || !_level->GetQuestEventManager() || _waitingForTurn || _logicProcessor->IsWorking()) return;
    if (GameUI* hud = GetGameUI()) hud->UpdateGameMessages();
}

}  // namespace korv::client
