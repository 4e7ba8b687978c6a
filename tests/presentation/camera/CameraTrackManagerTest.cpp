// The older camera tracks: a two-step track holding the camera at the boxes
// placed on the attacker, then on the target; the manager's refusals and its
// four error texts.

#include <gtest/gtest.h>

#include "CameraRigWorld.h"
#include "core/Log.h"
#include "engine/animation/Animation.h"
#include "presentation/camera/CameraTrack.h"
#include "presentation/camera/CameraTrackManager.h"

namespace {

using camera_test::CameraRigWorld;
using camera_test::GameObject;
using camera_test::Quaternion;
using camera_test::Vector3;

// Plays a two-step track through a CameraTrackManager and checks where the camera stands and what
// is logged on bad input. The fixture registers the track type, places two units, and in
// MakeManager builds two boxes, one track template and the manager that ties them together. A test
// plays track 0 on the rig's camera, steps frames and compares the camera with the box offset
// applied to the unit of the current step. The refusal tests break one precondition at a time and
// read the captured log.
class TwoStepTrack : public CameraTrack {
public:
    static void RegisterType() {
        korv::engine::ComponentTypes::Register<TwoStepTrack>("TwoStepTrack").Base<CameraTrack>();
    }

protected:
    void PlayLogic() override {
        SetCamera(CameraBoxes::BOX_0, Units::UNIT, 0.5f);
        SetCamera(CameraBoxes::BOX_1, Units::TARGET, 0.5f);
    }
};

class CameraTrackManagerTest : public ::testing::Test, public CameraRigWorld {
protected:
    CameraTrackManagerTest() {
        TwoStepTrack::RegisterType();
        attacker = w.MakeView("Attacker");
        attacker->GetTransform()->SetPosition({2, 0, 3});
        target = w.MakeView("Target");
        target->GetTransform()->SetPosition({6, 0, 9});
        // The quarter turn makes the second hold prove that the box offset turns with its unit:
        // (0, 4, -4) becomes (-4, 4, 0), so the camera belongs at (2, 4, 9).
        target->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    }
    CameraTrackManager* MakeManager(bool withAnimations = true) {
        GameObject* o = w.world.CreateGameObject("Tracks");
        // The object stays inactive until boxes and tracks are filled in, so nothing the manager
        // does on activation can meet half-built lists.
        o->SetActive(false);
        GameObject* boxesRoot = w.world.CreateGameObject("Boxes");
        auto* manager = o->AddComponent<CameraTrackManager>();
        manager->boxesRoot = boxesRoot->transform();
        for (int k = 0; k < 2; ++k) {
            GameObject* box = w.world.CreateGameObject("Box" + std::to_string(k));
            box->transform()->SetParent(boxesRoot->transform(), false);
            // Box 0 sits at height 3 and box 1 at height 4, so a camera at the wrong box shows in
            // the position.
            box->transform()->SetLocalPosition({0, 3.0f + k, -4});
            if (withAnimations) {
                auto* animation = box->AddComponent<korv::engine::Animation>();
                korv::engine::AnimationClip clip;
                clip.name = "Fly";
                clip.length = 1;
                animation->AddClip(clip);
                animation->clip = "Fly";
                animation->playAutomatically = false;
            }
            manager->boxes.emplace_back(box);
        }
        GameObject* track = w.world.CreateTemplate("Track");
        track->AddComponent<TwoStepTrack>();
        manager->tracks.emplace_back(track->GetComponent<TwoStepTrack>());
        o->SetActive(true);
        manager->Prepare({attacker, target});
        return manager;
    }

    Unit* attacker = nullptr;
    Unit* target = nullptr;
};

TEST_F(CameraTrackManagerTest, TheCameraHoldsEachBoxOnItsUnitForItsTime) {
    CameraTrackManager* manager = MakeManager();
    EXPECT_FALSE(manager->IsPlay(0));
    ASSERT_TRUE(manager->Play(camera, 0));
    EXPECT_TRUE(manager->IsPlay(0));
    Frames(6);
    EXPECT_EQ(camera->transform()->position(), attacker->GetTransform()->position() + Vector3(0, 3, -4));
    Frames(30);
    // Unlike the first hold, this position goes through a rotation, so it is compared by distance
    // with a small tolerance.
    const Vector3 onTarget = target->GetTransform()->position() + Quaternion::Euler(0, 90, 0) * Vector3(0, 4, -4);
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), onTarget), 1e-3f);
    Frames(40);
    EXPECT_FALSE(manager->IsPlay(0));
}

TEST_F(CameraTrackManagerTest, ABadTrackIdIsRefusedSilentlyAndMissingBoxesWithTheError) {
    CameraTrackManager* manager = MakeManager();
    CapturingLogSink log;
    // One track is loaded, so id 1 is the first past the end.
    EXPECT_FALSE(manager->Play(camera, 1));
    EXPECT_FALSE(manager->Play(camera, -1));
    // The log must be checked before the root is cleared, since the next Play does log an error.
    EXPECT_TRUE(log.Lines().empty());
    manager->boxesRoot = nullptr;
    EXPECT_FALSE(manager->Play(camera, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't play track, missing objects"));
}

TEST_F(CameraTrackManagerTest, BadIndicesAndABoxWithoutAnimationAreLogged) {
    CameraTrackManager* manager = MakeManager(false);
    CapturingLogSink log;
    // Two units were given to Prepare, so valid indices are 0 and 1.
    manager->SetBoxesRootTarget(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unit index out of bound 5"));
    EXPECT_EQ(manager->GetBox(3), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Box index out of bound 3"));
    // Index 1 is valid here; the error comes from the missing Animation and names the box object.
    manager->StartBoxAnimation(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Box animation is empty Box1"));
}

}  // namespace
