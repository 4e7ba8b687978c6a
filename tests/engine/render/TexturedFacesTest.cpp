// Textures on the world pass's faces: materials that name their pictures by
// resource path, meshes with texture coordinates, and the faces drawn with the
// main texture's offset and scale (a flip-book's tile), tint and repeat.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace korv::engine::textured_faces_test {

// An 8 x 8 atlas of 2 x 2 tiles: red top left, green top right, blue bottom left, white bottom right.
void PaintAtlas(Texture2D& atlas) {
    // SetPixel's y counts from the bottom row, so the tiles described as top are the rows with y
    // of 4 and more: (1, 6) is red, (6, 1) is white.
    atlas.Resize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool top = y >= 4, right = x >= 4;
            atlas.SetPixel(x, y, top ? (right ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1)) : (right ? Color(1, 1, 1, 1) : Color(0, 0, 1, 1)));
        }
}

// Puts the atlas on disk as a picture under a temporary resources root, so that the tests can name
// it by the path "Textures/Atlas", which is the file Textures/Atlas.png without its extension.
class TexturedMaterials : public ::testing::Test {
protected:
    void SetUp() override {
        Files::SetResourcesRoot(dir.Path().string());
        std::filesystem::create_directories(dir.File("Textures"));
        Texture2D atlas;
        PaintAtlas(atlas);
        // The painted texture is a local that ends with SetUp. What the tests see is a texture
        // decoded from this file, so they cover the loading as well.
        const std::vector<uint8_t> png = atlas.EncodeToPNG();
        korv::WriteAllBytes(dir.File("Textures/Atlas.png"), korv::Bytes(png.begin(), png.end()));
    }
    // The resources root is static state that outlives the fixture, so it is reset here, before
    // the members, dir among them, are destroyed.
    void TearDown() override { Files::ResetForTests(); }

    korv::test::TempDir dir;
    World world;
};

// Reads the long form of a texture entry (path, offset and scale) and the short form (a bare
// path), and checks that each is written back in its own form.
TEST_F(TexturedMaterials, NameTheirPicturesByPathAndDumpThemBack) {
    const auto material = Material::FromJson(nlohmann::json::parse(R"({"shader": "Unlit/Transparent",
        "textures": {"_MainTex": {"texture": "Textures/Atlas", "offset": [0.5, 0.25], "scale": [0.5, 0.25]}}})"),
                                             "blast");
    // Loaded after the material was made, so the equal pointers below show that both requests were
    // answered with the same texture object.
    Texture2D* atlas = Resources::Load<Texture2D>("Textures/Atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(material->mainTexture(), atlas) << "one picture for every material naming the path";
    EXPECT_EQ(atlas->width(), 8);
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(material->mainTextureScale(), Vector2(0.5f, 0.25f));
    const nlohmann::json dumped = material->ToJson();
    EXPECT_EQ(dumped["textures"]["_MainTex"]["texture"], "Textures/Atlas") << dumped.dump();
    // Compares dumps rather than materials: a setting that was written but not read back, or the
    // reverse, would make the second dump differ.
    EXPECT_EQ(Material::FromJson(dumped, "again")->ToJson(), dumped);
    const auto plain = Material::FromJson(nlohmann::json::parse(R"({"textures": {"_MainTex": "Textures/Atlas"}})"), "plain");
    EXPECT_EQ(plain->mainTexture(), atlas);
    EXPECT_EQ(plain->ToJson()["textures"]["_MainTex"], "Textures/Atlas") << "a slot of offset 0 and scale 1 is its path";
}

// An error has to lead to the faulty entry, so its message is a path from the outside in: the
// material's name, "textures", the slot, then the setting.
TEST_F(TexturedMaterials, BadTextureEntriesNameTheirPlace) {
    struct Case {
        const char* json;
        // The part of the message that must occur; it is searched for, so the text around it is
        // free to change.
        const char* named;
    };
    // The row for _Color names no shader, yet its error speaks of 'Standard', the shader such a
    // material gets. The row with the offset [1] has no picture path either; the offset is what
    // gets reported.
    for (const Case& c : std::vector<Case>{
             {R"({"textures": ["Textures/Atlas"]})", "blast: textures: not an object"},
             {R"({"textures": {"_MainTex": 3}})", "blast: textures: _MainTex: not a resource path"},
             {R"({"textures": {"_MainTex": "Textures/None"}})", "blast: textures: _MainTex: no picture at the resource path 'Textures/None'"},
             {R"({"textures": {"_Color": "Textures/Atlas"}})", "blast: textures: _Color: the shader 'Standard' declares it as no texture"},
             {R"({"textures": {"_MainTex": {"offset": [1]}}})", "blast: textures: _MainTex: offset: not 2 numbers"},
             {R"({"textures": {"_MainTex": {"tiling": [1, 1]}}})", "blast: textures: _MainTex: tiling: unknown texture setting"},
         }) {
        // ADD_FAILURE only records the failure, so the remaining rows still run. An exception of
        // another type passes the handler and ends the test as failed.
        try {
            Material::FromJson(nlohmann::json::parse(c.json), "blast");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Texture coordinates belong to vertices by index: the third pair, (0.5, 1), is that of vertex 2.
// The list has to survive a dump and a second reading.
TEST(TexturedMeshes, CarryTheirCoordinatesOnePerVertex) {
    const auto mesh = Mesh::FromJson(nlohmann::json::parse(R"({"name": "Tile", "vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]],
        "uv": [[0, 0], [0, 1], [0.5, 1]], "triangles": [0, 1, 2]})"),
                                     "tile");
    EXPECT_EQ(mesh->UvAt(2), Vector2(0.5f, 1));
    EXPECT_EQ(Mesh::FromJson(mesh->ToJson(), "again")->uv, mesh->uv);
    EXPECT_EQ(Mesh::Plane()->UvAt(2), Vector2(1, 1)) << "the plane's +X +Z corner";
    EXPECT_EQ(Mesh::Cube()->uv.size(), Mesh::Cube()->vertices.size());
    // Refused are a list shorter than the vertices (none for one vertex), a pair of one number and
    // a pair holding a string.
    for (const char* bad : {R"({"vertices": [[0, 0, 0]], "uv": [], "triangles": []})",
                            R"({"vertices": [[0, 0, 0]], "uv": [[0]], "triangles": []})",
                            R"({"vertices": [[0, 0, 0]], "uv": [[0, "a"]], "triangles": []})"})
        EXPECT_THROW(Mesh::FromJson(nlohmann::json::parse(bad), "tile"), InvalidDataException) << bad;
}

// A top-down camera whose view the 10 x 10 plane fills: u runs to the right of the
// picture, v up it.
class TexturedPlane : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(100, 100);
        GameObject* eye = world.CreateGameObject("Camera");
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 0, 1);
        camera->orthographic = true;
        // The orthographic size is half the view's height, so the view is 10 units high and, on a
        // square screen, 10 wide. One unit covers 10 pixels, and pixel (10, 90) shows about u 0.1,
        // v 0.9.
        camera->orthographicSize = 5;
        eye->transform()->SetPosition({0, 10, 0});
        eye->transform()->SetEulerAngles({90, 0, 0});
        GameObject* plane = world.CreateGameObject("Plane");
        mesh = plane->AddComponent<MeshFilter>();
        mesh->sharedMesh = Mesh::Plane();
        // The renderer is given the fixture's own material, so what a test sets on it later shows
        // in the next frame drawn.
        plane->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
        PaintAtlas(atlas);
        material.SetMainTexture(&atlas);
    }

    World world;
    Texture2D atlas;
    // Unlit, as the world has no light: a pixel is the texel times the tint, faded by _Alpha.
    Material material{Shader::Find("Unlit/Transparent Fade")};
    MeshFilter* mesh = nullptr;
};

// The texel looked up is uv * scale + offset. For tile 3, pixel (50, 50) has uv (0.5, 0.5), which
// becomes (0.75, 0.25), in the white tile. Repeated twice, pixel (40, 90) becomes (0.8, 1.8),
// which wraps to (0.8, 0.8), in the green one.
TEST_F(TexturedPlane, DrawsTheTileTheOffsetAndScaleChoose) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // Each point lies half a texel or more inside its tile, clear of the smoothing across tiles.
    struct Case {
        const char* what;
        Vector2 offset, scale;
        Color tint;
        int x, y;  // pixel from the picture's lower left
        Color32 expected;
    };
    for (const Case& c : std::vector<Case>{
             {"whole, top left", {0, 0}, {1, 1}, Color::white(), 10, 90, red},
             {"whole, top right", {0, 0}, {1, 1}, Color::white(), 90, 90, green},
             {"whole, bottom left", {0, 0}, {1, 1}, Color::white(), 10, 10, blue},
             {"whole, bottom right", {0, 0}, {1, 1}, Color::white(), 90, 10, white},
             {"tile 0 (top left) everywhere", {0, 0.5f}, {0.5f, 0.5f}, Color::white(), 70, 30, red},
             {"tile 1 (top right)", {0.5f, 0.5f}, {0.5f, 0.5f}, Color::white(), 30, 30, green},
             {"tile 3 (bottom right)", {0.5f, 0}, {0.5f, 0.5f}, Color::white(), 50, 50, white},
             {"repeated twice, left quarter's top left", {0, 0}, {2, 2}, Color::white(), 10, 90, red},
             {"repeated twice, left quarter's top right", {0, 0}, {2, 2}, Color::white(), 40, 90, green},
             {"tinted", {0.5f, 0}, {0.5f, 0.5f}, Color(1, 0.5f, 0, 1), 50, 50, Color32{255, 128, 0, 255}},
         }) {
        // The material is shared by all rows, so each row sets offset, scale and tint, and none
        // depends on the row before it.
        material.SetTextureOffset("_MainTex", c.offset);
        material.SetTextureScale("_MainTex", c.scale);
        material.SetColor(c.tint);
        world.Step(0.02f);
        const Color32 seen = RenderFrame(world).GetPixel(c.x, c.y);
        // Two steps of tolerance take up rounding: the tint's green of 0.5 is 127.5 of 255,
        // expected as 128.
        EXPECT_NEAR(seen.r, c.expected.r, 2) << c.what;
        EXPECT_NEAR(seen.g, c.expected.g, 2) << c.what;
        EXPECT_NEAR(seen.b, c.expected.b, 2) << c.what;
    }
}

TEST_F(TexturedPlane, FadesWithTheAlphaFloatAndTakesOneTexelWithoutCoordinates) {
    material.SetFloat("_Alpha", 0.5f);
    world.Step(0.02f);
    const Color32 half = RenderFrame(world).GetPixel(90, 10);  // white over black at half
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 128, 2);
    // Full strength again, or the blue expected below would come out at half.
    material.SetFloat("_Alpha", 1);
    // The coordinates are cleared on a copy, which leaves the mesh that Mesh::Plane() returned as
    // it was.
    auto bare = std::make_shared<Mesh>(*Mesh::Plane());
    bare->uv.clear();
    mesh->sharedMesh = bare;
    world.Step(0.02f);
    const PixelFrame& frame = RenderFrame(world);
    // With coordinates the first two points would be red and white. Without them the whole plane
    // has a single colour.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 90}, {90, 10}, {50, 50}}) {
        const Color32 seen = frame.GetPixel(x, y);
        EXPECT_EQ(seen.b, 255) << "every corner at (0, 0): the lower left texel, blue";
        EXPECT_EQ(seen.r, 0);
    }
}

}  // namespace korv::engine::textured_faces_test
