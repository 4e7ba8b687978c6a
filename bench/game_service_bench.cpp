// The game service's price of a request: 10,000 deck rewrites through the
// service, each saved, against 10,000 writes of the account record alone (the
// same atomic file write). The goal: at most 1.5x.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/service/GameService.h"

namespace {

namespace fs = std::filesystem;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Service::GameService;

constexpr int kRequests = 10000;

// A folder of its own for the run, gone afterwards: in memory where the system
// has such a folder, so that both sides measure their work, not the disk's flushes.
fs::path BenchRoot() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct BenchFolder {
    fs::path path = BenchRoot() / ("korvane-game-service-bench-" + std::to_string(::getpid()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::unique_ptr<AccountData> SampleAccount() {
    korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_SAMPLE_EXPORT) + "/fake_account_data"));
    return std::make_unique<AccountData>(stream);
}

// The sample's own tables, whatever folder a benchmark before this one left loaded.
void LoadSample() {
    korv::Files::SetResourcesRoot(fs::path(KORVANE_SAMPLE_EXPORT).parent_path().string());
    GameDataManager::Unload();
    GameDataManager::CheckDataIsLoaded();
}

void BM_GameServiceModifyDeckSaved(benchmark::State& state) {
    LoadSample();
    BenchFolder folder;
    GameService service(KorvaneServer::Service::ServiceStore(folder.path.string()), &SampleAccount);
    // Two lists in turn: every request changes the deck, so every one is saved.
    KorvaneServer::Operations::ModifyDeckRequest requests[2];
    requests[0].deckCards = korv::Dictionary<int32_t, int32_t>{{1001, 2}, {1005, 1}};
    requests[1].deckCards = korv::Dictionary<int32_t, int32_t>{{1001, 1}, {1501, 2}};
    for (auto& request : requests) request.deckId = 1;
    int k = 0;
    for (auto _ : state) {
        std::optional<KorvaneServer::Service::ServiceAnswer> answer = service.Answer(requests[k++ % 2]);
        if (!answer || answer->Refused()) state.SkipWithError("the deck rewrite was refused");
    }
}
BENCHMARK(BM_GameServiceModifyDeckSaved)->Iterations(kRequests);

// The peer: the record written as often, with nothing answered.
void BM_AccountRecordWrites(benchmark::State& state) {
    BenchFolder folder;
    const std::unique_ptr<AccountData> account = SampleAccount();
    const std::string file = (folder.path / GameService::ACCOUNT_FILE_NAME).string();
    for (auto _ : state) {
        korv::MemoryStream record;
        account->Write(record);
        korv::WriteAllBytes(file, record.ToArray());
    }
}
BENCHMARK(BM_AccountRecordWrites)->Iterations(kRequests);

}  // namespace
