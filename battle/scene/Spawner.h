#pragma once
// A spawn group of the level in the scene: its spawn cells with their
// facings, the unit models it can place, and the level-file data it mirrors
// (the spawned units' quest object id and count, the team, whether it spawns
// at the start, the AI behaviour). Spawn makes a model through the asset
// loader and puts it on a free cell. The scene's game-event handler switches
// it like any quest object, to no effect. PlayerSpawner marks the player's
// spawners for the level editor.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/scene/QuestObject.h"
#include "battle/units/Cell.h"
#include "battle/units/UnitsTypes.h"
#include "engine/GameObject.h"
#include "rules/ai/Brain.h"
#include "rules/units/UnitDirection.h"

class Unit;

class Spawner : public QuestObjects::QuestObject {
public:
    static constexpr const char* TYPE_NAME = "Spawner";

    struct SpawnCell {
        korv::engine::Ref<Cell> cell;
        KorvaneServer::UnitDirection direction = KorvaneServer::UnitDirection::Up;
    };
    struct SpawnUnit {
        UnitsTypes::DataType dataId = UnitsTypes::DataType::None;
        // The unit model asset's name.
        std::string unitName;
        int32_t creepLevel = -1;
        int32_t weight = 0;

        SpawnUnit() = default;
        SpawnUnit(UnitsTypes::DataType dataId, std::string unitName) : dataId(dataId), unitName(std::move(unitName)) {}
        // Named after the unit object (the editor's form).
        SpawnUnit(UnitsTypes::DataType dataId, const korv::engine::GameObject& unit) : SpawnUnit(dataId, unit.name()) {}
    };

    int32_t unitsQuestObjectId = 0;
    int32_t spawnUnitsCount = 0;
    std::vector<SpawnCell> spawnCells;
    std::vector<SpawnUnit> spawnUnits;
    int32_t team = 0;
    bool spawnOnStart = true;
    bool spawnPlayer = false;
    // Read by the spawn show: a camera flight over the new units, their spawn clips.
    bool playTrackOnSpawn = true;
    bool playSpawnAnimation = true;
    KorvaneServer::AI::Brain::BehaviorType aiBehavior = KorvaneServer::AI::Brain::BehaviorType::Standing;
    // The camera heading the player's first spawn turns to; negative: none.
    int32_t cameraRotationAngle = -1;

    static void RegisterType();

    // The model of spawnUnits[unitIndex] (unitId is the caller's), placed on
    // spawnCells[cellIndex] (cellI -1) or on the battle map's cell (cellI,
    // cellJ); cellIndex -1 returns it unplaced. None, with an error, for an
    // index out of bound or a busy cell (the model made is then destroyed),
    // and none for a position without a cell or a model that cannot be made.
    virtual Unit* Spawn(int32_t unitIndex, int32_t unitId, int32_t cellIndex, int32_t cellI, int32_t cellJ);
    bool HasCameraRotation() const { return cameraRotationAngle >= 0; }
    // 0 when negative, else rounded down to a multiple of 90.
    float GetCameraRotationAngle() const;
    // An editor hook: nothing at run time.
    void AbsorbNames() {}
    bool CanSpawn() const { return _canSpawn; }

    void Awake() override;

private:
    // The cell of the battle's cell map at (i, j); the battle controller holds that map.
    Cell* BattleCell(int32_t i, int32_t j) const;

    bool _canSpawn = false;
};

class PlayerSpawner : public Spawner {
public:
    static constexpr const char* TYPE_NAME = "PlayerSpawner";
    static void RegisterType();
};
