// The sample flip-book blast, lightning beam and riot-shield field, loaded from
// the sample resources and run frame by frame; and the blast's atlas that the
// build draws: 8 x 8 tiles, frame 0 the hot top-left one, 63 the cold ember.

#include <gtest/gtest.h>

#include <string>

#include "battle/units/ViewWorld.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "presentation/effects/FXEnergyFieldEffect.h"
#include "presentation/effects/fxAtlasAnimationControl.h"
#include "presentation/effects/fxPointToPointLightning.h"

namespace sample_effect_scripts_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Resources;

// Runs three sample effects from their prefabs in a view world at 30 frames a second, and checks
// the pixels of the atlas image that the blast uses. The effect tests load a prefab, instantiate
// it, find the script among its children and step frames until the expected state is reached. The
// blast and atlas tests need the output of the build, which has to exist before they run.
constexpr float kFrame = 1.0f / 30.0f;

GameObject* Place(view_test::ViewWorld& w, const std::string& path) {
    // A function that returns a value cannot use ASSERT, so a failed load is only recorded here
    // and null is returned; the callers must assert on the result before using it.
    GameObject* prefab = Resources::Load<GameObject>(path);
    EXPECT_NE(prefab, nullptr) << path;
    return prefab ? w.world.Instantiate(prefab) : nullptr;
}

TEST(SampleEffectScripts, TheBlastStepsThroughItsSixtyFourFramesOnceAndStops) {
    view_test::ViewWorld w;
    w.UseBuildResources();  // its atlas is drawn by the build
    // The sink is created before the prefab is loaded, so errors from loading count as well as
    // those from the frames.
    CapturingLogSink log;
    GameObject* blast = Place(w, "Prefabs/Effects/FlipBookBlast");
    ASSERT_NE(blast, nullptr);
    auto* book = blast->GetComponentInChildren<fxAtlasAnimationControl>();
    ASSERT_NE(book, nullptr);
    const engine::Material* material = book->GetComponent<engine::Renderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture()->width(), 512) << "the build's atlas";
    // One tile is shown per frame here, so 64 frames reach the last index, 63, and the book stops
    // there instead of starting again at 0.
    for (int i = 0; i < 64; ++i) w.Frame(kFrame);
    EXPECT_TRUE(book->StopAnimation);
    EXPECT_EQ(book->index, 63);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST(SampleEffectScripts, TheLightningBeamDrawsAJitteredBoltOnceItHasACamera) {
    view_test::ViewWorld w;
    GameObject* eye = w.world.CreateGameObject("Camera");
    eye->transform()->SetPosition({0, 10, -5});
    auto* camera = eye->AddComponent<engine::Camera>();
    GameObject* prefab = Resources::Load<GameObject>("Prefabs/Effects/LightningBeam");
    ASSERT_NE(prefab, nullptr);
    GameObject* beam = w.world.Instantiate(prefab);
    auto* bolt = beam->GetComponentInChildren<fxPointToPointLightning>();
    ASSERT_NE(bolt, nullptr);
    // The camera belongs to this scene and not to the prefab, so it is set on the instance before
    // the first frame.
    bolt->CameraToLock = camera;
    for (int i = 0; i < 4; ++i) w.Frame(kFrame);
    const int points = bolt->GetComponent<engine::LineRenderer>()->positionCount();
    // The bolt is jittered, so its number of points is checked against a range and not one value.
    EXPECT_GE(points, 6);
    EXPECT_LE(points, 8);
    EXPECT_LE(bolt->localLigningWidth, 0.2f);
}

TEST(SampleEffectScripts, TheRiotShieldFieldPulsesAndDiesAfterItsLife) {
    view_test::ViewWorld w;
    GameObject* shield = Place(w, "Prefabs/Effects/RiotShieldField");
    ASSERT_NE(shield, nullptr);
    auto* field = shield->GetComponentInChildren<FXEnergyFieldEffect>();
    ASSERT_NE(field, nullptr);
    float brightest = 0;
    // The limit of 400 frames, about 13 s, keeps the loop finite if the field never dies; the
    // state check after the loop tells the two endings apart.
    for (int i = 0; i < 400 && field->state != FXEnergyFieldEffect::AnimationState::death; ++i) {
        w.Frame(kFrame);
        brightest = std::max(brightest, field->m->GetFloat("_Alpha"));
    }
    // Frames sample the pulse at intervals and can miss its exact peak, so 1 percent below 0.5 is
    // accepted, that is 0.495.
    EXPECT_GE(brightest, 0.5f * 0.99f);
    EXPECT_EQ(field->state, FXEnergyFieldEffect::AnimationState::death);
    shield->SetActive(false);
    shield->SetActive(true);
    EXPECT_EQ(field->state, FXEnergyFieldEffect::AnimationState::delay) << "its restart script revives it";
}

TEST(SampleEffectScripts, TheBuildDrawsTheBlastAtlasWithItsFramesFromTheTopLeft) {
    const std::string file = std::string(KORVANE_BINARY_DIR) + "/Textures/Effects/BlastAtlas.png";
    auto bytes = korv::ReadFileIfExists(file);
    ASSERT_TRUE(bytes) << file;
    const engine::PixelFrame atlas = engine::DecodePng(*bytes);
    ASSERT_EQ(atlas.width, 512);
    ASSERT_EQ(atlas.height, 512);
    // Corners of tiles, clear of their numbers; GetPixel counts from the lower left.
    const engine::Color32 first = atlas.GetPixel(4, 511 - 4);
    // Each tile is 512 / 8 = 64 pixels wide. Frame 0 covers x 0 to 63 and y 448 to 511, so (4,
    // 507) lies in it; frame 63 covers x 448 to 511 and y 0 to 63, which holds (507, 4). An atlas
    // drawn upside down would fail the colour checks.
    const engine::Color32 last = atlas.GetPixel(511 - 4, 4);
    EXPECT_GT(first.r, 240);
    EXPECT_GT(first.g, 220);
    EXPECT_LT(last.r, 110);
    EXPECT_LT(last.g, 30);
}

}  // namespace sample_effect_scripts_test
