#pragma once
// Cameras: how the world is seen (perspective or orthographic), where on the
// screen or on which texture it is drawn, and the conversions between world,
// viewport (0..1 from the lower left of the camera's rect) and screen points
// (pixels from the lower left). The camera looks along its forward axis.

#include <cstdint>
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/maths/Color.h"
#include "engine/maths/Plane.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {

class FramePainter;
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    static void RegisterType();

    // The first enabled camera (on an active object) tagged "MainCamera", or null.
    static Camera* main();
    // The enabled cameras on active objects, in scene order.
    static std::vector<Camera*> allCameras();

    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60;
    // Half the vertical extent seen, in world units.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw from the lowest depth up.
    float depth = 0;
    // The layers drawn (bit per layer).
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // The part of the screen (or target) drawn to, 0..1 from the lower left.
    Rect rect{0, 0, 1, 1};
    // Drawn into this texture instead of the screen; empty (or the texture gone) for the screen.
    Ref<RenderTexture> targetTexture;

    // The viewport rect in pixels of the target (clamped to it).
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect.
    float aspect() const;
    // The target's size in pixels (the texture's, else the screen's).
    int TargetWidth() const;
    int TargetHeight() const;

    // z of a viewport or screen point is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // From the near plane through the point (perspective: away from the camera; orthographic: along forward).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // A world point in the camera's own axes (x right, y up, z forward; unscaled).
    Vector3 WorldToCameraPoint(Vector3 world) const;

    // Draws this camera once into its target (its texture, else the screen frame of the application).
    void Render();

    // Raised while the camera draws, after its world pass and before the canvases, with a painter
    // of its picture (what sits on its near plane, a video for instance, draws here).
    korv::Event<Camera&, FramePainter&>& onPostRender() { return postRender_; }

private:
    korv::Event<Camera&, FramePainter&> postRender_;
};

}  // namespace korv::engine
