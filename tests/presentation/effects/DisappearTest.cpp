// Dissolves: the renderers grabbed (particle ones left out, then switched off
// at a start), the copies swapped in and the model's own materials put back in
// order, the clock and its end, second starts, the five kinds' shader values
// and copy preparations, and the picture of a half-faded model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "presentation/effects/Disappear.h"
#include "presentation/effects/fxShowHideDissolve.h"
#include "presentation/effects/EffectsTypes.h"
#include "support/TempDir.h"

namespace {

using korv::engine::Animator;
using korv::engine::Color;
using korv::engine::GameObject;
using korv::engine::Material;
using korv::engine::MeshRenderer;
using korv::engine::Renderer;
using korv::engine::Shader;
using korv::engine::Vector2;

// Drives the dissolve components on a small built model and checks which materials sit in its
// renderer slots as time passes. Model puts the component under test on a template and
// instantiates it, and Run steps the world by this constant. A start swaps copies into the slots,
// the frames move the clock and the shader values, and a restore brings the model's materials
// back, which the tests see by comparing Slots with Own. One separate test renders a scene read
// from disk. The step 0.125 is exact in binary, so eight of them sum to exactly 1 s.
constexpr float kDissolveFrame = 0.125f;

// A model: an animator at its root, a body renderer with two slots, a head with one,
// and a spark (a particle system with its renderer).
class DisappearTest : public ::testing::Test {
protected:
    DisappearTest() {
        RegisterEffectsTypes();
        korv::engine::RegisterEffectTypes();
        // The three shaders differ in what an old material can offer a copy: Test/Rim has specular
        // and rim properties, Test/Masked has the mask and cutoff ones, and Test/Plain has nothing
        // but a colour, which drives the fallback cases of the preparation test.
        Shader::Declare(nlohmann::json::parse(R"([
          {"name": "Test/Rim", "properties": {"_Color": {"type": "color"}, "_MainTex": {"type": "texture"},
            "_SpecColor": {"type": "color"}, "_Shininess": {"type": "float"}, "_RimColor": {"type": "color"},
            "_RimPower": {"type": "float"}}},
          {"name": "Test/Masked", "properties": {"_MaskTex": {"type": "texture"}, "_BumpMap": {"type": "texture"},
            "_CubeMask": {"type": "vector"}, "_Shininess": {"type": "float"}, "_BaseColor": {"type": "color"},
            "_ContourColor": {"type": "color"}, "_MetalColor": {"type": "color"}, "_SpecColor": {"type": "color"},
            "_Culling": {"type": "float"}, "_AlphaCutoff": {"type": "float"}}},
          {"name": "Test/Plain", "properties": {"_Color": {"type": "color"}}}])"),
                        "test shaders");
        dissolve = std::make_unique<Material>(Shader::Find("Korvane/Effects/Dissolve"));
        dissolve->name = "Dissolve";
        // The first two materials fill the body's slots. The third is shared by the head and the
        // spark, so a restore has to bring it back in two places.
        for (int i = 0; i < 3; ++i) {
            own.push_back(std::make_unique<Material>(Shader::Find("Standard")));
            own.back()->name = "Own" + std::to_string(i);
        }
        texture = std::make_unique<korv::engine::Texture2D>(2, 2);
        own[0]->SetMainTexture(texture.get());
        // An offset and a scale that differ from each other on both axes, so a copy that dropped
        // or mixed up one of them would fail the comparison.
        own[0]->SetTextureOffset("_MainTex", {0.25f, 0.5f});
        own[0]->SetTextureScale("_MainTex", {2, 3});
    }

    // Builds the model as a template with T on its root, instantiates it and returns the T of the
    // instance. The parts and the dissolve material are in place before Instantiate, so the
    // instance comes up complete. T must have a disappearMaterial field. The new model also
    // replaces the one the fixture pointed at before.
    template <class T>
    T* Model(bool withAnimator = true) {
        GameObject* t = world.CreateTemplate("Model");
        if (withAnimator) t->AddComponent<Animator>();
        body = Part(t, "Body", {own[0].get(), own[1].get()});
        head = Part(t, "Head", {own[2].get()});
        GameObject* spark = world.CreateTemplate("Spark");
        spark->transform()->SetParent(t->transform(), false);
        spark->AddComponent<korv::engine::ParticleSystem>();
        spark->AddComponent<korv::engine::ParticleSystemRenderer>()->SetSharedMaterials({own[2].get()});
        auto* d = t->AddComponent<T>();
        d->disappearMaterial = dissolve.get();
        model = world.Instantiate(t);
        // Until here body and head point at the template's parts. They are looked up again under
        // the instance, because Slots must read the renderers that the component changes.
        body = model->transform()->Find("Body")->gameObject();
        head = model->transform()->Find("Head")->gameObject();
        sparkRenderer = model->transform()->Find("Spark")->gameObject()->GetComponent<Renderer>();
        return model->GetComponent<T>();
    }
    GameObject* Part(GameObject* parent, const std::string& name, std::vector<Material*> materials) {
        GameObject* o = world.CreateTemplate(name);
        o->transform()->SetParent(parent->transform(), false);
        o->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
        return o;
    }
    // Lists the body's two slots and then the head's one, the same order as Own. The spark is left
    // out, so tests that care about it read sparkRenderer.
    std::vector<Material*> Slots() const {
        std::vector<Material*> out;
        for (GameObject* o : {body, head})
            for (Material* m : o->GetComponent<Renderer>()->sharedMaterials()) out.push_back(m);
        return out;
    }
    std::vector<Material*> Own() const { return {own[0].get(), own[1].get(), own[2].get()}; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kDissolveFrame);
    }

    korv::engine::World world;
    std::unique_ptr<Material> dissolve;
    std::vector<std::unique_ptr<Material>> own;
    std::unique_ptr<korv::engine::Texture2D> texture;
    GameObject* model = nullptr;
    GameObject* body = nullptr;
    GameObject* head = nullptr;
    Renderer* sparkRenderer = nullptr;
};

TEST_F(DisappearTest, MadeOffWithTheModelsRenderersButNotItsParticles) {
    auto* d = Model<DisappearAlpha>();
    EXPECT_FALSE(d->enabled());
    // The body and the head count; the spark's renderer is not taken at creation, and so three
    // original materials are held and not four.
    ASSERT_EQ(d->renderers().size(), 2u);
    EXPECT_EQ(d->renderers()[0].get(), body->GetComponent<Renderer>());
    EXPECT_EQ(d->originalMaterials().size(), 3u);
    EXPECT_TRUE(d->materials().empty());
    EXPECT_EQ(d->_color, Color::white());
}

TEST_F(DisappearTest, AStartSwapsInCopiesSwitchesParticlesOffAndRunsTheClockPastItsTime) {
    auto* d = Model<DisappearAlpha>();
    d->StartDisappear();
    EXPECT_TRUE(d->enabled());
    EXPECT_FALSE(sparkRenderer->enabled());
    // The start takes in the spark's renderer as a third one, after switching it off, so its
    // material is copied and later restored with the others.
    ASSERT_EQ(d->renderers().size(), 3u);
    ASSERT_EQ(d->materials().size(), 4u);  // 2 + 1 + the spark's
    const std::vector<Material*> slots = Slots();
    const std::vector<Material*> copies = d->materials();
    // The spark's copy comes last, so the first three copies match Slots one to one, in renderer
    // and slot order.
    EXPECT_EQ(slots, std::vector<Material*>(copies.begin(), copies.begin() + 3));
    // The copy takes the slot's main texture with its offset and scale.
    EXPECT_EQ(slots[0]->mainTexture(), texture.get());
    EXPECT_EQ(slots[0]->mainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(slots[0]->mainTextureScale(), Vector2(2, 3));
    // The second material has no main texture, and its copy has none either: nothing leaks over
    // from the slot before it.
    EXPECT_EQ(slots[1]->mainTexture(), nullptr);
    EXPECT_EQ(&slots[1]->shader(), &dissolve->shader());

    Run(8);  // exactly 1 s: still running
    EXPECT_TRUE(d->enabled());
    // At 1 s the alpha has reached 1 - 1 / 1 = 0, yet the component still runs, because the clock
    // must go past the time and not merely reach it.
    EXPECT_FLOAT_EQ(slots[2]->color().a, 0);
    Run(1);  // the first frame past 1 s
    EXPECT_FALSE(d->enabled());
    // The end of the clock stops the component but leaves the copies in the slots. They stay there
    // until a restore is asked for, which is why canRestore is still true.
    EXPECT_TRUE(d->canRestore());
    EXPECT_EQ(Slots(), slots);  // the model stays hidden
}

TEST_F(DisappearTest, AlphaFadesTheCopiesColourAndRestorePutsTheModelsOwnBackInOrder) {
    auto* d = Model<DisappearAlpha>();
    // A restore without a start before it must leave the slots alone.
    d->Restore();  // idle: nothing
    EXPECT_EQ(Slots(), Own());
    d->StartDisappear();
    // Four frames are 0.5 s of the 1 s fade, so the white copy has alpha 1 - 0.5 = 0.5 and keeps
    // its other channels.
    Run(4);
    EXPECT_EQ(Slots()[0]->color(), Color(1, 1, 1, 0.5f));
    // The root is switched off by hand so that the last check can show that Restore switches it on
    // again.
    model->SetActive(false);
    d->Restore();
    EXPECT_EQ(Slots(), Own());
    EXPECT_EQ(sparkRenderer->sharedMaterials(), std::vector<Material*>{own[2].get()});
    EXPECT_TRUE(d->materials().empty());
    EXPECT_FALSE(d->canRestore());
    EXPECT_FALSE(d->enabled());
    EXPECT_TRUE(model->activeSelf());  // the model root is shown again
}

// With no animator the search does not go down to the children, and the root has no renderer of
// its own. The list is therefore empty, and a start neither enables the component nor touches a
// slot.
TEST_F(DisappearTest, WithoutAnimatorOnlyTheObjectsOwnRenderersDissolve) {
    auto* d = Model<DisappearAlpha>(false);
    EXPECT_TRUE(d->renderers().empty());
    d->StartDisappear();
    EXPECT_FALSE(d->enabled());
    EXPECT_EQ(Slots(), Own());
}

TEST_F(DisappearTest, ASecondStartOfAFinishedDissolveChangesNothing) {
    auto* d = Model<DisappearDissolve>();
    d->StartDisappear();
    Run(3);
    EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("_ProgressTime"), 3 * kDissolveFrame);
    // Nine frames in all make 1.125 s, past the end. The copies are still in place, and that makes
    // the next start do nothing: no new copies and no clock reset.
    Run(6);
    const std::vector<Material*> copies = d->materials();
    const float timer = d->timer();
    d->StartDisappear();
    EXPECT_FALSE(d->enabled());
    EXPECT_EQ(d->materials(), copies);
    EXPECT_EQ(d->timer(), timer);
}

// Unlike the plain dissolve after its end, a coloured one started again while running sets its
// clock to 0 but keeps its copies. Copying again would take the dissolve copies for the model's
// own materials. Two frames later the progress is 0.25, counted from the second start.
TEST_F(DisappearTest, ASecondStartOfARunningColouredDissolveRestartsOnlyItsClock) {
    auto* d = Model<DisappearColoredDissolve>();
    d->StartDisappear();
    Run(4);
    const std::vector<Material*> copies = d->materials();
    d->StartDisappear();
    EXPECT_EQ(d->timer(), 0);
    EXPECT_EQ(d->materials(), copies);
    Run(2);
    EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("_ProgressTime"), 2 * kDissolveFrame);
}

TEST_F(DisappearTest, AShowingColouredDissolveRunsBackwardsAndEndsWithTheModelsOwnLook) {
    auto* d = Model<DisappearColoredDissolve>();
    d->Show = true;
    d->StartDisappear();
    Run(2);
    // Showing runs the progress from 1 down to 0: after 0.25 s it stands at 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("_ProgressTime"), 1 - 2 * kDissolveFrame);
    // The ninth frame passes 1 s. When showing, the end itself puts the model's materials back,
    // with no call to Restore.
    Run(7);
    EXPECT_EQ(Slots(), Own());
    EXPECT_FALSE(d->canRestore());
}

// The dissolve show/hide: Play restarts the effect's timer, switches the object
// on and runs the coloured dissolve for timeToDeath seconds in its direction.
TEST_F(DisappearTest, TheDissolveShowHidePlaysTheColouredDissolveForItsTimeInItsDirection) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        auto* d = Model<DisappearColoredDissolve>();
        auto* fx = model->AddComponent<KorvaneCommon::fxShowHideDissolve>();
        fx->_disappearEffect = d;
        fx->_show = show;
        fx->timeToDeath = 0.5f;
        // The object is off and the timer has a stale value, so the checks after Play prove that
        // it resets both.
        model->SetActive(false);
        fx->timeCount = 3;
        fx->Play();
        EXPECT_TRUE(model->activeSelf());
        EXPECT_EQ(fx->timeCount, 0);
        EXPECT_EQ(d->disappearTime, 0.5f);
        EXPECT_EQ(d->Show, show);
        // Two frames are 0.25 s of 0.5 s, where both directions meet at 0.5. The third frame tells
        // them apart: 0.375 / 0.5 = 0.75 when hiding and 1 - 0.75 = 0.25 when showing.
        Run(2);
        EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("_ProgressTime"), 0.5f) << "half of 0.5 s either way";
        Run(1);
        EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("_ProgressTime"), show ? 0.25f : 0.75f);
        // The model goes before the next pass builds its own, so the world steps one model at a
        // time.
        world.DestroyImmediate(model);
    }
}

TEST_F(DisappearTest, VexiteRunsAtTwiceTheFrameTimeAndActsOnTheWholeModelByIndex) {
    auto* d = Model<DisappearVexite>();
    // The index 3 names no part of this model and is accepted all the same, since the whole model
    // fades whatever index is given.
    d->StartDisappearByIndex(3);
    EXPECT_FALSE(d->appear);
    // Two frames advance the clock by 2 x 2 x 0.125 = 0.5, so Alpha is 0.5. Four frames bring it
    // to 1 with the component still enabled, and the fifth goes past the end.
    Run(2);
    EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("Alpha"), 0.5f);
    Run(2);  // 0.5 s
    EXPECT_NEAR(d->alpha, 0, 1e-6f);
    EXPECT_TRUE(d->enabled());
    Run(1);
    EXPECT_FALSE(d->enabled());
    // Appearing after a finished disappear: the copies are in place, so the next frame restores.
    d->RestoreByIndex(0);
    EXPECT_TRUE(d->appear);
    Run(1);
    EXPECT_EQ(Slots(), Own());
    // From idle an appear fades the copies in before restoring.
    d->RestoreByIndex(0);
    Run(2);
    EXPECT_FLOAT_EQ(Slots()[0]->GetFloat("Alpha"), 0.5f);
    // Five frames since the appear began take the doubled clock to 1.25, past the end, and the
    // model's own materials return.
    Run(3);
    EXPECT_EQ(Slots(), Own());
}

TEST_F(DisappearTest, MultipleForwardsByIndexAndIgnoresIndicesOutsideItsList) {
    auto* multiple = Model<MultipleDisappear>();
    GameObject* parts = world.CreateGameObject("Parts");
    GameObject* vexiteModel = world.CreateGameObject("Vexite");
    vexiteModel->AddComponent<MeshRenderer>()->SetSharedMaterials({own[0].get()});
    auto* vexite = vexiteModel->AddComponent<DisappearVexite>();
    vexite->disappearMaterial = dissolve.get();
    parts->AddComponent<MeshRenderer>()->SetSharedMaterials({own[1].get()});
    auto* alpha = parts->AddComponent<DisappearAlpha>();
    alpha->disappearMaterial = dissolve.get();
    // The list holds an alpha dissolve at 0, a Vexite one at 1 and an empty entry at 2, so an
    // index can fail by being out of range or by naming nothing. All three bad calls below must
    // leave every dissolve idle.
    multiple->disappearEffects = {alpha, vexite, nullptr};

    multiple->StartDisappearByIndex(5);
    multiple->StartDisappearByIndex(-1);
    multiple->StartDisappearByIndex(2);
    EXPECT_FALSE(alpha->canRestore());
    EXPECT_FALSE(vexite->canRestore());
    EXPECT_FALSE(multiple->canRestore());
    multiple->StartDisappearByIndex(1);
    EXPECT_TRUE(vexite->canRestore());
    EXPECT_FALSE(vexite->appear);
    multiple->StartDisappearByIndex(0);
    EXPECT_TRUE(alpha->canRestore());
    // The two kinds restore differently: the alpha dissolve is back at once and has nothing left
    // to restore, while the Vexite one turns to appearing and needs frames to finish.
    multiple->RestoreByIndex(0);
    EXPECT_FALSE(alpha->canRestore());
    multiple->RestoreByIndex(1);
    EXPECT_TRUE(vexite->appear);
    EXPECT_EQ(Slots(), Own());  // its own model untouched
}

// The copy preparations: which of the old material's values a copy takes.
struct PreparationCase {
    const char* name;
    // Dissolve picks DisappearDissolve; any other text picks the coloured kind, which does not
    // read specularAndRim.
    const char* kind;
    const char* oldShader;
    bool specularAndRim;
    bool withFallback;
    const char* expectShader;
    const char* takenColor;  // a colour property the copy must take from the old material ("" none)
    bool blackSpecular;
};

class DisappearPreparation : public DisappearTest, public ::testing::WithParamInterface<PreparationCase> {};

// Gives the old material a distinct value for each tested property its shader has, puts it in the
// body's first slot, starts the dissolve and looks at the copy in that slot. The HasProperty
// checks let one body serve all the shaders.
TEST_P(DisappearPreparation, TheCopyTakesTheOldMaterialsLook) {
    const PreparationCase& k = GetParam();
    Material old(Shader::Find(k.oldShader));
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    for (const char* p : {"_Color", "_BaseColor"})
        if (old.HasProperty(p)) old.SetColor(p, red);
    if (old.HasProperty("_SpecColor")) old.SetColor("_SpecColor", green);
    if (old.HasProperty("_RimColor")) old.SetColor("_RimColor", blue);
    if (old.HasProperty("_RimPower")) old.SetFloat("_RimPower", 7);
    if (old.HasProperty("_Shininess")) old.SetFloat("_Shininess", 0.25f);
    if (old.HasProperty("_AlphaCutoff")) old.SetFloat("_AlphaCutoff", 0.125f);
    if (old.HasProperty("_CubeMask")) old.SetVector("_CubeMask", {1, 2, 3, 4});
    if (old.HasProperty("_MaskTex")) old.SetTexture("_MaskTex", texture.get());
    // This must come before Model, which hands the raw pointer of own[0] to the body's renderer.
    // Replacing the material later would leave the slot pointing at a destroyed one.
    own[0] = std::make_unique<Material>(old);

    Disappear* d = nullptr;
    const std::string kind = k.kind;
    if (kind == "Dissolve") {
        auto* dd = Model<DisappearDissolve>();
        // The options are set on the instance before the start, because the copies are prepared
        // when StartDisappear runs.
        dd->shaderSupportSpecAndRim = k.specularAndRim;
        if (k.withFallback) dd->fallbackShader = Shader::Find("Korvane/Effects/DissolveFallback");
        d = dd;
    } else {
        auto* dc = Model<DisappearColoredDissolve>();
        if (k.withFallback) dc->fallbackShader = Shader::Find("Korvane/Effects/DissolveFallback");
        dissolve->SetShader(Shader::Find("Korvane/Effects/ColoredDissolve"));
        d = dc;
    }
    d->disappearMaterial = dissolve.get();
    d->StartDisappear();
    Material* copy = Slots()[0];
    EXPECT_EQ(copy->shader().name, k.expectShader);
    // An empty name means the case makes no claim about a taken colour, so there is no property to
    // look up.
    if (*k.takenColor) {
        EXPECT_EQ(copy->GetColor(k.takenColor), red) << k.takenColor;
    }
    if (k.blackSpecular) {
        EXPECT_EQ(copy->GetColor("_SpecColor"), Color(0, 0, 0, 1));
    }
    if (std::string(k.oldShader) == "Test/Rim" && k.specularAndRim) {
        EXPECT_EQ(copy->GetColor("_SpecColor"), green);
        EXPECT_EQ(copy->GetColor("_RimColor"), blue);
        EXPECT_EQ(copy->GetFloat("_RimPower"), 7);
        EXPECT_EQ(copy->GetFloat("_Shininess"), 0.25f);
    }
    if (std::string(k.oldShader) == "Test/Masked") {
        EXPECT_EQ(copy->GetTexture("_MaskTex"), texture.get());
        EXPECT_EQ(copy->GetVector("_CubeMask"), korv::engine::Vector4(1, 2, 3, 4));
        EXPECT_EQ(copy->GetFloat("_AlphaCutoff"), 0.125f);
        EXPECT_EQ(copy->GetColor("_SpecColor"), green);
    }
}

// Test/Plain lacks the specular and rim properties, so with a fallback set its copy moves to the
// fallback shader, takes the colour and gets a black specular. Without a fallback it stays on the
// dissolve shader. With specular and rim support off, even Test/Rim stays there although a
// fallback is set. The coloured kind follows the same pattern, with Test/Masked as the material
// that needs no fallback.
INSTANTIATE_TEST_SUITE_P(
    Disappear, DisappearPreparation,
    ::testing::Values(
        PreparationCase{"SpecularAndRim", "Dissolve", "Test/Rim", true, true, "Korvane/Effects/Dissolve", "_Color", false},
        PreparationCase{"DissolveFallback", "Dissolve", "Test/Plain", true, true, "Korvane/Effects/DissolveFallback",
                        "_Color", true},
        PreparationCase{"NoFallback", "Dissolve", "Test/Plain", true, false, "Korvane/Effects/Dissolve", "", false},
        PreparationCase{"SpecAndRimOff", "Dissolve", "Test/Rim", false, true, "Korvane/Effects/Dissolve", "", false},
        PreparationCase{"Masked", "Colored", "Test/Masked", true, true, "Korvane/Effects/ColoredDissolve", "_BaseColor",
                        false},
        PreparationCase{"ColoredFallback", "Colored", "Test/Plain", true, true, "Korvane/Effects/DissolveFallback",
                        "_Color", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisappearTest, DestroyingADissolveDestroysItsCopies) {
    auto* d = Model<DisappearAlpha>();
    d->StartDisappear();
    world.DestroyImmediate(d);
    // The slots read as null once the copies are gone; destroying the component does not put the
    // model's own materials back.
    for (Material* m : Slots()) EXPECT_EQ(m, nullptr);
}

// The fixture: two cubes on a ground, the left one half way through its 0.8 s fade.
TEST(DissolvePicture, AModelHalfWayThroughItsFade) {
    RegisterEffectsTypes();
    const std::string source = KORVANE_SOURCE_DIR;
    // Resources are looked up in the sample content while this object lives, so it has to outlast
    // the building of the scene and the rendering.
    korv::Files::ScopedFolders folders{source + "/content/sample/resources", ""};
    korv::engine::World world;
    korv::engine::Screen::SetResolution(320, 200);
    const std::string file = source + "/tests/fixtures/battle/dissolve.scene.json";
    DisappearAlpha* fading = nullptr;
    // Every root is instantiated, because the call stands in the first part of the if. The
    // condition after it just picks out the one whose dissolve the test starts.
    for (GameObject* root :
         korv::engine::SceneBuilder::BuildScene(world, nlohmann::json::parse(korv::test::ReadTextFile(file)), file))
        if (GameObject* made = world.Instantiate(root); root->name() == "Fading")
            fading = made->GetComponent<DisappearAlpha>();
    ASSERT_NE(fading, nullptr);
    world.Step(1.0f / 60);
    fading->StartDisappear();
    for (int i = 0; i < 24; ++i) world.Step(1.0f / 60);  // 0.4 s of 0.8
    // One sixtieth has no exact binary form, so 24 added steps only come close to 0.4 and the
    // check allows a small error.
    EXPECT_NEAR(fading->timer(), 0.4f, 1e-4f);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(world), "dissolve",
                                                   source + "/tests/fixtures/battle/pictures"));
}

}  // namespace
