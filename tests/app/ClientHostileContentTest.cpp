// The client on hostile content: a lobby bundle whose canvas holds images off
// their pictures (a raw image whose region leaves its texture, a sliced sprite
// whose border is larger than its picture) draws the lobby, those images with
// only their parts on their pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"
#include "tools/bundle/BundleTool.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A rect at the canvas's lower left corner, its lower left at (x, y) pixels.
json Corner(float x, float y, float width, float height) {
    return {{"type", "RectTransform"},
            {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"anchoredPosition", {x, y}},
                        {"sizeDelta", {width, height}}}}};
}

// The build's resources with the picture "Hostile/halves" (four by two pixels, red then blue) and its
// sprite file, whose border is larger than the picture.
std::string ResourcesWithHalves(const korv::test::TempDir& dir) {
    const fs::path res = dir.Path() / "res";
    fs::create_directories(res / "Hostile");
    for (const auto& entry : fs::directory_iterator(KORVANE_BINARY_DIR))
        fs::create_symlink(entry.path(), res / entry.path().filename());
    korv::engine::Texture2D halves(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) halves.SetPixel(x, y, x < 2 ? korv::engine::Color(1, 0, 0, 1) : korv::engine::Color(0, 0, 1, 1));
    korv::WriteAllBytes((res / "Hostile" / "halves.png").string(), halves.EncodeToPNG());
    korv::test::WriteTextFile((res / "Hostile" / "halves.sprite.json").string(), R"({"border": [100, 100, 100, 100]})");
    return res.string();
}

// The sample bundles built from their sources with the two images added last to the lobby's canvas
// (drawn over it); the folder to give --bundles.
std::string BundlesWithHostileLobby(const korv::test::TempDir& dir) {
    const fs::path sources = dir.Path() / "sources";
    fs::copy(fs::path(KORVANE_SOURCE_DIR) / "content/sample/bundles", sources, fs::copy_options::recursive);
    const fs::path sceneFile = sources / "lobby/lobby.scene.json";
    json scene = json::parse(std::ifstream(sceneFile));
    for (json& object : scene["objects"])
        if (object["name"] == "Lobby canvas") {
            object["children"].push_back(
                {{"name", "HostileRaw"},
                 {"components",
                  {Corner(10, 10, 40, 20),
                   {{"type", "RawImage"},
                    {"fields", {{"texture", "Hostile/halves"}, {"uvPosition", {0.5, 0}}, {"uvSize", {1, 1}}}}}}}});
            object["children"].push_back(
                {{"name", "HostileSliced"},
                 {"components",
                  {Corner(60, 10, 40, 20), {{"type", "Image"}, {"fields", {{"sprite", "Hostile/halves"}, {"type", 1}}}}}}});
        }
    std::ofstream(sceneFile) << scene.dump(1);
    std::string type = KORVANE_BUILD_TYPE;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    const fs::path out = dir.Path() / "bundles" / "1.4.44" / type;
    korv::bundletool::BuildPlan((sources / "plan.json").string(), out.string(), "StandaloneLinux64",
                                korv::bundletool::SizeTable{"info", "AssetBundlesFileSize"});
    return (dir.Path() / "bundles").string();
}

TEST(ClientHostileContent, ALobbyWithImagesOffTheirPicturesDrawsTheLobby) {
    korv::test::TempDir dir;
    app_test::WriteReturningPlayer(dir.File("data"));
    const std::string shot = dir.File("lobby.png");
    const app_test::ClientRun run = app_test::RunClient(
        {"--headless", "--pace", "off", "--size", "1280x720", "--frames", "3000", "--offline", "--first-scene",
         "BundlesLoaderScene", "--resources", ResourcesWithHalves(dir), "--bundles", "file://" + BundlesWithHostileLobby(dir),
         "--until-scene", "Lobby", "--screenshot", shot},
        dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    ASSERT_TRUE(run.HasLine("scene loaded: Lobby")) << run.Text();
    const korv::engine::PixelFrame frame = korv::engine::DecodePng(korv::ReadAllBytes(shot));
    const korv::engine::Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    // The raw image's region leaves its texture on the right: its left half shows the blue half, its right
    // half the lobby below it.
    EXPECT_EQ(frame.GetPixel(20, 20), blue);
    EXPECT_NE(frame.GetPixel(40, 20), blue);
    // The sliced sprite's borders fit its four pixels: its halves are its corners.
    EXPECT_EQ(frame.GetPixel(70, 20), red);
    EXPECT_EQ(frame.GetPixel(90, 20), blue);
}

}  // namespace
