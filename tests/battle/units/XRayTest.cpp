// The X-ray view: the scene look saved and restored exactly (also over two
// starts and two ends) with one render of the main camera, the body's
// materials stashed and given back slot by slot, the model's layer, the skull
// following the bones with its corrections, and the moment ending with the
// take-damage.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/units/UnitXRayController.h"
#include "battle/units/XRayManager.h"
#include "core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "presentation/animation/AnimationWorld.h"
#include "presentation/effects/RenderersList.h"

namespace {

using animation_test::AnimationWorld;
using korv::engine::Camera;
using korv::engine::Color;
using korv::engine::GameObject;
using korv::engine::Material;
using korv::engine::MeshRenderer;
using korv::engine::Renderer;
using korv::engine::Transform;
using korv::engine::Vector3;

// Drives XRayManager and UnitXRayController on a small scene with one main camera, one manager and
// clip-driven units built from templates. The manager swaps the look of the whole scene, while a
// controller swaps its unit's materials and layers, shows the skull and starts or ends the manager
// along with itself. The constructor gives the camera and skybox values unlike those of the X-ray
// look, and ExpectOriginalLook compares against the same literals, so the two places must change
// together. A unit is put into its take-damage before its X-ray starts, since the moment lasts
// only as long as that does.
class XRayTest : public ::testing::Test {
protected:
    XRayTest() {
        GameObject* c = w.world.CreateGameObject("Main Camera");
        c->SetTag("MainCamera");
        camera = c->AddComponent<Camera>();
        camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
        camera->farClipPlane = 345.5f;
        camera->cullingMask = 0x1234;
        // Counts finished renders of this camera, which lets a test see a render that the manager
        // asks for without any frame being stepped.
        renders = camera->onPostRender().Add([this](Camera&, korv::engine::FramePainter&) { ++renderCount; });
        GameObject* m = w.world.CreateGameObject("XRayManager");
        manager = m->AddComponent<XRayManager>();
        manager->cameraBackgroundColor = Color(0, 0, 0, 1);
        manager->cameraCullingMask = 1 << 12;
        sky = std::make_unique<Material>();
        korv::engine::RenderSettings::Current().skybox = sky.get();
        // One material for each slot of the body and helmet: 0 and 1 go to the body, 2 to the
        // helmet.
        for (int i = 0; i < 3; ++i) own.push_back(std::make_unique<Material>());
        black = std::make_unique<Material>();
        black->name = "Black";
    }
    // The listener captures this fixture, so it is removed while the fixture's members and the
    // camera still exist.
    ~XRayTest() override { camera->onPostRender().Remove(renders); }

    void ExpectOriginalLook() {
        EXPECT_EQ(camera->backgroundColor, Color(0.1f, 0.2f, 0.3f, 1));
        EXPECT_EQ(camera->farClipPlane, 345.5f);
        EXPECT_EQ(camera->cullingMask, 0x1234);
        EXPECT_EQ(korv::engine::RenderSettings::Current().skybox.get(), sky.get());
    }

    GameObject* Part(GameObject* parent, const std::string& name, std::vector<Material*> materials) {
        GameObject* o = w.world.CreateTemplate(name);
        o->transform()->SetParent(parent->transform(), false);
        o->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
        return o;
    }
    // A skull with a direct glass renderer, a listed renderer deep inside, and its three nodes.
    GameObject* Skull() {
        // The skull has two kinds of renderer to switch: Glass is a direct child, while Jaw lies
        // under Root and is named in the RenderersList. The nodes take their names from the
        // controller's own constant, so a renamed bone needs no change here.
        GameObject* skull = w.world.CreateTemplate("Skull");
        Part(skull, "Glass", {});
        GameObject* root = w.world.CreateTemplate("Root");
        root->transform()->SetParent(skull->transform(), false);
        for (const char* name : UnitXRayController::SKULL_BONE_NAMES) {
            GameObject* node = w.world.CreateTemplate(name);
            node->transform()->SetParent(root->transform(), false);
        }
        GameObject* jaw = Part(root, "Jaw", {});
        skull->AddComponent<RenderersList>()->renderers.emplace_back(jaw->GetComponent<Renderer>());
        return skull;
    }
    // A clip-driven unit whose model holds a body of two slots and a helmet of one (the
    // meshes to hide, both direct children of the model root), a deeper renderer, and
    // `boneCount` bones.
    UnitLegacyAnimation* MakeUnit(size_t boneCount, std::vector<Vector3> offsets = {}) {
        // The offsets are passed on as given, and the list may be shorter than the bones or empty;
        // a bone without an entry has no correction.
        GameObject* skull = Skull();
        return w.MakeLegacy("Soldier", [&](UnitLegacyAnimation& a) {
            GameObject& o = *a.gameObject();
            GameObject* model = w.world.CreateTemplate("Model");
            model->transform()->SetParent(o.transform(), false);
            GameObject* body = Part(model, "Body", {own[0].get(), own[1].get()});
            Part(model, "Helmet", {own[2].get()});
            // Sits below Body rather than directly under the model, so it can show how far down
            // the change of layer reaches.
            Part(body, "Strap", {});
            auto* x = o.AddComponent<UnitXRayController>();
            x->skullPrefab = korv::engine::Ref<GameObject>(skull);
            x->meshesToHide = {model->transform()->Find("Body")->gameObject(), model->transform()->Find("Helmet")->gameObject()};
            x->meshRoot = model;
            x->blackMaterial = black.get();
            for (size_t k = 0; k < boneCount; ++k) {
                GameObject* bone = w.world.CreateTemplate("Bone" + std::to_string(k));
                bone->transform()->SetParent(o.transform(), false);
                // Each bone gets its own height and turn, so a skull node tied to the wrong bone
                // is noticed. Bone 0 is at height 1 with no turn, and bone 2 is at height 3 turned
                // by 60 degrees.
                bone->transform()->SetLocalPosition(Vector3(0, 1.0f + static_cast<float>(k), 0.5f));
                bone->transform()->SetLocalEulerAngles(Vector3(0, 30.0f * static_cast<float>(k), 0));
                x->bones.emplace_back(bone->transform());
            }
            x->skullBonesLocalPositions = std::move(offsets);
        });
    }
    UnitXRayController* Controller(UnitLegacyAnimation* a) { return a->GetComponent<UnitXRayController>(); }
    // Flattens the slots in a fixed order, the body's two and then the helmet's one, so a single
    // comparison covers both the materials and their places.
    std::vector<Material*> Slots(UnitLegacyAnimation* a) {
        std::vector<Material*> out;
        for (const char* name : {"Model/Body", "Model/Helmet"})
            for (Material* m : a->transform()->Find(name)->gameObject()->GetComponent<Renderer>()->sharedMaterials()) out.push_back(m);
        return out;
    }

    AnimationWorld w;
    Camera* camera = nullptr;
    XRayManager* manager = nullptr;
    korv::ListenerId renders;
    int renderCount = 0;
    std::unique_ptr<Material> sky, black;
    std::vector<std::unique_ptr<Material>> own;
};

TEST_F(XRayTest, TheManagerRestoresExactlyTheSavedLookOverTwoStartsAndTwoEndsAndRendersOnce) {
    // The fixture leaves these two fields alone, so this checks their defaults; the far plane of 2
    // is expected on the camera after the start.
    EXPECT_FLOAT_EQ(manager->farClipPlane, 2);
    EXPECT_FLOAT_EQ(manager->soundSlowDownDuration, 0.2f);
    manager->StartXRay();
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_EQ(camera->backgroundColor, Color(0, 0, 0, 1));
    EXPECT_EQ(camera->farClipPlane, 2);
    EXPECT_EQ(camera->cullingMask, 1 << 12);
    EXPECT_EQ(korv::engine::RenderSettings::Current().skybox.get(), nullptr);
    // Saving again here would store the black background and the far plane of 2 as the scene's
    // look, and the end would then restore those.
    manager->StartXRay();  // already in the look: the saved values stay the scene's own
    EXPECT_EQ(renderCount, 0);
    manager->EndXRay();
    ExpectOriginalLook();
    // No frame is stepped in this test, so the one render comes from EndXRay itself; the count was
    // still 0 after both starts.
    EXPECT_EQ(renderCount, 1);
    EXPECT_FALSE(manager->IsStarted());
    // A marker value: an end that restored the saved look a second time would put 345.5 back over
    // it.
    camera->farClipPlane = 99;
    manager->EndXRay();  // not started: nothing
    EXPECT_EQ(camera->farClipPlane, 99);
    EXPECT_EQ(renderCount, 1);
}

TEST_F(XRayTest, BodyMeshesOfTwoSlotsAndOneTurnBlackAndGetTheirMaterialsBackInOrder) {
    UnitLegacyAnimation* a = MakeUnit(3);
    UnitXRayController* x = Controller(a);
    EXPECT_FALSE(x->enabled()) << "no per-frame updates while idle";
    a->TakeDamage();
    x->StartXRay();
    const std::vector<Material*> slots = Slots(a);
    ASSERT_EQ(slots.size(), 3u);
    for (Material* m : slots) {
        EXPECT_EQ(m->name, "Black");
        EXPECT_NE(m, black.get()) << "each slot gets its own copy";
    }
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_TRUE(x->enabled());
    // Installed only now, so the first start is not recorded. The sink keeps collecting, which is
    // why the later check lists both warnings.
    CapturingLogSink log;
    // The slots already hold black copies. Stashing them again would lose the unit's own
    // materials, so the repeated start must only warn; the check after the end proves that the
    // first stash survived.
    x->StartXRay();
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"xRay material already set"});
    x->EndXRay();
    EXPECT_EQ(Slots(a), (std::vector<Material*>{own[0].get(), own[1].get(), own[2].get()}));
    ExpectOriginalLook();
    EXPECT_TRUE(x->isEnd());
    // The stash was used up by the first end. A second one must warn and leave the slots as they
    // are, not empty them.
    x->EndXRay();
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"xRay material already set", "Can't find materials to restore"}));
    EXPECT_EQ(Slots(a), (std::vector<Material*>{own[0].get(), own[1].get(), own[2].get()}));
}

TEST_F(XRayTest, TheModelsDirectRenderersMoveToTheXRayLayerAndTheSkullShowsUntilTheTakeDamageEnds) {
    UnitLegacyAnimation* a = MakeUnit(3);
    UnitXRayController* x = Controller(a);
    GameObject* skull = x->skull();
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->transform()->parent(), a->transform());
    const int xRayLayer = w.world.settings().NameToLayer("XRay");
    auto layerOf = [&](const char* path) { return a->transform()->Find(path)->gameObject()->layer(); };
    auto shown = [&](const char* path) { return skull->transform()->Find(path)->gameObject()->GetComponent<Renderer>()->enabled(); };
    // The skull hangs on the unit from the beginning, but its renderers are off until the X-ray
    // starts.
    EXPECT_FALSE(shown("Glass"));
    EXPECT_FALSE(shown("Root/Jaw"));
    a->TakeDamage();
    // Starts through the Unit, the way in that also covers units without a controller, instead of
    // calling the controller directly.
    a->GetComponent<Unit>()->OnStartXRay();
    EXPECT_EQ(layerOf("Model/Body"), xRayLayer);
    EXPECT_EQ(layerOf("Model/Helmet"), xRayLayer);
    EXPECT_EQ(layerOf("Model/Body/Strap"), 0) << "deeper renderers stay";
    EXPECT_TRUE(shown("Glass"));
    EXPECT_TRUE(shown("Root/Jaw"));
    // Nothing calls EndXRay in this test. The controller has to notice by itself, while frames
    // run, that the take-damage is over: after 3 frames it still plays, and after 13 it has ended
    // and everything is put back, the controller's own updates included.
    w.Frames(3);
    EXPECT_FALSE(x->isEnd()) << "the take-damage still plays";
    w.Frames(10);
    EXPECT_TRUE(x->isEnd());
    EXPECT_EQ(layerOf("Model/Body"), 0);
    EXPECT_FALSE(shown("Glass"));
    EXPECT_FALSE(manager->IsStarted());
    EXPECT_FALSE(x->enabled());
}

// Bones is the number of bones the unit gets, and offsets holds the corrections by bone index,
// empty for none.
struct BonesCase {
    const char* name;
    size_t bones;
    std::vector<Vector3> offsets;
};

class XRayBonesTest : public XRayTest, public ::testing::WithParamInterface<BonesCase> {};

TEST_P(XRayBonesTest, TheSkullFollowsTheBonesWithItsCorrections) {
    const BonesCase c = GetParam();
    UnitLegacyAnimation* a = MakeUnit(c.bones, c.offsets);
    UnitXRayController* x = Controller(a);
    std::vector<Vector3> before;
    // Taken before the start, so the case with too few bones can show that no node moved at all,
    // not even the two that have a matching bone.
    for (size_t k = 0; k < 3; ++k) before.push_back(x->skullBone(k)->position());
    a->TakeDamage();
    // No frame follows before the checks, so StartXRay itself must already place the skull.
    x->StartXRay();
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Transform* node = x->skullBone(k);
        if (c.bones < 3) {
            EXPECT_EQ(node->position(), before[k]) << "fewer than three bones: the skull is not moved";
            continue;
        }
        const Transform* bone = x->bones[k].get();
        Vector3 expected = bone->position();
        // A correction is given in the bone's own space, so it is turned by the bone's rotation
        // before being added. In HeadOffsetOnly just node 0 has one: its local height of 1 becomes
        // 1.5, while nodes 1 and 2 sit exactly on their bones.
        if (k < c.offsets.size()) expected = expected + bone->rotation() * c.offsets[k];
        EXPECT_EQ(node->position(), expected);
        EXPECT_NEAR(korv::engine::Quaternion::Angle(node->rotation(), bone->rotation()), 0, 0.01f);
    }
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, XRayBonesTest,
                         ::testing::Values(BonesCase{"Three", 3, {}}, BonesCase{"HeadOffsetOnly", 3, {Vector3(0, 0.5f, 0)}},
                                           BonesCase{"TwoBones", 2, {}}),
                         [](const ::testing::TestParamInfo<BonesCase>& info) { return std::string(info.param.name); });

TEST_F(XRayTest, AUnitSupportsXRayWhenItCarriesTheController) {
    UnitLegacyAnimation* a = MakeUnit(3);
    EXPECT_TRUE(a->GetComponent<Unit>()->IsSupportXRay());
    UnitLegacyAnimation* plain = w.MakeLegacy("Plain");
    EXPECT_FALSE(plain->GetComponent<Unit>()->IsSupportXRay());
    // On a unit without the controller the call does nothing, and the scene's look must not change
    // either.
    plain->GetComponent<Unit>()->OnStartXRay();
    EXPECT_FALSE(manager->IsStarted());
}

}  // namespace
