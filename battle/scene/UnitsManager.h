#pragma once
// Makes the unit model of a unit data id, for units no spawner places (spawned
// by cards or the server, or restored from a saved battle): the scene's table
// of unit records names the model, which the asset loader makes at once.

#include <vector>

#include "battle/scene/Spawner.h"
#include "shell/SceneSingleton.h"

class UnitsManager : public SceneSingleton<UnitsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "UnitsManager";

    std::vector<Spawner::SpawnUnit> units;

    static void RegisterType();

    // The model of the first record of that data id; none without a record or when the model cannot be made.
    Unit* GetUnit(UnitsTypes::DataType unitDataId);
    // An editor hook: nothing at run time.
    void AbsorbNames() {}
};
