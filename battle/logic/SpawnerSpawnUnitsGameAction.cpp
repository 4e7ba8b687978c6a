#include "battle/logic/SpawnerSpawnUnitsGameAction.h"

#include <utility>

SpawnerSpawnUnitsGameAction::SpawnerSpawnUnitsGameAction(std::vector<std::shared_ptr<SpawnEvent>> spawnEvents)
    : _spawnEvents(std::move(spawnEvents)), _state(_spawnEvents.empty() ? State::None : State::Spawn) {
    SetPassable(true);
}

GameActionResult SpawnerSpawnUnitsGameAction::OnUpdate() {
    switch (_state) {
        case State::Spawn:
            // The placing of the units and their camera show go through the
            // battle scene's controller and its spawner, which the scene does
            // not have yet.
            _state = State::None;
            return GameActionResult(true, false);
        case State::None:
        case State::UpdateSpawnCamera:
            break;
    }
    return GameActionResult(false, false);
}
