// Opening a cached 5 MB bundle (read, hash check, index) and loading an asset out of it.

#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "core/Files.h"
#include "core/ZipArchive.h"
#include "engine/Resources.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"

namespace {

using namespace korv::engine;

// Builds a zip archive in memory with three entries: the JSON index, the noise and a two-byte
// note. The "file" values in the index name the other two entries, so renaming an entry means
// changing the index with it.
korv::Bytes FiveMegabyteBundle() {
    // The fixed seed gives the same bytes on every call. Random bytes hardly compress, so the
    // archive stays about as large as the 5,242,880 bytes of noise put into it.
    std::mt19937 random(7);
    korv::Bytes noise(5 << 20);
    for (auto& b : noise) b = static_cast<uint8_t>(random());
    std::string index = R"({"name": "big", "assets": [{"name": "Noise", "type": "TextAsset", "file": "noise.bytes"},
                                                      {"name": "Note", "type": "TextAsset", "file": "note.txt"}]})";
    return korv::WriteZipArchive({{kBundleIndexEntry, korv::Bytes(index.begin(), index.end())},
                                  {"noise.bytes", noise},
                                  {"note.txt", korv::Bytes{'h', 'i'}}});
}

void BM_OpenCachedBundleAndLoadAsset(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "korvane-bundle-bench";
    korv::Files::ScopedFolders folders(folder.string(), folder.string());
    korv::Bytes bytes = FiveMegabyteBundle();
    Hash128 hash = Hash128::OfContent(bytes);
    // Stored once, before the loop and under the name and hash that the loop reads back, so
    // writing the cache is not timed.
    Caching::Store("big", hash, bytes);
    for (auto _ : state) {
        auto cached = Caching::ReadVerified("big", hash);
        auto bundle = AssetBundle::LoadFromMemory(std::move(*cached));
        // The two-byte note is loaded rather than the noise, which keeps the time on reading,
        // checking and opening the bundle instead of on inflating a large asset.
        benchmark::DoNotOptimize(bundle->LoadAsset<TextAsset>("Note"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenCachedBundleAndLoadAsset)->Unit(benchmark::kMillisecond);

// Inflating the 5 MB asset out of an open bundle (a fresh bundle each time, opened untimed).
void BM_LoadFiveMegabyteAsset(benchmark::State& state) {
    korv::Bytes bytes = FiveMegabyteBundle();
    for (auto _ : state) {
        state.PauseTiming();
        // Passed without a move, unlike in the cached benchmark, because the same bytes open the
        // bundle of the next pass.
        auto bundle = AssetBundle::LoadFromMemory(bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bundle->LoadAsset<TextAsset>("Noise"));
    }
    // Counts the 5 MB of the unpacked asset, where the cached benchmark counts the size of the
    // whole archive.
    state.SetBytesProcessed(state.iterations() * (int64_t{5} << 20));
}
BENCHMARK(BM_LoadFiveMegabyteAsset)->Unit(benchmark::kMillisecond);

}  // namespace
