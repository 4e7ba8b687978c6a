// The preferences file of a device that has gathered many keys: loaded when the
// store is made and saved whole, in time linear in its keys.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Preferences.h"

namespace {

namespace fs = std::filesystem;

// A store of the argument's keys (texts, ints and floats by turns) loaded from its file and saved again.
void BM_PreferencesLoadAndSave(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("korvane-preferences-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "preferences.json").string();
    {
        korv::FilePreferences made(path);
        for (int k = 0; k < keys; ++k) {
            const std::string key = "bundles/scene_" + std::to_string(k);
            if (k % 3 == 0) made.SetString(key, "0123456789abcdef0123456789abcdef");
            else if (k % 3 == 1) made.SetInt(key, k);
            else made.SetFloat(key, static_cast<float>(k) / 7);
        }
        made.Save();
    }
    for (auto _ : state) {
        korv::FilePreferences store(path);
        store.Save();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * keys);
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferencesLoadAndSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
