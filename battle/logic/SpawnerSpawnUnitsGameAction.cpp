/*
 * Places a spawner's units and then, if the spawner asks for it, holds the action open while they
 * are revealed. OnUpdate first passes the events to the controller and collects the unit ids, then
 * creates a ShowUnitsController and polls it on later steps. Placement has to come first, because
 * the reveal looks the units up by id.
 */
#include "battle/logic/SpawnerSpawnUnitsGameAction.h"

#include <utility>

#include "battle/GameLogic.h"
#include "battle/logic/ILogicQueueController.h"
#include "battle/scene/Spawner.h"
#include "rules/board/LevelData.h"

// The state is chosen from the member, not the parameter, which has been moved from by then. This
// relies on _spawnEvents being declared before _state.
SpawnerSpawnUnitsGameAction::SpawnerSpawnUnitsGameAction(std::vector<std::shared_ptr<SpawnEvent>> spawnEvents,
                                                         ILogicQueueController* controller)
    : _spawnEvents(std::move(spawnEvents)),
      _controller(controller),
      _state(_spawnEvents.empty() ? State::None : State::Spawn) {
    SetPassable(true);
}

GameActionResult SpawnerSpawnUnitsGameAction::OnUpdate() {
    switch (_state) {
        case State::Spawn: {
            Spawner* spawner = FindSpawner();
            std::vector<int32_t> unitIds;
            if (_controller)
                for (const auto& spawn : _spawnEvents) {
                    _controller->OnServerEvent(spawn, true);
                    unitIds.push_back(spawn->unitId);
                }
            // Stays None unless a reveal is set up below.
            _state = State::None;
            if (spawner && (spawner->playTrackOnSpawn || spawner->playSpawnAnimation)) {
                _showUnitsController = std::make_unique<ShowUnitsController>();
                _showUnitsController->Init(unitIds, spawner->playTrackOnSpawn, spawner->playSpawnAnimation);
                if (korv::client::GameLogic* battle = korv::client::GameLogic::Get()) battle->SetUnitsStatsVisible(false);
                _state = State::UpdateSpawnCamera;
            }
            return GameActionResult(true, false);
        }
        case State::UpdateSpawnCamera:
            if (_showUnitsController && _showUnitsController->Update()) return GameActionResult(true, false);
            // A reveal that ended inside Init comes here on its first step, so the hidden stats
            // return in that case too.
            if (korv::client::GameLogic* battle = korv::client::GameLogic::Get()) battle->SetUnitsStatsVisible(true);
            _state = State::None;
            break;
        case State::None:
            break;
    }
    return GameActionResult(false, false);
}

// The level's spawner of the first event, and the scene's spawner with its quest object id.
Spawner* SpawnerSpawnUnitsGameAction::FindSpawner() const {
    KorvaneServer::GameData::LevelData* level = _controller ? _controller->GetLevel() : nullptr;
    if (!level || _spawnEvents.empty() || !_spawnEvents.front()) return nullptr;
    // The event's spawnerId is an index into the level's list: with three spawners, 2 is the last
    // and 3 gives null. Null only skips the reveal; the units are placed anyway.
    const int32_t index = _spawnEvents.front()->spawnerId;
    if (index < 0 || static_cast<size_t>(index) >= level->spawners.size()) return nullptr;
    return _controller->FindSpawner(level->spawners[static_cast<size_t>(index)].questObjectId);
}
