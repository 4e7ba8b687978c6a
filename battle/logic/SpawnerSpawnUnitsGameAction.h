#pragma once
// The show of the units that a spawner produced on a game event: the held
// spawn events are handed over to be placed, then the new units are shown.
// Passable, never paused.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/logic/AbstractGameAction.h"
#include "core/EnumNames.h"
#include "protocol/messages/events/SpawnEvent.h"

class ILogicQueueController;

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
    // once, and the action finishes at its next step (the camera's show of the
    // new units comes with the use effects).
    GameActionResult OnUpdate() override;

private:
    std::vector<std::shared_ptr<SpawnEvent>> _spawnEvents;
    ILogicQueueController* _controller;
    State _state;
};
