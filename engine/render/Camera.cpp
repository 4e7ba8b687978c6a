/*
 * Converts points between world, viewport and screen space for a camera, finds the active cameras
 * and starts a camera's drawing. World points pass through the camera's own axes and the extent
 * seen at their distance to become viewport points, then through the pixel rect to become screen
 * points; the inverse methods walk the same steps back. The pixel rect is worked out from the
 * current target on each call, so results follow a change of texture or screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace korv::engine {

void Camera::RegisterType() {
    ComponentTypes::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect);
}

// The first camera of allCameras' order on a "MainCamera" object: only tagged
// objects are asked for their cameras (every unit's HUD asks each frame).
Camera* Camera::main() {
    static const std::string kTag = "MainCamera";
    Camera* found = nullptr;
    World::Current().ForEachSceneObject([&found](GameObject& object) {
        if (!object.CompareTag(kTag)) return true;
        for (Camera* camera : object.GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) {
                // The first match ends the walk; a tagged object whose cameras are all disabled
                // lets it go on.
                found = camera;
                return false;
            }
        return true;
    });
    return found;
}

// Depth plays no part in this order, so a caller that draws by depth must sort the result.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) out.push_back(camera);
    return out;
}

int Camera::TargetWidth() const {
    return targetTexture ? targetTexture->width() : gameObject()->world().Service<ScreenState>().width;
}
int Camera::TargetHeight() const {
    return targetTexture ? targetTexture->height() : gameObject()->world().Service<ScreenState>().height;
}

// The edges are clamped, not the size: x -0.5 with width 1 on a target 800 wide leaves 0 to 0.5,
// which is 400 pixels from x 0.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

// Stored as shares of the present target, so the area scales with a later resize. Parts off the
// target are kept here and cut when pixelRect reads them.
void Camera::SetPixelRect(Rect pixels) {
    const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    rect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The position is taken off before the rotation is undone; the other order would turn the point
// about the world's origin.
Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

namespace {

// Half the extent seen at distance z: (half width, half height).
Vector2 HalfExtent(const Camera& camera, float z) {
    // Perspective extent grows with z, while orthographic ignores it. At 60 degrees and z 10, half
    // the height is 10 * tan(30°), about 5.77.
    const float halfHeight = camera.orthographic ? camera.orthographicSize
                                                 : z * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = WorldToCameraPoint(world);
    const Vector2 half = HalfExtent(*this, local.z);
    // In perspective a point level with the camera (z 0) has no extent to divide by, so it maps to
    // the centre.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

// viewport.z picks the depth. In perspective, z 0 gives the camera's position for every x and y.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtent(*this, viewport.z);
    const Vector3 local((viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// A rect without width or height gives 0 on that axis instead of dividing by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // Orthographic rays start at different near points but run parallel; perspective rays spread
    // from the camera's position, so their direction needs a near plane away from 0.
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    if (targetTexture) RenderCamera(*this, targetTexture->frame);
    else RenderCamera(*this, ScreenFrame(gameObject()->world()));
}

}  // namespace korv::engine
