// Material assets among the shipped resources, and the fields and renderer
// slots that name them by path.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/render/AssetFields.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "support/TempDir.h"

namespace korv::engine {
namespace {

// A component with a material field and a texture field.
class Tinted : public Behaviour {
public:
    Ref<Material> tint;
    Ref<Texture2D> picture;
    static void Register() {
        // These names are the keys the scene data below must use; the type is looked up by
        // "TestTinted".
        ComponentTypes::Register<Tinted>("TestTinted").Field("tint", &Tinted::tint).Field("picture", &Tinted::picture);
    }
};

// Writes four small assets under a fresh resources root for each test: a complete one, one that
// names itself, one that is not valid JSON and one that parses but holds a number for a colour.
class MaterialAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tinted::Register();
        Files::SetResourcesRoot(dir.Path().string());
        std::filesystem::create_directories(dir.File("Materials"));
        test::WriteTextFile(dir.File("Materials/red.material.json"),
                            R"({"shader": "Unlit/Color", "renderQueue": 3000, "colors": {"_Color": "#FF0000FF"}})");
        test::WriteTextFile(dir.File("Materials/named.material.json"), R"({"name": "Glow"})");
        test::WriteTextFile(dir.File("Materials/broken.material.json"), R"({"shader": "Unlit/Color", )");
        test::WriteTextFile(dir.File("Materials/wrong.material.json"), R"({"colors": {"_Color": 3}})");
    }
    // The root is static, so it must not go on pointing at this test's directory.
    void TearDown() override { Files::ResetForTests(); }

    // Declared before the world, so the world and what it loaded are destroyed first.
    test::TempDir dir;
    World world;
};

TEST_F(MaterialAssetTest, LoadsOnceNamedAfterItsFile) {
    // The path leaves out ".material.json", and the name comes from the file unless the asset
    // gives one, as "named" does with "Glow".
    Material* red = Resources::Load<Material>("Materials/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name, "red");
    EXPECT_EQ(red->shader().name, "Unlit/Color");
    EXPECT_EQ(red->renderQueue(), 3000);
    EXPECT_EQ(red->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(Resources::Load<Material>("Materials/red"), red) << "one shared instance";
    // The reverse lookup, from the instance to its path, is what lets a dump write a reference and
    // not a copy.
    EXPECT_EQ(world.resources().PathOf(red), "Materials/red");
    EXPECT_EQ(Resources::Load<Material>("Materials/named")->name, "Glow");
    // A missing asset gives null here, without an exception.
    EXPECT_EQ(Resources::Load<Material>("Materials/none"), nullptr);
}

TEST_F(MaterialAssetTest, BadAssetsNameTheFileAndLoadNothing) {
    // Must exist before the loads, as it can only hold what is logged during its life.
    CapturingLogSink log;
    EXPECT_EQ(Resources::Load<Material>("Materials/broken"), nullptr);
    EXPECT_TRUE(log.Contains("Materials/broken.material.json: not valid JSON"));
    EXPECT_EQ(Resources::Load<Material>("Materials/wrong"), nullptr);
    EXPECT_TRUE(log.Contains("Materials/wrong.material.json: colors: _Color"));
    // The reader itself throws for a document that is not an object, whereas Load logs the bad
    // asset and answers null.
    EXPECT_THROW(ReadMaterialAsset("[1]", "x.material.json", "x"), InvalidDataException);
}

// Fields and renderer slots name the asset; a copy shares it; a dump writes the path back.
TEST_F(MaterialAssetTest, ScenesNameMaterialsByPath) {
    const nlohmann::json data = nlohmann::json::parse(R"({"template": {"name": "Box", "components": [
        {"type": "TestTinted", "fields": {"tint": "Materials/red", "picture": null}},
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/red", {"name": "Own"}]}}]}})");
    GameObject* box = SceneBuilder::BuildTemplate(world, data, "box.template.json");
    Material* red = Resources::Load<Material>("Materials/red");
    // The field, the renderer's slot and a direct load all lead to the same instance.
    EXPECT_EQ(box->GetComponent<Tinted>()->tint.get(), red);
    auto* renderer = box->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[0], red);
    // The slot given by path is borrowed, while the inline object creates a material that belongs
    // to the renderer: two slots, one owned.
    EXPECT_EQ(renderer->OwnedMaterialCount(), 1u) << "only the material of the data is the renderer's";

    GameObject* copy = world.Instantiate(box);
    EXPECT_EQ(copy->GetComponent<Tinted>()->tint.get(), red);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterials()[0], red);

    const nlohmann::json dumped = SceneBuilder::DumpObject(*box);
    // dump() without an indent writes no spaces, so the searched text has none either.
    EXPECT_NE(dumped.dump().find(R"("tint":"Materials/red")"), std::string::npos) << dumped.dump();
    // The asset goes back as its path and the inline material as an object, hence the opening
    // brace at the end.
    EXPECT_NE(dumped.dump().find(R"("materials":["Materials/red",{)"), std::string::npos) << dumped.dump();
}

TEST_F(MaterialAssetTest, AMissingAssetIsAFieldError) {
    const nlohmann::json data = nlohmann::json::parse(
        R"({"template": {"name": "Box", "components": [{"type": "TestTinted", "fields": {"tint": "Materials/none"}}]}})");
    // Caught by hand because the message matters: it has to name the document, the field and the
    // missing path. Load alone would only have answered null, but a scene that names a missing
    // asset is not built.
    try {
        SceneBuilder::BuildTemplate(world, data, "box.template.json");
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_NE(std::string(e.what()).find("box.template.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("tint"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Materials/none"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace korv::engine
