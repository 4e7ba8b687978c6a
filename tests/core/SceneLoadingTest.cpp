// Core's scene-loading service: handed to the installed loader, refused without one.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/SceneLoading.h"

namespace {

// Scene loads throw InvalidOperationException while no loader is installed, then reach the
// recorder once the scoped loader is in place. The two refusals must therefore run before it is
// constructed. LoadConnectionScene is recorded as a level, ahead of Lobby in call order.
TEST(SceneLoadingTest, HeavyAndDirectLoadsReachTheLoader) {
    EXPECT_THROW(korv::SceneLoading::LoadLevel("Lobby"), korv::InvalidOperationException);
    EXPECT_THROW(korv::SceneLoading::LoadConnectionScene(), korv::InvalidOperationException);
    korv::RecordingSceneLoader loader;
    korv::ScopedSceneLoader scoped(&loader);
    korv::SceneLoading::LoadScene("4_01_temple");
    korv::SceneLoading::LoadConnectionScene();
    korv::SceneLoading::LoadLevel("Lobby");
    EXPECT_EQ(loader.loadedScenes, std::vector<std::string>{"4_01_temple"});
    EXPECT_EQ(loader.loadedLevels, (std::vector<std::string>{"ConnectionScene", "Lobby"}));
}

}  // namespace
