// The battle-pass screen's track redrawn when the account's battle-pass record
// changes (its listener call, as a claim or a counter's points bring it), on
// the loaded sample lobby's screen and level template with a season of 50
// levels, the items pooled by the first draw. The goal: under 10% of a 60 Hz
// frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/SessionAccount.h"
#include "bench/SampleLobbyRun.h"
#include "core/Clock.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "progression/BattlePassProgression.h"
#include "progression/BattlePassScreen.h"
#include "protocol/session/ServerRequest.h"
#include "support/TableFixtures.h"

namespace korvane_battle_pass_bench {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::BattlePassLevelsData;
using KorvaneServer::GameData::BattlePassLevelsDB;

constexpr int32_t kLevels = 50;

// The sample's reward groups on both tracks of every level, 100 points a level.
KorvaneCommon::BattlePassData FiftyLevelSeason() {
    KorvaneCommon::BattlePassData season;
    const int64_t today = korv::Clock::ServerTimeMillis() / 86'400'000;
    season.lastDay = today + 10;
    season.seasonNumber = 1;
    season.commonRewardsByLevel.emplace();
    season.premiumRewardsByLevel.emplace();
    for (int32_t level = 1; level <= kLevels; ++level) {
        season.commonRewardsByLevel->Set(level, 201 + level % 3);
        season.premiumRewardsByLevel->Set(level, level % 2 ? 211 : 213);
    }
    return season;
}

void BM_BattlePassTrackRedraw50(benchmark::State& state) {
    SampleLobbyRun run{"battle-pass"};
    run.host->Start();
    for (int i = 0; i < 5000 && !run.host->UntilSceneDone(); ++i) run.host->Frame();
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    engine::Transform* placed = canvas ? canvas->transform()->Find("Screens/BattlePassScreen") : nullptr;
    auto* screen = placed ? placed->gameObject()->GetComponent<KorvaneCommon::UI::BattlePassScreen>() : nullptr;
    KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!run.host->UntilSceneDone() || !screen || !account || !screen->_battlePassProgression) {
        state.SkipWithError("the sample lobby's battle-pass screen did not load");
        return;
    }
    std::vector<ValuesMap> levels;
    for (int32_t level = 1; level <= kLevels; ++level)
        levels.push_back(korv::testing::RowOf<BattlePassLevelsData>(
            {{"id", level}, {"level", level}, {"required_point", 100 * level}}));
    korv::testing::FillTable<BattlePassLevelsDB>(levels);
    ServerRequest::BattlePassData = FiftyLevelSeason();
    account->battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
    account->battlePass->RegisterListener(screen);
    // The first draw makes the pool; the track is shown as on its tab.
    screen->_battlePassProgression->gameObject()->SetActive(true);
    screen->_battlePassProgression->Init();
    account->battlePass->AddBattlePassPoints(0);
    auto* view = screen->_battlePassProgression->gameObject()->GetComponent<KorvaneCommon::UI::BattlePassProgressionView>();
    if (!view || view->Items().size() != static_cast<size_t>(kLevels)) {
        state.SkipWithError("the track did not draw its 50 levels");
        return;
    }
    int64_t redrawn = 0;
    for (auto _ : state) {
        // 30 points a change: the level and the claimable cells move now and then.
        account->battlePass->AddBattlePassPoints(30);
        if (account->battlePass->currentBattlePassPoints > 100 * kLevels) {
            state.PauseTiming();
            account->battlePass->currentBattlePassPoints = 0;
            state.ResumeTiming();
        }
        ++redrawn;
    }
    state.counters["levels"] = static_cast<double>(kLevels);
    benchmark::DoNotOptimize(redrawn);
    account->battlePass->UnregisterListener(screen);
    ServerRequest::BattlePassData.reset();
}
BENCHMARK(BM_BattlePassTrackRedraw50)->Unit(benchmark::kMicrosecond);

}  // namespace korvane_battle_pass_bench
