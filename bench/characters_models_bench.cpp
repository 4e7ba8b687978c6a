// The lobby's character model cache in the loaded sample lobby (headless,
// offline, its bundles and the sample unit models' bundle read from the
// build's folder): a model's first request, which makes it, against a
// request for the model already cached, which only sets its layer again.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "bench/SampleLobbyRun.h"
#include "battle/scene/Spawner.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/tables/GameDataManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lobby/CharactersModelsManager.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/UGUISceneLoaderLogic.h"

namespace korvane_models_bench {

namespace engine = korv::engine;

constexpr int32_t kSentinelId = 24;

// A returning player's persistent folder, the lobby loaded, the units' bundle
// loaded, a model cache whose spawner names the hive sentinel.
struct LobbyWithModels {
    SampleLobbyRun run{"models"};
    CharactersModelsManager* manager = nullptr;

    // False with why when the lobby or the models do not load.
    bool Load(std::string& error) {
        if (!run.LoadWithUnits(error, true)) return false;
        engine::World& world = engine::World::Current();
        engine::GameObject* spawnerObject = world.CreateGameObject("BenchPlayerSpawner");
        spawnerObject->SetActive(false);
        auto* spawner = spawnerObject->AddComponent<Spawner>();
        spawner->spawnUnits = {{static_cast<UnitsTypes::DataType>(kSentinelId), "HiveSentinel_Unit"}};
        manager = world.CreateGameObject("BenchModels")->AddComponent<CharactersModelsManager>();
        manager->playerSpawnerPrefab = spawner;
        if (!manager->GetModel(kSentinelId, 5, 1, false)) return (error = "no model was made"), false;
        return true;
    }
};

// Each request makes the model (the one made before is destroyed untimed).
void BM_CharacterModelFirstRequest(benchmark::State& state) {
    LobbyWithModels lobby;
    std::string error;
    if (!lobby.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        lobby.manager->DestroyModel(kSentinelId, 1, false);
        const auto start = std::chrono::steady_clock::now();
        engine::GameObject* model = lobby.manager->GetModel(kSentinelId, 5, 1, false);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(model);
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(BM_CharacterModelFirstRequest)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_CharacterModelCachedRequest(benchmark::State& state) {
    LobbyWithModels lobby;
    std::string error;
    if (!lobby.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::GameObject* model = lobby.manager->GetModel(kSentinelId, 5, 1, false);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(model);
        state.SetIterationTime(elapsed.count());
    }
    if (lobby.manager->CachedCount() != 1) state.SkipWithError("the model was made again");
}
BENCHMARK(BM_CharacterModelCachedRequest)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace korvane_models_bench
