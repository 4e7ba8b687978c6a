// Pictures that cannot be read, drawn frame after frame: each failure is
// logged once, naming its picture, and the rest of the frame is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/Graphic.h"
#include "support/TempDir.h"

namespace korv::engine {
namespace {

long ErrorsNaming(const CapturingLogSink& log, const std::string& text) {
    const auto errors = log.Messages(LogLevel::Error);
    return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

TEST(PictureFaults, ATruncatedOrMissingPictureIsLoggedOnceNamingIt) {
    korv::test::TempDir dir;
    PixelFrame picture(8, 8);
    std::vector<uint8_t> png = EncodePng(picture);
    korv::WriteAllBytes(dir.File("whole.png"), png);
    png.resize(png.size() / 2);
    korv::WriteAllBytes(dir.File("cut.png"), png);
    Files::SetResourcesRoot(dir.Path().string());
    CapturingLogSink log;
    {
        test::CanvasWorld s;
        Screen::SetResolution(64, 32);
        for (const char* name : {"whole", "cut", "nowhere"})
            s.Ui(name, nullptr, {16, 16}, {10, 10})->AddComponent<RawImage>()->texture = name;
        for (int frame = 0; frame < 5; ++frame) {
            s.world.Step(0.02f);
            RenderFrame(s.world);
        }
    }
    EXPECT_EQ(ErrorsNaming(log, "cut.png"), 1);
    EXPECT_EQ(ErrorsNaming(log, "'nowhere' is missing (nowhere.png)"), 1);
    EXPECT_EQ(ErrorsNaming(log, "whole"), 0);
    Files::ResetForTests();
}

// A picture of four by two pixels, its left half red and its right half blue, as a texture and as a
// sprite whose border is larger than the picture.
void WriteHalves(const korv::test::TempDir& dir) {
    Texture2D halves(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) halves.SetPixel(x, y, x < 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    korv::WriteAllBytes(dir.File("halves.png"), halves.EncodeToPNG());
    korv::test::WriteTextFile(dir.File("halves.sprite.json"), R"({"border": [100, 100, 100, 100]})");
}

// A raw image's region off its texture draws only its part on the texture (none: nothing); a sliced
// sprite's borders fit its picture.
TEST(PictureFaults, ARegionOffItsTextureDrawsOnlyItsPartOnIt) {
    korv::test::TempDir dir;
    WriteHalves(dir);
    Files::SetResourcesRoot(dir.Path().string());
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    {
        test::CanvasWorld s;
        Screen::SetResolution(96, 32);
        // Half off the texture's right edge: its right half shows the texture's blue half, the rest nothing.
        auto* half = s.Ui("Half", nullptr, {20, 20}, {10, 16})->AddComponent<RawImage>();
        half->texture = "halves";
        half->uvPosition = {0.5f, 0};
        // Wholly off the texture, of a negative size, of no finite size.
        for (auto [at, position, size] : {std::tuple{34.0f, Vector2(2, 2), Vector2(1, 1)},
                                          std::tuple{46.0f, Vector2(0, 0), Vector2(-1, 1)},
                                          std::tuple{58.0f, Vector2(NAN, 0), Vector2(1, INFINITY)}}) {
            auto* off = s.Ui("Off", nullptr, {10, 20}, {at, 16})->AddComponent<RawImage>();
            off->texture = "halves";
            off->uvPosition = position;
            off->uvSize = size;
        }
        auto* sliced = s.Ui("Sliced", nullptr, {20, 20}, {80, 16})->AddComponent<Image>();
        sliced->sprite = "halves";
        sliced->type = Image::Type::Sliced;
        s.world.Step(0.02f);
        const PixelFrame& frame = RenderFrame(s.world);
        EXPECT_EQ(frame.GetPixel(3, 16), blue);
        EXPECT_EQ(frame.GetPixel(8, 16), blue);
        EXPECT_EQ(frame.GetPixel(13, 16), black);
        EXPECT_EQ(frame.GetPixel(18, 16), black);
        for (int x : {31, 37, 43, 49, 55, 61}) EXPECT_EQ(frame.GetPixel(x, 16), black) << x;
        // The borders fit the picture's four pixels: its halves are the left and right corners.
        EXPECT_EQ(frame.GetPixel(73, 16), red);
        EXPECT_EQ(frame.GetPixel(87, 16), blue);
    }
    Files::ResetForTests();
}

}  // namespace
}  // namespace korv::engine
