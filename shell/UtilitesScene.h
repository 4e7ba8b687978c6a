#pragma once
// The scene part of the client's everyday helpers: the object tree
// (re-parenting, copies, recursive searches, layers), two timed step routines
// and the small geometry that needs no unit view. Utilites' file and table
// parts are below it (data/tables/Utilites.h).

#include <functional>
#include <string>
#include <vector>

#include "data/tables/Utilites.h"
#include "engine/World.h"
#include "engine/maths/Quaternion.h"
#include "rules/units/UnitDirection.h"

namespace korv::engine {
class Camera;
class UIScrollView;
}  // namespace korv::engine

// Where the intro video is streamed from: the base address (scheme and host)
// in front of INTRO_VIDEO_PATH.
struct IntroVideoSettings {
    static inline const std::string INTRO_VIDEO_PATH = "/res/games/korvane/video/intro.mp4";
    static std::string& baseAddress();
    static std::string Url() { return baseAddress() + INTRO_VIDEO_PATH; }
};

class UtilitesScene : public Utilites {
public:
    using GameObject = korv::engine::GameObject;
    using Transform = korv::engine::Transform;
    using Vector3 = korv::engine::Vector3;
    using Quaternion = korv::engine::Quaternion;
    using Direction = KorvaneServer::UnitDirection;

    // ---- object tree ----
    // A child of the parent at local zero, identity rotation and scale one; nothing when either is null.
    static void ParentTo(GameObject* object, Transform* parent);
    static GameObject* InstatiateAndParentGO(const GameObject* prefab, Transform* parent, bool activate);
    template <class T>
    static T* InstatiateAndParent(const T* prefab, Transform* parent, bool activate) {
        T* copy = korv::engine::World::Current().Instantiate(prefab);
        ParentTo(copy->gameObject(), parent);
        copy->gameObject()->SetActive(activate);
        return copy;
    }
    // Every direct child, collected first, destroyed at once.
    static void DestroyChildren(Transform* transform);
    static void SetLayerRecursively(GameObject* object, int layer);
    // Reads the main texture of every shared material of the object's tree (keeps them resident).
    static void PrewarmObject(GameObject* object);
    // The root when named so, else the first match depth first, pre-order; null when none.
    static Transform* FindChildRecursively(Transform* root, const std::string& name);
    // The transform's own component, else the first depth first among its descendants.
    template <class T>
    static T* GetComponentInChildren(Transform* transform) {
        return transform ? transform->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    // The components of every descendant (the transform itself left out), depth first, pre-order.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(Transform* transform) {
        std::vector<T*> out;
        CollectComponentsInChildren(transform, out);
        return out;
    }
    template <class T>
    static void CollectComponentsInChildren(Transform* transform, std::vector<T*>& out) {
        if (!transform) return;
        for (Transform* child : transform->children()) {
            for (T* component : child->gameObject()->GetComponents<T>()) out.push_back(component);
            CollectComponentsInChildren(child, out);
        }
    }
    // A copy of a without, for each element of b in order, the first element of a
    // that is the same object (identity, not equal values). Elements are handles.
    template <class T>
    static std::vector<T*> ArraysDiff(const std::vector<T*>& a, const std::vector<T*>& b) {
        std::vector<T*> out = a;
        for (T* removed : b)
            for (auto it = out.begin(); it != out.end(); ++it)
                if (*it == removed) {
                    out.erase(it);
                    break;
                }
        return out;
    }
    // Moves the older toolkit's scroll view so that the child comes to its origin;
    // nothing when the child is not inside the view.
    static void ScrollToChild(korv::engine::UIScrollView* view, const Transform* child);

    // ---- timed routines ----
    // Starts WaitWhileGlitches(callback) as a routine of the object's first behaviour
    // (one is added when it has none).
    static void RunWhenNoGlitches(GameObject* object, std::function<void()> callback);
    // Waits one frame, then while frames take over 0.05 s (at most about 1 s), then calls back.
    static korv::engine::Routine WaitWhileGlitches(std::function<void()> callback);
    // Streams the intro video on the camera's near plane; calls back two frames after the start.
    static korv::engine::Routine PlayMovieStreamed(korv::engine::Camera* camera, std::function<void()> callback);

    // ---- geometry ----
    // The rotation with the facing's yaw, pitch and roll kept; a value outside 0..3 keeps the yaw.
    static void SetDirection(Quaternion& rotation, Direction direction);
    // Clockwise index: Up 0, Right 1, Down 2, Left 3.
    static int ConvertDirectionToClockwise(Direction direction);
    // Side 1 gives 270, 2 gives 180, 3 gives 90; any other 0.
    static float ConvertDamageSideToAngle(int damageSide);
    // One correction only: above 360 minus 360, below 0 plus 360.
    static float ClampAngle(float angle);
    // The rotation the transform would have looking at the point at its own height;
    // a null transform logs and gives the identity.
    static Quaternion GetRotation(const Transform* transform, Vector3 point);
    static float NormalizeAttackAngleForAnimation(float angle);
    static float ConverAttackAngleForCamera(float angle);
    // The point of the horizontal plane at the height of the camera's parent under the
    // screen point; zero without a camera or when the ray misses the plane.
    static Vector3 ScreenPointToWorld(Vector3 screenPoint, const korv::engine::Camera* camera);
};
