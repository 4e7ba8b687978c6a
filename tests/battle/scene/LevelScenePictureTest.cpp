// The picture of a sample level scene as the build writes it, without its
// battle controller (which places the squad and the enemies): the tilted view
// of the board's checker tiles from the camera rig over its centre, with the
// placed barrel and mine on their cells and the wall before the squad.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/units/ViewWorld.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "shell/ClientTypes.h"
#include "support/TempDir.h"

namespace {

TEST(LevelScenePicture, TheFirstMissionsBoardWithItsPlacedUnitsSeenByTheScenesCamera) {
    view_test::ViewWorld w;
    RegisterClientTypes();
    w.UseBuildResources();
    const std::string file = std::string(KORVANE_BINARY_DIR) + "/Scenes/Levels/SampleChapter1_Mission1.scene.json";
    nlohmann::json scene = nlohmann::json::parse(korv::test::ReadTextFile(file));
    for (nlohmann::json& object : scene["objects"]) {
        if (object["name"] != "GameLogic") continue;
        nlohmann::json& components = object["components"];
        ASSERT_EQ(components[0]["type"], "GameLogic");
        components.erase(components.begin());
    }
    auto source = std::make_unique<korv::engine::MemorySceneSource>();
    source->Add("SampleChapter1_Mission1", scene, file);
    w.world.sceneManager().AddSource(std::move(source));
    korv::engine::Screen::SetResolution(320, 240);
    ASSERT_NE(w.world.sceneManager().LoadSceneNow("SampleChapter1_Mission1", korv::engine::LoadSceneMode::Single), nullptr);
    w.Frame();
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.world), "level_scene_mission1",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/pictures"));
}

}  // namespace
