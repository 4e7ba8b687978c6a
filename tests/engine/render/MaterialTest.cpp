/*
 * Checks materials and the shaders that declare their properties, then textures, sprites, render
 * and quality settings, and mesh renderers built from scene data. A material starts from its
 * shader's defaults and keeps its own changes; a renderer either borrows a material or owns a
 * copy, and many checks turn on which of the two it is. Shader declarations, global keywords and
 * the active render target are static, so tests that touch them use names of their own or switch
 * them back.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace korv::engine {
namespace {

TEST(Material, ReadingMaterialMakesOneInstanceAndSharedNeverCopies) {
    World world;
    Material shared;
    shared.name = "Red";
    shared.SetColor(Color(1, 0, 0, 1));
    GameObject* o = world.CreateGameObject("Cube");
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(&shared);
    EXPECT_EQ(renderer->sharedMaterial(), &shared);
    // Assigning a shared material copies nothing; the renderer owns none yet.
    EXPECT_EQ(renderer->OwnedMaterialCount(), 0u);

    // The first read copies the shared material and puts the copy into the slot, so
    // sharedMaterial() answers the copy from then on.
    Material* own = renderer->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->name, "Red (Instance)");
    // Later reads must return the same copy, or each would add another owned material and lose
    // earlier changes.
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(renderer->OwnedMaterialCount(), 1u);
    own->SetColor(Color(0, 1, 0, 1));
    // The change stays in the copy; other users of the shared material would still see red.
    EXPECT_EQ(shared.color(), Color(1, 0, 0, 1));

    // A material given as the renderer's own is not copied on reads.
    Material other;
    // Unlike SetSharedMaterial, this marks the material as the renderer's own, so the next read
    // returns the very pointer given.
    renderer->SetMaterial(&other);
    EXPECT_EQ(renderer->material(), &other);
    EXPECT_EQ(renderer->materials(), std::vector<Material*>{&other});
}

TEST(Material, KeywordsPropertiesAndQueue) {
    Material m(Shader::Find("Standard"));
    EXPECT_TRUE(m.HasProperty("_MetallicGlossMap"));
    EXPECT_FALSE(m.HasProperty("_Undeclared"));
    // Nothing was set, so this is the shader's default; an undeclared float reads as 0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Undeclared"), 0.0f);
    // Setting an undeclared property keeps the value but does not declare it.
    m.SetFloat("_Undeclared", 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Undeclared"), 3.0f);
    EXPECT_FALSE(m.HasProperty("_Undeclared"));

    EXPECT_EQ(m.renderQueue(), 2000);
    m.SetRenderQueue(3100);
    EXPECT_EQ(m.renderQueue(), 3100);
    // A queue of -1 drops the override and the shader's own queue, 2000, applies again.
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), 2000);
    EXPECT_EQ(Material(Shader::Find("UI/Default")).renderQueue(), 3000);

    m.EnableKeyword("_METALLICGLOSSMAP");
    // The copy takes over the enabled keyword but has its own set, so neither material sees the
    // other's changes afterwards.
    Material copy(m);
    copy.DisableKeyword("_METALLICGLOSSMAP");
    copy.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_METALLICGLOSSMAP"));
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy.shaderKeywords(), std::vector<std::string>{"_EMISSION"});

    Texture2D texture(2, 2);
    m.SetMainTexture(&texture);
    m.SetTextureScale("_MainTex", {2, 3});
    EXPECT_EQ(m.mainTexture(), &texture);
    // The main texture's scale is the one stored under "_MainTex"; its offset is kept apart and
    // stays 0.
    EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0));
}

TEST(Shader, FindsDeclaredShadersOnly) {
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    Shader::Declare(nlohmann::json::parse(R"([{"name": "Test/Glow", "queue": 2450, "keywords": ["GLOW"],
        "properties": {"_Power": {"type": "float", "default": 2}, "_Tint": {"type": "color", "default": "#FF000080"}}}])"),
                    "test");
    const Shader* glow = Shader::Find("Test/Glow");
    ASSERT_NE(glow, nullptr);
    Material m(glow);
    // With no queue set on the material, the declared 2450 counts.
    EXPECT_EQ(m.renderQueue(), 2450);
    EXPECT_FLOAT_EQ(m.GetFloat("_Power"), 2);
    // The default's alpha byte is 0x80, and 128 / 255 is 0.502, hence the tolerance.
    EXPECT_NEAR(m.GetColor("_Tint").a, 0.5f, 0.01f);
    EXPECT_THROW(Shader::Declare(nlohmann::json::parse(R"([{"name": "Bad", "properties": {"_X": {"type": "matrix"}}}])"), "test"),
                 InvalidDataException);
    // The unknown property type rejects the declaration, and nothing is left registered under its
    // name.
    EXPECT_EQ(Shader::Find("Bad"), nullptr);

    Shader::EnableKeyword("RAIN_ON");
    EXPECT_TRUE(Shader::IsKeywordEnabled("RAIN_ON"));
    // Global keywords belong to no material, so this one is switched off again for the tests that
    // follow.
    Shader::DisableKeyword("RAIN_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("RAIN_ON"));
}

// A shader's alpha float scales the drawn colour's alpha, clamped to 0..1.
TEST(Shader, AnAlphaFloatScalesTheDrawnAlpha) {
    const Shader* fade = Shader::Find("Unlit/Transparent Fade");
    ASSERT_NE(fade, nullptr);
    // Drawn alpha is the colour's alpha times the clamped float: 0.5 * 0.5 = 0.25, while 1.7
    // counts as 1 and -0.3 as 0.
    const struct {
        float colorAlpha, alpha, drawn;
    } cases[] = {{1, 1, 1}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 0.25f}, {1, 0, 0}, {1, 1.7f, 1}, {1, -0.3f, 0}};
    for (const auto& c : cases) {
        Material m(fade);
        m.SetColor(Color(0.2f, 0.4f, 0.6f, c.colorAlpha));
        m.SetFloat("_Alpha", c.alpha);
        const Color drawn = m.drawnColor();
        EXPECT_FLOAT_EQ(drawn.a, c.drawn) << c.colorAlpha << " x " << c.alpha;
        // Only alpha is scaled; the colour channels are not multiplied by it.
        EXPECT_FLOAT_EQ(drawn.b, 0.6f);
    }
    Material plain(Shader::Find("Legacy Shaders/Transparent/Diffuse"));
    plain.SetColor(Color(1, 1, 1, 0.5f));
    // This shader names no alpha float, so the value is stored but plays no part in drawing.
    plain.SetFloat("_Alpha", 0);
    EXPECT_FLOAT_EQ(plain.drawnColor().a, 0.5f) << "a float the shader does not draw changes nothing";
    // The alpha entry must name a declared float property: here it names a missing one, then a
    // colour, and last is not a name at all.
    for (const char* bad : {R"([{"name": "Bad/Alpha", "alpha": "_Missing"}])",
                            R"([{"name": "Bad/Alpha", "alpha": "_Tint", "properties": {"_Tint": {"type": "color"}}}])",
                            R"([{"name": "Bad/Alpha", "alpha": 3}])"}) {
        EXPECT_THROW(Shader::Declare(nlohmann::json::parse(bad), "test"), InvalidDataException) << bad;
        EXPECT_EQ(Shader::Find("Bad/Alpha"), nullptr);
    }
}

TEST(Texture, PngRoundTrip) {
    // Width and height differ and the marked pixels are not symmetric, so a swapped axis or a
    // flipped row would show.
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, Color(1, 0, 0, 1));
    texture.SetPixel(2, 1, Color(0, 0, 1, 1));
    texture.SetPixel(1, 0, Color(0, 1, 0, 0.5f));
    Texture2D back;
    back.LoadImage(texture.EncodeToPNG());
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(Color32::FromColor(back.GetPixel(0, 0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32::FromColor(back.GetPixel(2, 1)), Color32(0, 0, 255, 255));
    const Color32 half = Color32::FromColor(back.GetPixel(1, 0));
    // 0.5 * 255 is 127.5, which rounds to 128. Alpha must match exactly, while green is allowed to
    // be off by 2.
    EXPECT_EQ(half.a, 128);
    EXPECT_NEAR(half.g, 255, 2);
}

TEST(Texture, RefusesPicturesOverTheSideLimit) {
    // A PNG header claiming 10,000 by 1 pixels is refused before anything is decoded.
    PixelFrame wide(1, 1);
    std::vector<uint8_t> png = EncodePng(wide);
    // Bytes 16 to 19 of a PNG hold the width, high byte first, after the 8 byte signature and the
    // chunk's length and type; 0x2710 is 10000. The height stays 1. The header's checksum no
    // longer fits, yet the error must still name the size.
    png[16] = 0;
    png[17] = 0;
    png[18] = 0x27;
    png[19] = 0x10;
    Texture2D texture(2, 2);
    try {
        texture.LoadImage(png);
        FAIL() << "a 10000 pixel wide picture was read";
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find("10000x1"), std::string::npos) << e.what();
    }
    // A refused picture leaves the texture as it was.
    EXPECT_EQ(texture.width(), 2);
    EXPECT_THROW(texture.LoadImage({1, 2, 3}), ImageError);
}

TEST(Texture, ReadPixelsFromTheActiveTarget) {
    RenderTexture target(4, 4);
    // The frame stores its top row first, while texture coordinates count y from the bottom.
    target.frame.argb[0] = 0xffff0000u;  // top left: red
    RenderTexture::SetActive(&target);
    Texture2D copy(2, 2);
    // In the 4 pixel high target, y 2 to 4 is the upper half, so the red pixel arrives in the
    // copy's upper row, y 1.
    copy.ReadPixels(Rect(0, 2, 2, 2), 0, 0);
    // The target is a local, so it must not stay active after the test.
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(Color32::FromColor(copy.GetPixel(0, 1)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32::FromColor(copy.GetPixel(1, 1)), Color32(0, 0, 0, 0));
}

TEST(Sprite, KeepsTheTexturesName) {
    Texture2D texture(8, 8);
    texture.name = "icons";
    auto sprite = Sprite::Create(&texture, Rect(0, 0, 4, 4), {0.5f, 0.5f});
    EXPECT_EQ(sprite->name, "icons");
    EXPECT_EQ(sprite->texture.get(), &texture);
}

TEST(RenderSettings, AnswersItsTenNamesOnly) {
    World world;
    RenderSettingsState& s = RenderSettings::Current();
    // Each listed name must answer with a value, so a name added to the list without a getter
    // fails here.
    for (const std::string& name : RenderSettingsState::Names()) EXPECT_TRUE(s.Get(name).has_value()) << name;
    EXPECT_EQ(RenderSettingsState::Names().size(), 10u);
    EXPECT_FALSE(s.Get("lightProbes").has_value());
    // An unknown name is refused with false, not with an exception.
    EXPECT_FALSE(s.Set("lightProbes", true));
    EXPECT_TRUE(s.Set("fogDensity", 0.25f));
    EXPECT_FLOAT_EQ(s.fogDensity, 0.25f);
    // The value must have the setting's own type; a bool is not converted to a float.
    EXPECT_FALSE(s.Set("fogDensity", true));
    EXPECT_TRUE(s.Set("fogMode", FogMode::Linear));
    EXPECT_EQ(std::get<FogMode>(*s.Get("fogMode")), FogMode::Linear);
}

TEST(QualitySettings, ThreePresetsInOrder) {
    World world;
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // No level is -1, so a 0 afterwards proves that the event was raised.
    int changed = -1;
    world.Service<QualityState>().levelChanged.Add([&](int level) { changed = level; });
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(changed, 0);
    // With three presets the last index is 2, so 3 is ignored and the level stays 0.
    QualitySettings::SetQualityLevel(3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetVSyncCount(0);
    QualitySettings::SetAntiAliasing(0);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}

TEST(MeshRenderer, MaterialsAndMeshFromSceneData) {
    World world;
    const auto scene = nlohmann::json::parse(R"({"objects": [{"name": "Box", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Standard", "colors": {"_Color": "#FF0000FF"}}]}}]}]})");
    std::vector<GameObject*> roots = SceneBuilder::BuildScene(world, scene, "box.scene.json");
    ASSERT_EQ(roots.size(), 1u);
    auto* renderer = roots[0]->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->DrawnMesh(), nullptr);
    // A cube has 6 faces of 2 triangles with 3 indices each, 36 in all.
    EXPECT_EQ(renderer->DrawnMesh()->triangles.size(), 36u);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color(1, 0, 0, 1));
    // A copy of the object has its own copy of a material its data declared.
    GameObject* copy = world.Instantiate(roots[0]);
    auto* copied = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(copied->sharedMaterial(), nullptr);
    // Two distinct materials with equal colours, so changing the copy's leaves the first box
    // alone.
    EXPECT_NE(copied->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_EQ(copied->sharedMaterial()->color(), Color(1, 0, 0, 1));
    const auto dumped = SceneBuilder::DumpObject(*roots[0]);
    // A built-in mesh is written back by its name, not as vertices and triangles.
    EXPECT_EQ(dumped["components"][0]["fields"]["mesh"], "Cube");
    const auto bad = nlohmann::json::parse(R"({"objects": [{"name": "Box", "components": [
        {"type": "MeshFilter", "fields": {"mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]}}}]}]})");
    // The mesh has one vertex, so triangle index 1 points past the end, and the build throws.
    EXPECT_THROW(SceneBuilder::BuildScene(world, bad, "bad.scene.json"), InvalidDataException);
}

}  // namespace
}  // namespace korv::engine
