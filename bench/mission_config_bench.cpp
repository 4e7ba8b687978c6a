// The mission set-up screen of the loaded sample lobby (headless, offline,
// its bundles, with the sample unit models' bundle they depend on, read from
// the build's folder): one activation for mission 1 once the hero's and the two mates'
// models are cached (the hero, two model stages and the roster's 14 cells),
// each followed by an untimed deactivation.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "bench/SampleLobbyRun.h"
#include "lobby/MissionButtonUI.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionsMapScreenUI.h"
#include "shell/AssetBundleManager.h"

namespace korvane_mission_config_bench {

namespace engine = korv::engine;
using KorvaneCommon::UI::MissionConfigScreenUI;

// A returning player's lobby with the unit models' bundle loaded.
struct LobbyWithSetupScreen {
    SampleLobbyRun run{"setup"};
    MissionConfigScreenUI* screen = nullptr;

    // False with why when the lobby, its set-up screen or the models do not load.
    bool Load(std::string& error) {
        // The lobby's scene bundle brings the unit models' bundle with it.
        if (!run.LoadWithUnits(error, false)) return false;
        korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance();
        auto* map = lobby ? dynamic_cast<KorvaneCommon::UI::MissionsMapScreenUI*>(lobby->_screenMissionsMap.get()) : nullptr;
        engine::GameObject* object = map ? map->_missionConfigScreen.get() : nullptr;
        screen = object ? object->GetComponent<MissionConfigScreenUI>() : nullptr;
        if (!screen) return (error = "the lobby has no mission set-up screen"), false;
        // The sample player has one mate; a second one fills the second stage.
        KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
        if (!account) return (error = "no account"), false;
        account->extraMates.push_back(1);
        screen->CheckPrepared();
        Activate();  // makes and caches the models
        Deactivate();
        if (!CharactersModelsManager::IsExists() || CharactersModelsManager::Instance()->CachedCount() < 3)
            return (error = "the hero's and the mates' models were not made"), false;
        return true;
    }
    // Showing the screen activates it.
    void Activate() {
        screen->Setup(1);
        screen->gameObject()->SetActive(true);
    }
    void Deactivate() { screen->Deactivate(); }
};

void BM_MissionConfigActivation(benchmark::State& state) {
    LobbyWithSetupScreen lobby;
    std::string error;
    if (!lobby.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const size_t cached = CharactersModelsManager::Instance()->CachedCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        lobby.Activate();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        lobby.Deactivate();
    }
    if (CharactersModelsManager::Instance()->CachedCount() != cached) state.SkipWithError("a model was made again");
}
BENCHMARK(BM_MissionConfigActivation)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with the preferences kept in memory: the activation without the two writes of the
// preferences file that the roster's mate choice makes (each click saves them).
void BM_MissionConfigActivationPrefsInMemory(benchmark::State& state) {
    LobbyWithSetupScreen lobby;
    std::string error;
    if (!lobby.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped{preferences};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        lobby.Activate();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        lobby.Deactivate();
    }
}
BENCHMARK(BM_MissionConfigActivationPrefsInMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace korvane_mission_config_bench
