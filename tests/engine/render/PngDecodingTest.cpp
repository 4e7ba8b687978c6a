// Reading PNG pictures: every form a PNG takes decodes to the pixels cairo
// reads from it, straight into the texture's own pixels; a picture over the
// pixel limit is refused from its header, naming the asset, before anything
// is decoded.

#include <gtest/gtest.h>

#include <cairo.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"
#include "tools/bundle/BundleTool.h"

namespace korv::engine {
namespace {

using Chunks = std::vector<std::pair<std::string, Bytes>>;

void PutBe32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const std::string& type, const Bytes& data) {
    PutBe32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBe32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A PNG of these header fields whose image data are the scanlines given (each
// row its filter byte, then its bytes), with other chunks before the data.
Bytes MakePng(uint32_t width, uint32_t height, uint8_t depth, uint8_t color, const Bytes& scanlines,
              const Chunks& chunks = {}, uint8_t interlace = 0) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {depth, color, 0, 0, interlace});
    PutChunk(png, "IHDR", header);
    for (const auto& [type, data] : chunks) PutChunk(png, type, data);
    uLongf size = compressBound(static_cast<uLong>(scanlines.size()));
    Bytes packed(size);
    EXPECT_EQ(compress2(packed.data(), &size, scanlines.data(), static_cast<uLong>(scanlines.size()), 9), Z_OK);
    packed.resize(size);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

// 8192 x 8192 pixels of one bit: about 8 KB of file for 64 million pixels.
Bytes PictureBomb() {
    const uint32_t side = 8192;
    const Bytes scanlines(static_cast<size_t>(side) * (1 + side / 8), 0);
    return MakePng(side, side, 1, 0, scanlines);
}

cairo_status_t ReadFrom(void* closure, unsigned char* data, unsigned int length) {
    auto* input = static_cast<std::pair<const Bytes*, size_t>*>(closure);
    if (input->first->size() - input->second < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, input->first->data() + input->second, length);
    input->second += length;
    return CAIRO_STATUS_SUCCESS;
}

// The frame cairo reads from a PNG, drawn onto premultiplied ARGB.
PixelFrame CairoFrame(const Bytes& png) {
    std::pair<const Bytes*, size_t> input{&png, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFrom, &input);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    PixelFrame frame(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(frame.argb.data()), CAIRO_FORMAT_ARGB32, frame.width, frame.height,
        frame.width * 4);
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    cairo_surface_destroy(surface);
    return frame;
}

struct FormCase {
    const char* name;
    Bytes png;
    // The texture's pixel at (0, 0), the picture's bottom left.
    Color32 bottomLeft;
};

std::vector<FormCase> Forms() {
    const Chunks palette = {{"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}}, {"tRNS", {255, 64}}};
    return {
        {"rgba8", MakePng(2, 2, 8, 6, {0, 255, 0, 0, 255, 100, 50, 200, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8}),
         {1, 2, 3, 4}},
        {"rgb8", MakePng(2, 1, 8, 2, {0, 10, 20, 30, 40, 50, 60}), {10, 20, 30, 255}},
        {"gray1", MakePng(8, 1, 1, 0, {0, 0b10110000}), {255, 255, 255, 255}},
        {"gray8 transparent", MakePng(2, 1, 8, 0, {0, 0x40, 0x41}, {{"tRNS", {0, 0x40}}}), {0x40, 0x40, 0x40, 0}},
        {"gray alpha8", MakePng(2, 1, 8, 4, {0, 90, 128, 200, 255}), {90, 90, 90, 128}},
        {"palette4", MakePng(3, 1, 4, 3, {0, 0x12, 0x00}, palette), {0, 255, 0, 64}},
        {"rgba16", MakePng(1, 1, 16, 6, {0, 0x12, 0x34, 0xff, 0x00, 0x00, 0xff, 0x80, 0x80}), {0x12, 0xff, 0, 0x80}},
        {"rgb8 interlaced", MakePng(1, 1, 8, 2, {0, 7, 8, 9}, {}, 1), {7, 8, 9, 255}},
    };
}

TEST(PngDecoding, EveryFormDecodesToThePixelsCairoReads) {
    for (const FormCase& form : Forms()) {
        SCOPED_TRACE(form.name);
        const PixelFrame frame = DecodePng(form.png);
        EXPECT_TRUE(frame == CairoFrame(form.png));
        Texture2D texture;
        texture.LoadImage(form.png);
        ASSERT_EQ(texture.width(), frame.width);
        ASSERT_EQ(texture.height(), frame.height);
        // The texture keeps the picture's own colours, also where they are nearly transparent.
        EXPECT_EQ(texture.GetPixels32().front(), form.bottomLeft);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                if (frame.GetPixel(x, y).a != 255) continue;
                EXPECT_EQ(Color32::FromColor(texture.GetPixel(x, y)), frame.GetPixel(x, y));
            }
    }
    // The top row of "rgba8" comes first in the file and last in the texture.
    Texture2D texture;
    texture.LoadImage(Forms()[0].png);
    EXPECT_EQ(texture.GetPixels32()[2], Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.GetPixels32()[3], Color32(100, 50, 200, 3));
}

TEST(PngDecoding, BrokenPicturesAreRefused) {
    const Bytes good = Forms()[1].png;
    struct Case {
        const char* name;
        Bytes png;
        const char* message;
    };
    Bytes badCrc = good;
    badCrc[29] ^= 1;  // the header chunk's CRC
    const Bytes cut(good.begin(), good.end() - 20);
    const Bytes fewRows = MakePng(2, 3, 8, 2, {0, 1, 2, 3, 4, 5, 6});
    const std::vector<Case> cases = {
        {"not a PNG", {1, 2, 3}, "not a PNG picture"},
        {"no size", MakePng(0, 1, 8, 2, {}), "PNG picture of no size"},
        {"a bad CRC", badCrc, "bad PNG picture: "},
        {"cut short", cut, "bad PNG picture: "},
        {"rows missing", fewRows, "bad PNG picture: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(2, 2);
        try {
            texture.LoadImage(c.png);
            ADD_FAILURE() << "read";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(texture.width(), 2);
        EXPECT_THROW(DecodePng(c.png), ImageError);
    }
}

// The 8 KB picture of 8192 x 8192 pixels would take 256 MB as a texture: it is
// refused from its header at the default limit of 4096 x 4096 pixels.
TEST(PngDecoding, APictureOverThePixelLimitIsRefusedBeforeItIsDecoded) {
    const Bytes bomb = PictureBomb();
    EXPECT_LT(bomb.size(), 16000u);
    const std::string message = "PNG picture of 8192x8192 pixels (67108864) is over the limit of 16777216 pixels";
    Texture2D texture(2, 2);
    try {
        texture.LoadImage(bomb);
        ADD_FAILURE() << "read";
    } catch (const ImageError& e) {
        EXPECT_EQ(e.what(), message);
    }
    EXPECT_EQ(texture.width(), 2);
    try {
        DecodePng(bomb);
        ADD_FAILURE() << "read";
    } catch (const ImageError& e) {
        EXPECT_EQ(e.what(), message);
    }
    // The limit is a setting: at 100 pixels a picture of 10 x 10 reads and one of 11 x 10 does not.
    const Bytes tenByTen = MakePng(10, 10, 1, 0, Bytes(10 * 3, 0));
    const Bytes elevenByTen = MakePng(11, 10, 1, 0, Bytes(10 * 3, 0));
    EXPECT_NO_THROW(texture.LoadImage(tenByTen, 100));
    EXPECT_EQ(texture.width(), 10);
    EXPECT_THROW(texture.LoadImage(elevenByTen, 100), ImageError);
    EXPECT_EQ(texture.width(), 10);
}

// Resources and bundles refuse such a picture with an error naming the asset,
// at the limit of the world's project settings.
TEST(PngDecoding, ResourcesAndBundlesNameTheAssetOverTheLimit) {
    korv::test::TempDir dir;
    korv::WriteAllBytes(dir.File("bomb.png"), PictureBomb());
    korv::WriteAllBytes(dir.File("wide.png"), MakePng(11, 10, 1, 0, Bytes(10 * 3, 0)));
    korv::WriteAllBytes(dir.File("small.png"), MakePng(10, 10, 1, 0, Bytes(10 * 3, 0)));
    Files::SetResourcesRoot(dir.Path().string());
    {
        World world;
        CapturingLogSink log;
        EXPECT_EQ(Resources::Load<Texture2D>("bomb"), nullptr);
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("bomb.png: PNG picture of 8192x8192 pixels (67108864) is over the limit"),
                  std::string::npos)
            << errors[0];
    }
    {
        ProjectSettings settings;
        settings.maxTexturePixels = 100;
        World world(settings);
        CapturingLogSink log;
        EXPECT_NE(Resources::Load<Texture2D>("small"), nullptr);
        EXPECT_EQ(Resources::Load<Texture2D>("wide"), nullptr);
        ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        EXPECT_NE(log.Messages(LogLevel::Error)[0].find("wide.png: PNG picture of 11x10 pixels (110)"),
                  std::string::npos);

        BundleIndex index;
        index.name = "pictures";
        index.assets = {{"Bomb", "Texture2D", "bomb.png"}, {"Small", "Texture2D", "small.png"}};
        auto bundle = AssetBundle::LoadFromMemory(bundletool::BuildBundle(index, dir.Path().string()));
        log.Clear();
        EXPECT_EQ(bundle->LoadAsset<Texture2D>("Bomb"), nullptr);
        ASSERT_NE(bundle->LoadAsset<Texture2D>("Small"), nullptr);
        ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        EXPECT_NE(log.Messages(LogLevel::Error)[0].find(
                      "Cannot load Bomb from the bundle pictures: PNG picture of 8192x8192 pixels"),
                  std::string::npos)
            << log.Messages(LogLevel::Error)[0];
    }
    Files::ResetForTests();
}

// A bundle's pictures together stay within the project's total: the picture that would pass it is
// refused before it is decoded, naming the bundle; another bundle has its own total.
TEST(PngDecoding, ABundlesPicturesStayWithinTheirTotal) {
    korv::test::TempDir dir;
    korv::WriteAllBytes(dir.File("small.png"), MakePng(10, 10, 1, 0, Bytes(10 * 3, 0)));
    ProjectSettings settings;
    settings.maxBundleTexturePixels = 250;
    World world(settings);
    BundleIndex index;
    index.name = "pictures";
    index.assets = {{"First", "Texture2D", "small.png"}, {"Second", "Texture2D", "small.png"},
                    {"Third", "Texture2D", "small.png"}};
    const Bytes bytes = bundletool::BuildBundle(index, dir.Path().string());
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    CapturingLogSink log;
    EXPECT_NE(bundle->LoadAsset<Texture2D>("First"), nullptr);
    EXPECT_NE(bundle->LoadAsset<Texture2D>("Second"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Third"), nullptr);
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Error)[0],
              "Cannot load Third from the bundle pictures: its 100 pixels would take the bundle's pictures past their 250 "
              "pixels (200 taken)");
    EXPECT_NE(bundle->LoadAsset<Texture2D>("First"), nullptr) << "a picture loaded once is kept";
    EXPECT_NE(AssetBundle::LoadFromMemory(bytes)->LoadAsset<Texture2D>("Third"), nullptr);
}

}  // namespace
}  // namespace korv::engine
