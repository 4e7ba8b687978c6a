// The content-bundle manager on a manifest of 500 bundles with dependencies:
// a scene's bundle list with its dependencies, and the cached-bundle check.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/bundle/AssetBundle.h"
#include "shell/AssetBundleManager.h"
#include "shell/BundlesData.h"

namespace {

using AssetBundles::AssetBundleManager;
namespace engine = korv::engine;

constexpr int kBundles = 500;

std::string Name(int i) { return "bundle_" + std::to_string(i); }

// Bundle i depends on the three bundles after it (so chains run deep); every
// tenth bundle's hash is recorded as cached.
engine::ManifestData MakeManifest(korv::Preferences& preferences) {
    engine::ManifestData data;
    // The bundle's number goes into the first two hash bytes, low byte first, so that hashes
    // differ: 300 gives 44 and 1. The last byte is 1 throughout, which keeps bundle 0's hash from
    // being all zeros. Near the end the direct dependencies run out: bundle 498 has only 499, and
    // 499 has none.
    for (int i = 0; i < kBundles; ++i) {
        engine::ManifestEntry entry;
        entry.name = Name(i);
        entry.hash.bytes[0] = static_cast<uint8_t>(i);
        entry.hash.bytes[1] = static_cast<uint8_t>(i >> 8);
        entry.hash.bytes[15] = 1;
        for (int d = i + 1; d <= i + 3 && d < kBundles; ++d) entry.dependencies.push_back(Name(d));
        data.bundles.push_back(entry);
        if (i % 10 == 0) preferences.SetString("bundles/" + entry.name, entry.hash.ToString());
    }
    // All dependencies: everything after the bundle, as the chains reach it.
    for (int i = 0; i < kBundles; ++i)
        for (int d = i + 1; d < kBundles && d <= i + 60; ++d) data.bundles[i].allDependencies.push_back(Name(d));
    // The full lists hold at most 60 names: bundle 0 gets 1 to 60, bundle 470 only the 29 that are
    // left.
    return data;
}

struct NullSink : ILogSink {
    void Write(LogLevel, const std::string&) override {}
};

// Puts its own preferences, log sink and manifest in place for one benchmark and restores the
// former ones at the end. Members are initialised in the order they are declared, so the
// preferences must stay above the manifest, whose making writes the cached hashes into them.
struct Setup {
    korv::MemoryPreferences preferences;
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    NullSink quiet;
    ILogSink* previousSink = Log::SetSink(&quiet);
    engine::AssetBundleManifest manifest{MakeManifest(preferences)};
    Setup() {
        AssetBundleManager::ResetForTests();
        BundlesData data;
        data.sceneBundles = {BundleInfo("bundle_0", {"Arena"})};
        // Sixteen bundles, 100 to 475 in steps of 25, spread along the dependency chains.
        for (int i = 100; i < 500; i += 25) data.firstLoadBundles.push_back(Name(i));
        data.mandatoryBundles = {Name(450), Name(460)};
        BundlesData::Install(data);
        // The manager gets a pointer to this object's manifest, so a Setup has to outlive every
        // use of the manager.
        AssetBundleManager::SetAssetBundleManifestObject(&manifest);
    }
    ~Setup() {
        // The manager is reset here, while the manifest it points to still exists; members are
        // destroyed only after this body has run.
        BundlesData::ResetForTests();
        AssetBundleManager::ResetForTests();
        korv::Preferences::SetCurrent(previous);
        Log::SetSink(previousSink);
    }
};

void BM_GetBundlesForSceneToLoad(benchmark::State& state) {
    Setup setup;
    // Done once outside the loop, so the timed calls start with the cache check already made.
    AssetBundleManager::CheckCachedBundles();
    for (auto _ : state) benchmark::DoNotOptimize(AssetBundleManager::GetBundlesForSceneToLoad("Arena", true, true));
}
BENCHMARK(BM_GetBundlesForSceneToLoad);

void BM_CheckCachedBundles(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        // Each pass needs a freshly reset manager, or the check would run on what the pass before
        // left behind. The reset calls for the manifest to be set again, and both steps stay
        // untimed.
        state.PauseTiming();
        AssetBundleManager::ResetForTests();
        AssetBundleManager::SetAssetBundleManifestObject(&setup.manifest);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AssetBundleManager::CheckCachedBundles());
    }
}
BENCHMARK(BM_CheckCachedBundles);

}  // namespace
