// Loading one large design table: a file of 200,000 mission rows (17 columns,
// about 71 MB) decoded from memory, loaded as the client loads it (file read,
// digest, decoding), and beside them read() and memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"

namespace fs = std::filesystem;

namespace {

using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;

constexpr int kRows = 200000;

// The missions file in a temporary resources folder, removed at exit.
class LargeTableFile {
public:
    LargeTableFile() {
        std::string pattern = (fs::temp_directory_path() / "korvane-bench-table-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "Export");
        MissionsDB& table = MissionsDB::Instance();
        table.Clear();
        for (int row = 0; row < kRows; ++row) {
            ValuesMap values;
            values.Set("id", row + 1);
            values.Set("scene_name", "mission_scene_" + std::to_string(row % 500));
            values.Set("required_challenge", row % 97);
            values.Set("required_challenge2", row % 13);
            values.Set("is_main_mission", row % 2 == 0);
            values.Set("is_key_mission", row % 7 == 0);
            values.Set("forced_mate_id", row % 5);
            values.Set("min_creeps_level", row % 30);
            values.Set("max_creeps_level", row % 30 + 5);
            values.Set("chapter", row / 1000);
            values.Set("no_mates", row % 3 == 0);
            values.Set("lobby_index", row % 40);
            values.Set("optional_npc_data_id", row % 11);
            values.Set("not_available_actions_in_lobby", std::string(row % 4 == 0 ? "shop,craft" : ""));
            values.Set("mission_type", 1 + row % 4);
            values.Set("energy_cost", 6);
            values.Set("kills_limit", row % 50);
            table.AddItem(values);
        }
        korv::MemoryStream file;
        table.Save(file);
        table.Clear();
        bytes_ = file.ToArray();
        path_ = (root_ / "Export" / MissionsDB::GetFile()).string();
        korv::WriteAllBytes(path_, bytes_);
    }
    ~LargeTableFile() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const fs::path& Root() const { return root_; }
    const std::string& Path() const { return path_; }
    const korv::Bytes& Bytes() const { return bytes_; }

private:
    fs::path root_;
    std::string path_;
    korv::Bytes bytes_;
};

const LargeTableFile& File() {
    static LargeTableFile file;
    return file;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(File().Bytes().size()));
}

// Row decoding alone: the file's bytes in memory into the table (emptying the
// table in between is not timed).
void BM_DecodeLargeTable(benchmark::State& state) {
    const korv::Bytes& bytes = File().Bytes();
    MissionsDB& table = MissionsDB::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        table.Clear();
        state.ResumeTiming();
        korv::SpanStream stream(bytes);
        table.Load(stream);
    }
    state.counters["rows"] = MissionsDB::Count();
    table.Clear();
    SetBytes(state);
}
BENCHMARK(BM_DecodeLargeTable)->Unit(benchmark::kMillisecond);

// As the client loads a table: empty it, read the file, record its digest, decode.
void BM_LoadLargeTable(benchmark::State& state) {
    korv::Files::SetResourcesRoot(File().Root().string());
    korv::Files::SetPersistentDataPath((File().Root() / "persistent").string());
    MissionsDB& table = MissionsDB::Instance();
    for (auto _ : state) GameDataManager::LoadData(table);
    table.Clear();
    GameDataManager::ResetForTests();
    korv::Files::ResetForTests();
    SetBytes(state);
}
BENCHMARK(BM_LoadLargeTable)->Unit(benchmark::kMillisecond);

// The peers: read() of the whole file into a buffer of its size, and memcpy of its bytes.
void BM_ReadLargeTableFile(benchmark::State& state) {
    const size_t size = File().Bytes().size();
    korv::Bytes buffer(size);
    for (auto _ : state) {
        int fd = ::open(File().Path().c_str(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("cannot open the table file");
            break;
        }
        size_t got = 0;
        ssize_t n;
        while (got < size && (n = ::read(fd, buffer.data() + got, size - got)) > 0) got += static_cast<size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadLargeTableFile)->Unit(benchmark::kMillisecond);

void BM_CopyLargeTableBytes(benchmark::State& state) {
    const korv::Bytes& bytes = File().Bytes();
    korv::Bytes buffer(bytes.size());
    for (auto _ : state) {
        std::memcpy(buffer.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_CopyLargeTableBytes)->Unit(benchmark::kMillisecond);

}  // namespace
