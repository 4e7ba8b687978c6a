#pragma once
// The asset loader over the sample content bundles the build exports
// (build/bundles, read as file:// addresses), as a client run loads them, for
// the picture tests of screens whose pictures come out of bundles; the bundle
// state reset on both ends. Client tests only.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/World.h"
#include "shell/AssetsLoader.h"
#include "shell/BundleWorld.h"
#include "shell/BundlesData.h"

namespace korv::test {

class ScopedSampleBundles {
public:
    ScopedSampleBundles() {
        shell_test::ResetBundleState();
        BuildSettings::Install({0, KORVANE_BUILD_TYPE});
        BundlesData::Install(shell_test::SampleBundlesData());
        const std::string bundles = std::string("file://") + KORVANE_SAMPLE_BUNDLES_ROOT;
        AssetsLoader::SetAssetBundlesURLS({bundles, bundles});
    }
    ~ScopedSampleBundles() { shell_test::ResetBundleState(); }
    ScopedSampleBundles(const ScopedSampleBundles&) = delete;
    ScopedSampleBundles& operator=(const ScopedSampleBundles&) = delete;

    // Steps the world's frames until done or 30 seconds passed (bundles are read
    // off the frame loop; a deadline in time, as sanitizer builds step slowly).
    static bool StepUntil(engine::World& world, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
};

}  // namespace korv::test
