#include "battle/logic/SpawnerSpawnUnitsGameAction.h"

#include <utility>

#include "battle/logic/ILogicQueueController.h"

SpawnerSpawnUnitsGameAction::SpawnerSpawnUnitsGameAction(std::vector<std::shared_ptr<SpawnEvent>> spawnEvents,
                                                         ILogicQueueController* controller)
    : _spawnEvents(std::move(spawnEvents)),
      _controller(controller),
      _state(_spawnEvents.empty() ? State::None : State::Spawn) {
    SetPassable(true);
}

GameActionResult SpawnerSpawnUnitsGameAction::OnUpdate() {
    switch (_state) {
        case State::Spawn:
            if (_controller)
                for (const auto& spawn : _spawnEvents) _controller->OnServerEvent(spawn, true);
            _state = State::None;
            return GameActionResult(true, false);
        case State::None:
        case State::UpdateSpawnCamera:
            break;
    }
    return GameActionResult(false, false);
}
