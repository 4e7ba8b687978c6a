/*
 * Works on engine objects handed in by the caller and keeps no state between calls, apart from the
 * one shared intro video address. The tree helpers recurse over a transform's children. The two
 * routines are coroutines that do their work across frames and report through a callback. The
 * geometry helpers turn facings, angles and screen points into rotations, animation values and
 * world points.
 */
#include "shell/UtilitesScene.h"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "engine/maths/Plane.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"

namespace engine = korv::engine;

namespace {

// Runs routines for an object that has no behaviour of its own.
class RoutineHost : public engine::Behaviour {};

// A frame longer than this, that is below 20 frames a second, counts as slow.
constexpr float kSlowFrameSeconds = 0.05f;
constexpr float kMostGlitchWaitSeconds = 1.0f;

}  // namespace

// One address for the whole program, created on first use. Callers set it by writing through the
// returned reference; Url() reads it anew each time, so a change takes effect with the next
// playback.
std::string& IntroVideoSettings::baseAddress() {
    static std::string address;
    return address;
}

// ---- object tree ----

void UtilitesScene::ParentTo(GameObject* object, Transform* parent) {
    if (!object || !parent) return;
    Transform* transform = object->transform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(Vector3{});
    transform->SetLocalRotation(Quaternion::identity());
    transform->SetLocalScale(Vector3::one());
}

// With a null parent the copy is not moved or re-parented, yet its active state is still set.
// Activation comes last, after the copy has its final place.
UtilitesScene::GameObject* UtilitesScene::InstatiateAndParentGO(const GameObject* prefab, Transform* parent,
                                                                bool activate) {
    GameObject* copy = engine::World::Current().Instantiate(prefab);
    ParentTo(copy, parent);
    copy->SetActive(activate);
    return copy;
}

void UtilitesScene::DestroyChildren(Transform* transform) {
    if (!transform) return;
    // The list is copied because DestroyImmediate takes each child out of the tree while the loop
    // is still running.
    const std::vector<Transform*> children = transform->children();
    for (Transform* child : children) engine::DestroyImmediate(child->gameObject());
}

void UtilitesScene::SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// Reading the width is done only for its effect on the texture; the value is dropped. Empty
// material slots and materials without a main texture are passed over.
void UtilitesScene::PrewarmObject(GameObject* object) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<engine::Renderer>())
        for (engine::Material* material : renderer->sharedMaterials())
            if (material)
                if (engine::Texture* texture = material->mainTexture()) (void)texture->width();
    for (Transform* child : object->transform()->children()) PrewarmObject(child->gameObject());
}

// A deep match in an earlier branch wins over a direct child further on: with children B and X,
// where B holds another X, the one under B is returned.
UtilitesScene::Transform* UtilitesScene::FindChildRecursively(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (Transform* child : root->children())
        if (Transform* found = FindChildRecursively(child, name)) return found;
    return nullptr;
}

void UtilitesScene::ScrollToChild(engine::UIScrollView* view, const Transform* child) {
    if (!view || !child || !child->IsChildOf(view->transform())) return;
    // The move is relative, so it has to undo the view's own offset as well as the child's: a view
    // at x 10 with a child at x 30 moves by -40, from 10 to -30.
    const Vector3 v = view->transform()->localPosition();
    const Vector3 c = child->localPosition();
    const float vx = view->canMoveHorizontally() ? v.x : 0.0f;
    const float vy = view->canMoveVertically() ? v.y : 0.0f;
    view->MoveRelative(Vector3{-vx - c.x, -vy - c.y, -v.z - c.z});
}

// ---- timed routines ----

void UtilitesScene::RunWhenNoGlitches(GameObject* object, std::function<void()> callback) {
    // With a null object the callback is never called.
    if (!object) return;
    engine::Behaviour* host = object->GetComponent<engine::Behaviour>();
    if (!host) host = object->AddComponent<RoutineHost>();
    host->StartCoroutine(WaitWhileGlitches(std::move(callback)));
}

// The callback is taken by value because the coroutine goes on after its caller has returned.
// Unscaled time is measured, so slowing or speeding up the game does not change the wait.
engine::Routine UtilitesScene::WaitWhileGlitches(std::function<void()> callback) {
    // The callback therefore never runs in the frame that started the routine, and the first frame
    // time judged is the next one's.
    co_await engine::WaitForNextFrame{};
    float waited = 0;
    while (engine::Time::unscaledDeltaTime() > kSlowFrameSeconds) {
        waited += engine::Time::unscaledDeltaTime();
        // The cap keeps a steadily slow device from waiting forever. With frames of 0.3 s the sum
        // goes 0.3, 0.6, 0.9, 1.2, and the fourth slow frame ends the wait.
        if (waited > kMostGlitchWaitSeconds) break;
        co_await engine::WaitForNextFrame{};
    }
    if (callback) callback();
}

// The callback does not mark the end of the movie. Without a camera nothing is played and the
// callback runs at once, so a caller waiting for it still goes on.
engine::Routine UtilitesScene::PlayMovieStreamed(engine::Camera* camera, std::function<void()> callback) {
    if (camera) {
        auto* player = camera->GetComponent<engine::VideoPlayer>();
        // A player left on the camera by an earlier call is reused, so repeated calls do not pile
        // up components.
        if (!player) player = camera->gameObject()->AddComponent<engine::VideoPlayer>();
        player->renderMode = engine::VideoRenderMode::CameraNearPlane;
        player->targetCamera = camera;
        player->url = IntroVideoSettings::Url();
        player->EnableAudioTrack(0, true);
        player->Prepare();
        co_await engine::WaitForEndOfFrame{};
        player->Play();
        co_await engine::WaitForEndOfFrame{};
    }
    if (callback) callback();
}

// ---- geometry ----

namespace {

// Yaw of a facing in degrees; negative for a value that is no facing.
float FacingYaw(KorvaneServer::UnitDirection direction) {
    switch (direction) {
        case KorvaneServer::UnitDirection::Up: return 0;
        case KorvaneServer::UnitDirection::Right: return 90;
        case KorvaneServer::UnitDirection::Down: return 180;
        case KorvaneServer::UnitDirection::Left: return 270;
    }
    // Reached only by a value cast from outside the four facings. No real yaw is negative, so
    // SetDirection can use the sign to leave the rotation untouched.
    return -1;
}

}  // namespace

void UtilitesScene::SetDirection(Quaternion& rotation, Direction direction) {
    const float yaw = FacingYaw(direction);
    if (yaw < 0) return;
    Vector3 euler = rotation.eulerAngles();
    euler.y = yaw;
    rotation = Quaternion::Euler(euler);
}

int UtilitesScene::ConvertDirectionToClockwise(Direction direction) {
    switch (direction) {
        case Direction::Down: return 2;
        case Direction::Right: return 1;
        // Up and Left pass through with their enum numbers, so renumbering the enum would change
        // this result.
        default: return static_cast<int>(direction);
    }
}

float UtilitesScene::ConvertDamageSideToAngle(int damageSide) {
    switch (damageSide) {
        case 1: return 270;
        case 2: return 180;
        case 3: return 90;
        default: return 0;
    }
}

// 370 gives 10 and -90 gives 270; exactly 0 and exactly 360 stay as they are.
float UtilitesScene::ClampAngle(float angle) {
    if (angle > 360) return angle - 360;
    if (angle < 0) return angle + 360;
    return angle;
}

UtilitesScene::Quaternion UtilitesScene::GetRotation(const Transform* transform, Vector3 point) {
    if (!transform) {
        Log::Error(korv::ArgumentNullException("transform"));
        return Quaternion::identity();
    }
    const Vector3 from = transform->position();
    // The target is moved to the transform's own height, so the result turns it sideways without
    // tilting it up or down.
    const Vector3 flat{point.x, from.y, point.z};
    const Vector3 forward = flat - from;
    // A point straight above, below or at the transform gives no direction to look in, so the
    // current rotation is kept.
    if (forward.sqrMagnitude() == 0) return transform->rotation();
    return Quaternion::LookRotation(forward);
}

// Maps -45 to 45 degrees onto -1 to 1 and holds the ends: 22.5 gives 0.5, 90 gives 1.
float UtilitesScene::NormalizeAttackAngleForAnimation(float angle) {
    if (angle < -45) return -1;
    return std::min(angle, 45.0f) / 45.0f;
}

// Half the angle with the sign turned, the input held to -30 to 30: 10 gives -5, 50 gives -15, -40
// gives 15.
float UtilitesScene::ConverAttackAngleForCamera(float angle) {
    if (angle < -30) return 15;
    return -0.5f * std::min(angle, 30.0f);
}

UtilitesScene::Vector3 UtilitesScene::ScreenPointToWorld(Vector3 screenPoint, const engine::Camera* camera) {
    if (!camera) return Vector3{};
    const Transform* parent = camera->transform()->parent();
    // A camera without a parent is measured against the plane at height 0.
    const float height = parent ? parent->position().y : 0.0f;
    const engine::Plane ground(Vector3::up(), Vector3{0, height, 0});
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    float enter = 0;
    if (!ground.Raycast(ray, enter)) return Vector3{};
    return ray.GetPoint(enter);
}
