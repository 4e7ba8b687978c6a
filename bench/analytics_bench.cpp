// A battle's end reported through both product-analytics wrappers, with the
// sample account and tables: the first wrapper's "PVE_Complete" line, and the
// second's refreshed user card, progression, event and send, appended to the
// event log (to be well under 1 % of a 60 Hz frame).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "protocol/messages/BattleSession.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"
#include "tests/support/SampleTables.h"

namespace {

using KorvaneServer::GameData::AccountData;

#ifdef KORVANE_SAMPLE_EXPORT
void BM_AnalyticsBattleEndReport(benchmark::State& state) {
    const std::string folder = std::string(KORVANE_SAMPLE_EXPORT) + "/";
    const auto persistent = std::filesystem::temp_directory_path() / "korvane-analytics-bench";
    std::filesystem::remove_all(persistent);
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, persistent.string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    CapturingLogSink log;
    korv::testing::SampleTables tables(folder);
    korv::MemoryStream accountFile(korv::ReadAllBytes(folder + "fake_account_data"));
    KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>(accountFile));
    AccountData& account = *KorvaneServer::BattleSession::account();
    account.selectedMates = {AccountData::PlayerUnits::Mate1, AccountData::PlayerUnits::Mate2};
    KorvaneServer::Events::MissionCompletedEvent::Reward reward;
    reward.cash = std::vector<int32_t>{40, 5, 0, 0, 0};
    reward.completedChallenges = std::vector<int32_t>{101};
    for (auto _ : state) {
        ProductAnalyticsHelper::OnMissionComplete(AccountData::PlayerRating::PvEMatches, "SampleChapter1_Mission1",
                                                  true, &reward, nullptr);
        ProgressAnalyticsHelper::OnMissionComplete(AccountData::PlayerRating::PvEMatches, "SampleChapter1_Mission1",
                                                   true, &reward, nullptr, false);
    }
    korv::analytics::AnalyticsProviders::ResetForTests();
    KorvaneServer::BattleSession::SetAccount(nullptr);
    std::filesystem::remove_all(persistent);
}
BENCHMARK(BM_AnalyticsBattleEndReport);
#endif

}  // namespace
