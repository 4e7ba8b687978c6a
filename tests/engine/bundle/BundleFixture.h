/*
 * Builds the fixture plan for one platform into a temporary folder and reads the resulting files
 * back as bytes.
 */
#pragma once
// The bundle plan of tests/fixtures/engine/bundles built into a fresh folder.

#include <string>

#include "core/Stream.h"
#include "support/TempDir.h"
#include "tools/bundle/BundleTool.h"

namespace korv::engine::test {

inline std::string FixturePlan() { return std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/engine/bundles/plan.json"; }
inline constexpr const char* kPlatform = "StandaloneLinux64";

inline Bytes ReadBytes(const std::string& path) {
    FileInputStream input(path);
    return input.ReadToEnd();
}

struct BuiltBundles {
    // The constructor body builds into "out" under this directory, which exists by then because
    // members are constructed before the body runs.
    korv::test::TempDir dir;
    BuiltBundles() { bundletool::BuildPlan(FixturePlan(), Folder(), kPlatform, std::nullopt); }
    std::string Folder() const { return dir.File("out"); }
    std::string File(const std::string& name) const { return Folder() + "/" + name; }
    Bytes Read(const std::string& name) const { return ReadBytes(File(name)); }
};

}  // namespace korv::engine::test
