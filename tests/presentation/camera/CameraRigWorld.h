#pragma once
// The camera tests' kit: the battle view world with a camera under a pivot,
// and an attack-camera rig (root, animated object with its bone) driven by a
// small controller: Idle -(Start)-> Wait ("Condition") -> Attack -> Enemy
// ("Enemy") -(FoeDead)-> Death ("Death") -> Idle, and Idle -(StartTrack)->
// Track -> Idle; every state but Idle lasts 0.25 s.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/units/ViewWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "presentation/animation/AnimatorEvents.h"
#include "presentation/camera/CameraMecanimMovement.h"
#include "presentation/camera/CameraMovement.h"

namespace camera_test {

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Transform;
using korv::engine::Vector3;

inline const char* kAttackController = R"({
  "parameters": [
    {"name": "Random", "type": "Int"}, {"name": "WeaponType", "type": "Int"}, {"name": "CameraType", "type": "Int"},
    {"name": "Start", "type": "Bool"}, {"name": "FoeDead", "type": "Bool"}, {"name": "QTE", "type": "Bool"},
    {"name": "TrackId", "type": "Int"}, {"name": "StartTrack", "type": "Bool"}, {"name": "UnitType", "type": "Int"},
    {"name": "EnemyUnitType", "type": "Int"}, {"name": "OneEnemy", "type": "Bool"}, {"name": "Xray", "type": "Bool"},
    {"name": "DamageSide", "type": "Int"}],
  "layers": [{"name": "Base Layer", "entry": "Idle", "states": [
    {"name": "Idle", "tag": "Idle", "loop": true, "transitions": [
      {"to": "Wait", "conditions": [{"parameter": "Start", "mode": "If"}]},
      {"to": "Track", "conditions": [{"parameter": "StartTrack", "mode": "If"}]}]},
    {"name": "Wait", "tag": "Condition", "length": 0.25, "transitions": [{"to": "Attack", "exitTime": 1}]},
    {"name": "Attack", "length": 0.25, "transitions": [{"to": "Enemy", "exitTime": 1}]},
    {"name": "Enemy", "tag": "Enemy", "length": 0.25, "transitions": [
      {"to": "Death", "exitTime": 1, "conditions": [{"parameter": "FoeDead", "mode": "If"}]},
      {"to": "Idle", "exitTime": 1}]},
    {"name": "Death", "tag": "Death", "length": 0.25, "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Track", "length": 0.25, "transitions": [{"to": "Idle", "exitTime": 1}]}]}]
})";

struct CameraRigWorld {
    view_test::ViewWorld w;
    std::unique_ptr<korv::engine::AnimatorController> controller = korv::engine::AnimatorController::FromJson(
        nlohmann::json::parse(kAttackController), "AttackCamera", "test controller");
    GameObject* pivot = nullptr;
    GameObject* cameraObject = nullptr;
    korv::engine::Camera* camera = nullptr;
    GameObject* rigObject = nullptr;
    Transform* root = nullptr;
    Transform* bone = nullptr;
    korv::engine::Animator* animator = nullptr;

    CameraRigWorld() {
        pivot = w.world.CreateGameObject("CameraRoot");
        cameraObject = w.world.CreateGameObject("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetParent(pivot->transform(), false);
        cameraObject->transform()->SetLocalPosition({0, 16, -8});
        camera = cameraObject->AddComponent<korv::engine::Camera>();
    }

    // The rig, made inactive so that its fields are set before it wakes.
    CameraMecanimMovement* MakeMecanim(bool withAnimator = true, bool withBone = true,
                                       AnimatorEvents* eventsTemplate = nullptr) {
        rigObject = w.world.CreateGameObject("AttackCamera");
        rigObject->SetActive(false);
        GameObject* rootObject = w.world.CreateGameObject("Root");
        rootObject->transform()->SetParent(rigObject->transform(), false);
        root = rootObject->transform();
        GameObject* animated = w.world.CreateGameObject("Animated");
        animated->transform()->SetParent(root, false);
        if (withAnimator) {
            animator = animated->AddComponent<korv::engine::Animator>();
            animator->SetController(controller.get());
        }
        GameObject* boneObject = w.world.CreateGameObject("Bone");
        boneObject->transform()->SetParent(animated->transform(), false);
        boneObject->transform()->SetLocalPosition({0, 2, -5});
        bone = boneObject->transform();
        auto* rig = rigObject->AddComponent<CameraMecanimMovement>();
        rig->root = root;
        if (withBone) rig->rootBone = bone;
        rig->animatedObject = animated;
        rig->eventsPrefab = eventsTemplate;
        rigObject->SetActive(true);
        return rig;
    }

    // The rig on the camera (zoom range 8 to 24); the camera object wakes once the fields are set.
    CameraMovement* MakeRig() {
        cameraObject->SetActive(false);
        auto* rig = cameraObject->AddComponent<CameraMovement>();
        rig->mainCamera = camera;
        rig->rootTransform = pivot->transform();
        rig->minZoom = 8;
        rig->maxZoom = 24;
        cameraObject->SetActive(true);
        return rig;
    }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int k = 0; k < n; ++k) w.Frame(dt);
    }
    // Steps until the predicate holds (at most the frames given); true when it did.
    template <class F>
    bool FramesUntil(F done, int most = 600) {
        for (int k = 0; k < most; ++k) {
            if (done()) return true;
            w.Frame();
        }
        return done();
    }
};

}  // namespace camera_test
