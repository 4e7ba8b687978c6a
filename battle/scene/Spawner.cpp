/*
 * Builds unit models for a spawn group and sets them on cells, checking indices before anything is
 * made. Spawn takes the target either from the group's own cell list or, when coordinates are
 * given, from the battle's map. Once a model exists, each failing path destroys it before
 * returning null, so a caller owns nothing after a failure. Awake must have run first, as it opens
 * the gate Spawn checks.
 */
#include "battle/scene/Spawner.h"

#include <string>

#include "battle/GameLogic.h"
#include "battle/scene/SpawnerFields.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "shell/AssetsLoader.h"

void Spawner::RegisterType() {
    QuestObjects::QuestObject::RegisterType();
    korv::engine::ComponentTypes::Register<Spawner>(TYPE_NAME)
        .Base<QuestObjects::QuestObject>()
        .Field("unitsQuestObjectId", &Spawner::unitsQuestObjectId)
        .Field("spawnUnitsCount", &Spawner::spawnUnitsCount)
        .Field("spawnCells", &Spawner::spawnCells)
        .Field("spawnUnits", &Spawner::spawnUnits)
        .Field("team", &Spawner::team)
        .Field("spawnOnStart", &Spawner::spawnOnStart)
        .Field("spawnPlayer", &Spawner::spawnPlayer)
        .Field("playTrackOnSpawn", &Spawner::playTrackOnSpawn)
        .Field("playSpawnAnimation", &Spawner::playSpawnAnimation)
        .Field("aiBehavior", &Spawner::aiBehavior)
        .Field("cameraRotationAngle", &Spawner::cameraRotationAngle);
}

void PlayerSpawner::RegisterType() {
    // The base chain is registered first, so Spawner is known when it is named as the base below.
    Spawner::RegisterType();
    korv::engine::ComponentTypes::Register<PlayerSpawner>(TYPE_NAME).Base<Spawner>();
}

// A spawner can spawn with both lists, or when it places the player's units;
// the lists always exist here (an empty one fails Spawn's index check).
void Spawner::Awake() {
    _canSpawn = true;
    SetEnabled(false);
}

float Spawner::GetCameraRotationAngle() const {
    // The division is between integers and drops the remainder before multiplying back: 135 / 90
    // is 1, giving 90, and 359 gives 270.
    return cameraRotationAngle < 0 ? 0.0f : static_cast<float>(cameraRotationAngle / 90 * 90);
}

// The battle's cell map is the controller's; a scene without a controller (a
// tool's or a test's) has its one map.
Cell* Spawner::BattleCell(int32_t i, int32_t j) const {
    const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    const CellMap* map = logic ? logic->Map() : gameObject()->world().FindObjectOfType<CellMap>();
    return map ? map->GetCell(i, j) : nullptr;
}

Unit* Spawner::Spawn(int32_t unitIndex, int32_t unitId, int32_t cellIndex, int32_t cellI, int32_t cellJ) {
    (void)unitId;
    if (!_canSpawn) return nullptr;
    const auto outOfBound = [&] {
        Log::Error("Spawner: Out of bound " + name() + " :  cellIndex: " + std::to_string(cellIndex) +
                   " unitIndex: " + std::to_string(unitIndex));
    };
    // cellIndex is tested against the upper end only, because -1 is a valid request for an
    // unplaced unit. The test also applies when cellI and cellJ name the cell, so cellIndex must
    // stay in range even then.
    if (cellIndex >= static_cast<int32_t>(spawnCells.size()) || unitIndex < 0 ||
        unitIndex >= static_cast<int32_t>(spawnUnits.size())) {
        outOfBound();
        return nullptr;
    }
    korv::engine::GameObject* model =
        AssetsLoader::Instance()->InstantiateUnitSync(spawnUnits[static_cast<size_t>(unitIndex)].unitName);
    Unit* unit = model ? model->GetComponent<Unit>() : nullptr;
    if (!unit) {
        // The asset was made but carries no Unit, so it is removed rather than left in the scene.
        if (model) gameObject()->world().Destroy(model);
        return nullptr;
    }
    if (cellIndex == -1) return unit;
    Cell* cell = nullptr;
    if (cellI == -1) {
        // Values below -1 passed the first check and must be stopped before the cast to size_t,
        // which would turn them into a huge index.
        if (cellIndex < -1) outOfBound();
        else cell = spawnCells[static_cast<size_t>(cellIndex)].cell.get();
    } else {
        cell = BattleCell(cellI, cellJ);
    }
    if (cell && cell->isBusy)
        Log::Error("Spawner: Cell is busy " + cell->name() + " unitIndex " + std::to_string(unitIndex));
    // A missing cell ends here without the busy message; both cases discard the model.
    if (!cell || cell->isBusy) {
        gameObject()->world().Destroy(model);
        return nullptr;
    }
    unit->SetCell(cell);
    return unit;
}
