#pragma once
// The show of the units that a spawner produced on a game event: the held
// spawn events are handed over to be placed, then the new units are revealed
// (a camera track around them, their spawn animation) when the spawner asks
// for either. Passable, never paused.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/logic/AbstractGameAction.h"
#include "battle/logic/ShowUnitsController.h"
#include "core/EnumNames.h"
#include "protocol/messages/events/SpawnEvent.h"

class ILogicQueueController;
class Spawner;

class SpawnerSpawnUnitsGameAction : public AbstractGameAction {
public:
    using SpawnEvent = KorvaneServer::Events::SpawnEvent;

    KORV_NESTED_ENUM(State, int32_t,
        None = 0,
        Spawn = 1,
        UpdateSpawnCamera = 2,
    )

    // State Spawn with at least one event, else None. The controller (not owned) places the units.
    explicit SpawnerSpawnUnitsGameAction(std::vector<std::shared_ptr<SpawnEvent>> spawnEvents,
                                         ILogicQueueController* controller = nullptr);

    const std::vector<std::shared_ptr<SpawnEvent>>& SpawnEvents() const { return _spawnEvents; }
    State GetState() const { return _state; }

protected:
    // None: finished. Spawn: each event goes to the controller to be placed at
    // once; when the spawner plays a track or a spawn animation the reveal
    // starts (the unit stats hide) and runs in UpdateSpawnCamera, otherwise
    // the action finishes at its next step. UpdateSpawnCamera: the reveal's
    // step; once it is over the stats show again and the action finishes.
    GameActionResult OnUpdate() override;

private:
    Spawner* FindSpawner() const;

    std::vector<std::shared_ptr<SpawnEvent>> _spawnEvents;
    ILogicQueueController* _controller;
    State _state;
    std::unique_ptr<ShowUnitsController> _showUnitsController;
};
