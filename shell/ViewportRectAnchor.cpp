/*
 * Computes a camera's viewport from the rect saved in Awake and the current screen size. The first
 * Update lays it out once and disables the component; later layouts come through the resize
 * listener, held from Awake to OnDestroy.
 */
#include "shell/ViewportRectAnchor.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"

namespace engine = korv::engine;

void ViewportRectAnchor::Awake() {
    if (auto* camera = GetComponent<engine::Camera>()) {
        _initialRect = camera->rect;
        _hasCamera = true;
    }
    _resizeListener = engine::UIRoot::onScreenResize().Add([this] { UpdateViewport(); });
}

// The listener captures this, so it must not outlive the component.
void ViewportRectAnchor::OnDestroy() { engine::UIRoot::onScreenResize().Remove(_resizeListener); }

void ViewportRectAnchor::Update() {
    UpdateViewport();
    SetEnabled(false);
}

void ViewportRectAnchor::UpdateViewport() {
    auto* camera = GetComponent<engine::Camera>();
    if (!_hasCamera || !camera) return;
    const float width = static_cast<float>(engine::Screen::width());
    const float fourThirds = std::ceil(static_cast<float>(engine::Screen::height()) / 3.0f * 4.0f);
    const float extra = std::clamp((width - fourThirds) * 0.5f / width, 0.0f, 1.0f);
    // Starting from the saved rect keeps repeated resizes from adding up. At 1920x1080 the 4:3
    // width is 1440, so extra is 240 / 1920 = 0.125.
    engine::Rect rect = _initialRect;
    rect.width += extra;
    camera->rect = rect;
}
