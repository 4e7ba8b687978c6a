#pragma once
// A client world with the sample bundles loaded from a file:// address and
// the sample unit models' bundle "units/sample" in memory, over the sample
// resources (the models' materials), with the battle view types registered:
// unit models come out of it as the asset loader makes them in battle.

#include <string>

#include "battle/BattleViewTypes.h"
#include "battle/units/ViewWorld.h"
#include "shell/BundleWorld.h"

namespace view_test {

inline constexpr const char* kSampleUnits = "units/sample";

struct UnitBundleWorld {
    shell_test::BundleWorld bundles;
    korv::Files::ScopedFolders folders{SampleResources(), bundles.dir.File("data")};
    korv::engine::World& world = bundles.shell.world;

    UnitBundleWorld() {
        RegisterBattleViewTypes();
        BundlesData data = shell_test::SampleBundlesData();
        data.unitBundles = {BundleInfo(kSampleUnits, {"Warden_Unit", "HiveSentinel_Unit", "FuelBarrel_Unit"})};
        BundlesData::Install(data);
        AssetsLoader::SetAssetBundlesURLS({bundles.FileBase(), bundles.FileBase()});
    }
    // Initialises the asset loader and loads the unit models' bundle.
    bool LoadUnits() {
        if (!bundles.InitLoader()) return false;
        AssetBundles::AssetBundleManager::LoadAssetBundle(kSampleUnits);
        return bundles.StepUntil([] { return AssetBundles::AssetBundleManager::IsAssetBundleLoaded(kSampleUnits); });
    }
};

}  // namespace view_test
