/*
 * Finds the unit record for a data id and has the asset loader make its model, returning the Unit
 * component found on it.
 */
#include "battle/scene/UnitsManager.h"

#include "battle/scene/SpawnerFields.h"
#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "shell/AssetsLoader.h"

void UnitsManager::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitsManager>(SINGLETON_NAME).Field("units", &UnitsManager::units);
}

Unit* UnitsManager::GetUnit(UnitsTypes::DataType unitDataId) {
    for (const Spawner::SpawnUnit& record : units) {
        if (record.dataId != unitDataId) continue;
        korv::engine::GameObject* model = AssetsLoader::Instance()->InstantiateUnitSync(record.unitName);
        // The first matching record decides: if its model cannot be made, later records with the
        // same id are not tried.
        if (!model) return nullptr;
        Unit* unit = model->GetComponent<Unit>();
        if (!unit) gameObject()->world().Destroy(model);
        return unit;
    }
    return nullptr;
}
