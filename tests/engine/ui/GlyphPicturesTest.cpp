// Pictures in place of characters: a table of them, how a text measures and
// draws them (on the baseline, at the text's size, the picture's aspect), the
// world's table read from its resources, and the sample's currency glyphs.

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/GlyphPictures.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace korv::engine {
namespace {

// A plain red picture twice as wide as high.
PixelFrame RedPicture() {
    PixelFrame frame(20, 10);
    for (uint32_t& p : frame.argb) p = 0xffff0000u;
    return frame;
}

std::shared_ptr<const GlyphPictureTable> CreditsTable() {
    auto table = std::make_shared<GlyphPictureTable>();
    table->Add(0xBE, RedPicture());  // "¾"
    return table;
}

TextSettings Line(const std::string& text, std::shared_ptr<const GlyphPictureTable> pictures) {
    TextSettings s;
    s.text = text;
    s.fontSize = 20;
    s.glyphPictures = std::move(pictures);
    return s;
}

float Width(const TextSettings& s) { return TextLayoutEngine::Instance().Measure(s).width; }

TEST(GlyphPictures, ACharacterOfTheTableMeasuresAsItsPictureAtTheTextsSize) {
    const auto table = CreditsTable();
    // As high as 0.95 of the size, as wide as the picture's aspect gives.
    EXPECT_NEAR(Width(Line("¾", table)), 20 * 0.95f * 2, 0.01f);
    EXPECT_NEAR(Width(Line("<size=40>¾</size>", table)), 40 * 0.95f * 2, 0.01f);
    EXPECT_NEAR(Width(Line("<size=40>a<size=10>¾</size></size>¾", table)) - Width(Line("<size=40>a</size>", nullptr)),
                (10 + 20) * 0.95f * 2, 0.01f);
    // The line keeps the font's height; other characters keep their widths; without a table the glyph is the font's.
    EXPECT_EQ(TextLayoutEngine::Instance().Measure(Line("a¾", table)).height,
              TextLayoutEngine::Instance().Measure(Line("a", nullptr)).height);
    EXPECT_EQ(Width(Line("abc", table)), Width(Line("abc", nullptr)));
    EXPECT_NE(Width(Line("¾", nullptr)), Width(Line("¾", table)));
    // A table laid out once is not taken for another in the cache.
    EXPECT_NE(Width(Line("¾", table)), Width(Line("¾", [] {
                  auto wide = std::make_shared<GlyphPictureTable>();
                  wide->Add(0xBE, PixelFrame(40, 10));
                  return wide;
              }())));
}

// Rows (from the top) of the drawn line holding red, and white, pixels.
struct Drawn {
    int redTop = -1, redBottom = -1, whiteBottom = -1, redPixels = 0;
};

Drawn DrawLine(const TextSettings& s) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 40);
    cairo_t* cr = cairo_create(surface);
    cairo_move_to(cr, 4, 4);
    TextLayoutEngine::Instance().Draw(s, cr, Color(1, 1, 1, 1));
    cairo_surface_flush(surface);
    Drawn d;
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const uint32_t p = data[y * stride + x];
            const uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, a = p >> 24;
            if (a > 0xc0 && r > 0xc0 && g < 0x40) {
                if (d.redTop < 0) d.redTop = y;
                d.redBottom = y;
                ++d.redPixels;
            }
            if (a > 0xc0 && r > 0xc0 && g > 0xc0) d.whiteBottom = y;
        }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return d;
}

TEST(GlyphPictures, APictureIsDrawnOnTheBaselineInItsOwnColours) {
    // "H" stands on the baseline: its lowest row is the baseline's.
    const Drawn with = DrawLine(Line("H¾", CreditsTable()));
    ASSERT_GT(with.redPixels, 0);
    EXPECT_NEAR(with.redBottom - with.whiteBottom, 0.15 * 20, 1.01);
    EXPECT_NEAR(with.redBottom - with.redTop + 1, 0.95 * 20, 1.01);
    // Without the table the character is the font's, in the text's colour.
    EXPECT_EQ(DrawLine(Line("H¾", nullptr)).redPixels, 0);
}

class WorldGlyphPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Texture2D red(20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) red.SetPixel(x, y, Color(1, 0, 0, 1));
        std::filesystem::create_directories(dir.Path() / "Fonts");
        const std::vector<uint8_t> png = red.EncodeToPNG();
        korv::test::WriteTextFile(dir.File("red.png"), std::string(png.begin(), png.end()));
    }
    void WriteTable(const std::string& glyphs) {
        korv::test::WriteTextFile(dir.File("Fonts/GlyphPictures.asset.json"),
                            R"({"type": "GlyphPictures", "fields": {"glyphs": [)" + glyphs + "]}}");
    }
    float TextWidth(const std::string& text) {
        test::CanvasWorld w;
        auto* label = w.Ui("Label", nullptr, {300, 40})->AddComponent<Text>();
        label->fontSize = 20;
        label->SetText(text);
        return label->preferredWidth();
    }

    korv::test::TempDir dir;
    Files::ScopedFolders folders{dir.Path().string(), dir.File("data")};
};

TEST_F(WorldGlyphPictures, TextsOfAWorldDrawTheCharactersOfItsResourcesTable) {
    const float plain = TextWidth("¾");
    WriteTable(R"({"character": "¾", "picture": "red"}, {"character": "ab", "picture": "red"},
                  {"character": "§", "picture": "missing"})");
    CapturingLogSink log;
    EXPECT_NEAR(TextWidth("¾"), 20 * 0.95f * 2, 0.01f);
    EXPECT_NE(plain, TextWidth("¾"));
    // The bad entries are named and left out: "§" stays the font's glyph.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fonts/GlyphPictures: \"ab\": expected one character"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fonts/GlyphPictures: \"§\": no picture \"missing\""));
    EXPECT_EQ(TextWidth("§"), TextLayoutEngine::Instance().Measure(Line("§", nullptr)).width);
}

// The sample's currency glyphs, as the game's texts show prices: each of the
// five at two sizes and in a larger size tag, coloured text around them.
TEST(GlyphPicturesPicture, TheSampleDrawsEachCashSymbolAsItsCurrencysIcon) {
    korv::test::TempDir data;
    Files::ScopedFolders folders(std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", data.Path().string());
    test::CanvasWorld w;
    Screen::SetResolution(420, 150);
    auto* camera = w.world.CreateGameObject("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    const char* const lines[] = {"¾\u00A0120  §\u00A035  ¬\u00A04  ‰\u00A07  ¶\u00A02",
                                 "<color=#FFD24A>¶\u00A01500</color> and <size=30>¾\u00A099</size>"};
    for (int k = 0; k < 2; ++k) {
        auto* label = w.Ui("Line" + std::to_string(k), nullptr, {400, 50}, {210, 110 - 60.0f * k})->AddComponent<Text>();
        label->fontSize = k == 0 ? 24 : 18;
        label->color = Color(1, 1, 1, 1);
        label->alignment = TextAnchor::MiddleLeft;
        label->SetText(lines[k]);
    }
    w.world.Step(0.02f);
    EXPECT_TRUE(test::MatchesPicture(RenderFrame(w.world), "cash-icons"));
}

}  // namespace
}  // namespace korv::engine
