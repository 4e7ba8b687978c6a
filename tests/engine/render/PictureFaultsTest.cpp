// Pictures that cannot be read, drawn frame after frame: each failure is
// logged once, naming its picture, and the rest of the frame is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

}  // namespace
}  // namespace korv::engine
