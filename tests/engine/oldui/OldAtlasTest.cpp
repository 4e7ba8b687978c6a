// The older toolkit's atlas: its records read and checked, and loaded with its picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/oldui/OldAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace korv::engine {
namespace {

// The sprites are named b and then a, so a list sorted by name would fail. The second record
// leaves out its position, borders and padding.
TEST(OldAtlas, RecordsKeepTheirOrderAndDefaults) {
    UIAtlas atlas;
    atlas.ReadRecords(R"({"pixelSize": 0.5, "premultipliedAlpha": true, "sprites": [
        {"name": "b", "x": 1, "y": 2, "width": 30, "height": 20, "borderLeft": 4, "borderRight": 6, "borderTop": 3,
         "borderBottom": 2, "paddingLeft": 1, "paddingRight": 2, "paddingTop": 3, "paddingBottom": 4},
        {"name": "a", "width": 8, "height": 8}]})",
                      "a.atlas.json");
    ASSERT_EQ(atlas.spriteList.size(), 2u);
    EXPECT_EQ(atlas.pixelSize, 0.5f);
    EXPECT_TRUE(atlas.premultipliedAlpha);
    const UISpriteData& b = atlas.spriteList[0];
    EXPECT_EQ(b.name, "b");
    EXPECT_EQ(std::vector<int>({b.x, b.y, b.width, b.height, b.borderLeft, b.borderRight, b.borderTop, b.borderBottom,
                                b.paddingLeft, b.paddingRight, b.paddingTop, b.paddingBottom}),
              std::vector<int>({1, 2, 30, 20, 4, 6, 3, 2, 1, 2, 3, 4}));
    EXPECT_TRUE(b.hasBorder());
    // Borders that are not given count as zero.
    EXPECT_FALSE(atlas.spriteList[1].hasBorder());
    // The result points into spriteList itself, so it holds only as long as the list is not
    // changed.
    EXPECT_EQ(atlas.GetSprite("a"), &atlas.spriteList[1]);
    EXPECT_EQ(atlas.GetSprite("c"), nullptr);
}

TEST(OldAtlas, ABadRecordNamesTheFileAndTheField) {
    // Each error is a part of the message, not all of it. In the border rows 6 + 5 is more than
    // the width of 10, and a top border of 5 is more than the height of 4; the height of
    // 99999999999 does not fit a 32-bit int.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"[1]", "a.atlas.json: (top): expected an object"},
        {R"({"sprites": 3})", "a.atlas.json: sprites: expected a list"},
        {R"({"sprites": [{"x": 1}]})", "a.atlas.json: sprites[0].name: expected a name"},
        {R"({"sprites": [{"name": ""}]})", "sprites[0].name: expected a name"},
        {R"({"sprites": [{"name": "s", "width": -1}]})", "sprites[0].width: expected a whole number from 0"},
        {R"({"sprites": [{"name": "s", "width": 2.5}]})", "sprites[0].width: expected a whole number"},
        {R"({"sprites": [{"name": "s", "height": 99999999999}]})", "sprites[0].height: expected a whole number from 0"},
        {R"({"sprites": [{"name": "s", "width": 10, "borderLeft": 6, "borderRight": 5}]})", "borders are wider than the sprite"},
        {R"({"sprites": [{"name": "s", "height": 4, "borderTop": 5}]})", "borders are higher than the sprite"},
        {R"({"pixelSize": 0, "sprites": []})", "pixelSize: expected a positive number"},
        {R"({"pixelSize": "1", "sprites": []})", "pixelSize: expected a number"},
        {R"({"premultipliedAlpha": 1, "sprites": []})", "premultipliedAlpha: expected true or false"},
        {"{", "a.atlas.json"},
    };
    for (const auto& c : cases) {
        UIAtlas atlas;
        // An entry from before the read. It must outlive the failure, so the reader may not touch
        // the list until the whole text has been checked.
        atlas.spriteList.push_back({"kept"});
        try {
            atlas.ReadRecords(c.json, "a.atlas.json");
            // Unlike FAIL, this does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << c.json << ": read";
        } catch (const InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.json << ": " << e.what();
        }
        EXPECT_EQ(atlas.spriteList.size(), 1u) << "a failed read changes nothing";
    }
}

TEST(OldAtlas, LoadsBesideItsPictureAndRefusesASpriteOutsideIt) {
    korv::test::TempDir resources, data;
    std::filesystem::create_directories(resources.Path() / "UI");
    PixelFrame frame;
    frame.width = 32;
    frame.height = 16;
    // One value per pixel, so the size must be width times height for the encoder.
    frame.argb.assign(32 * 16, 0xFFFFFFFFu);
    const std::vector<uint8_t> png = EncodePng(frame);
    // Both atlases get the same 32 x 16 picture, so only their records can make one load and the
    // other fail. Each stream is a temporary that closes its file at the end of the statement,
    // before anything is loaded.
    for (const char* name : {"Good", "Outside"})
        std::ofstream(resources.Path() / "UI" / (std::string(name) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The sprite ends at 16 + 16 = 32 and 8 + 8 = 16, exactly on the edges of the picture, which
    // is still inside.
    std::ofstream(resources.Path() / "UI" / "Good.atlas.json") << R"({"sprites": [{"name": "s", "x": 16, "y": 8, "width": 16, "height": 8}]})";
    // One pixel too far: 17 + 16 = 33 in a picture 32 wide.
    std::ofstream(resources.Path() / "UI" / "Outside.atlas.json") << R"({"sprites": [{"name": "s", "x": 17, "width": 16, "height": 8}]})";
    // Has to be in place before the first Load, which looks for its files under this resources
    // folder.
    korv::Files::ScopedFolders folders{resources.Path().string(), data.Path().string()};
    World world;
    CapturingLogSink log;
    // The path has no extension: the picture is UI/Good.png and the records are in
    // UI/Good.atlas.json. The atlas is named after the last part of the path.
    UIAtlas* atlas = Resources::Load<UIAtlas>("UI/Good");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name, "Good");
    ASSERT_NE(atlas->texture(), nullptr);
    EXPECT_EQ(atlas->texture()->width(), 32);
    // The material draws with the very texture the atlas holds, not with a second copy of the
    // picture.
    EXPECT_EQ(atlas->spriteMaterial()->mainTexture(), atlas->texture());
    // Bad records throw in ReadRecords, but here the caller gets null and the reason goes to the
    // log, with the sprite's index and name.
    EXPECT_EQ(Resources::Load<UIAtlas>("UI/Outside"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Outside.atlas.json: sprites[0] (s): outside the 32 x 16 picture"));
    // An atlas with no files at all gives null as well, not an exception.
    EXPECT_EQ(Resources::Load<UIAtlas>("UI/Missing"), nullptr);
}

}  // namespace
}  // namespace korv::engine
