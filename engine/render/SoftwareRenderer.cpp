#include "engine/render/SoftwareRenderer.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/CairoPainter.h"

namespace korv::engine {

namespace {

// The picture of the screen that cameras without a target draw into.
struct ScreenFrameState : WorldService {
    explicit ScreenFrameState(World&) {}
    PixelFrame frame;
};

void Clear(Camera& camera, CairoPainter& painter) {
    const Rect area = camera.pixelRect();
    cairo_t* cr = painter.context();
    cairo_save(cr);
    SetRectPath(cr, painter.height(), area);
    cairo_clip(cr);
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        const Color c = camera.backgroundColor;
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

}  // namespace

PixelFrame& ScreenFrame() {
    PixelFrame& frame = World::Current().Service<ScreenFrameState>().frame;
    const int w = std::clamp(Screen::width(), 1, kMaxImageSide), h = std::clamp(Screen::height(), 1, kMaxImageSide);
    if (frame.width != w || frame.height != h) frame = PixelFrame(w, h);
    return frame;
}

void RenderCamera(Camera& camera, PixelFrame& target) {
    CairoPainter painter(target);
    Clear(camera, painter);
    camera.onPostRender().Invoke(camera, painter);
}

const PixelFrame& RenderFrame(World& world) {
    (void)world;
    PixelFrame& frame = ScreenFrame();
    std::fill(frame.argb.begin(), frame.argb.end(), 0xff000000u);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras)
        if (!camera->targetTexture) RenderCamera(*camera, frame);
    return frame;
}

}  // namespace korv::engine
