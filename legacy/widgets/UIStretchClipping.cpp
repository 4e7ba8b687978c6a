/*
 * Sizes a panel's clip region from the UI camera's pixel rectangle. Init, reached from Awake or
 * Start, finds the camera and the root and makes the first Stretch; after that either the
 * screen-resize listener or Update calls Stretch again, depending on runOnlyOnce. The listener
 * stays registered from Awake to OnDestroy, whether or not the component is enabled.
 */
#include "legacy/widgets/UIStretchClipping.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Camera.h"

namespace engine = korv::engine;

void UIStretchClipping::RegisterType() {
    using S = UIStretchClipping;
    engine::ComponentTypes::Register<S>("OldToolkit.UIStretchClipping")
        .Field("style", &S::style)
        .Field("uiCamera", &S::uiCamera)
        .Field("runOnlyOnce", &S::runOnlyOnce)
        .Field("relativeSize", &S::relativeSize)
        .Field("runOnAwake", &S::runOnAwake);
}

void UIStretchClipping::Awake() {
    _anim = GetComponent<engine::Animation>();
    _trans = transform();
    _panel = GetComponent<engine::UIPanel>();
    _rect = engine::Rect();
    engine::Ref<UIStretchClipping> self(this);
    _resizeListener = engine::UIRoot::onScreenResize().Add([self] {
        if (self) self->ScreenSizeChanged();
    });
    if (runOnAwake) Init();
}

void UIStretchClipping::OnDestroy() { engine::UIRoot::onScreenResize().Remove(_resizeListener); }

void UIStretchClipping::Init() {
    if (_started) return;
    if (!uiCamera) uiCamera = engine::UICamera::FindCameraForLayer(gameObject()->layer());
    _root = gameObject()->GetComponentInParent<engine::UIRoot>();
    Stretch();
    _started = true;
}

void UIStretchClipping::ScreenSizeChanged() {
    // A run-once component is disabled after stretching, so the resize event stands in for Update.
    if (_started && runOnlyOnce) Stretch();
}

void UIStretchClipping::Stretch() {
    if ((_anim && _anim->isPlaying()) || !uiCamera) return;
    _rect = uiCamera->pixelRect();
    float w = _rect.width, h = _rect.height;
    if (_root && _root->pixelSizeAdjustment() != 1 && h > 1) {
        // Pixels become root units: 1920 x 1080 pixels with an active height of 720 give a scale
        // of 2/3, hence 1280 x 720.
        const float scale = static_cast<float>(_root->activeHeight()) / h;
        w *= scale;
        h *= scale;
    }
    if (style == Style::Horizontal || style == Style::Both) w *= relativeSize.x;
    if (style == Style::Vertical || style == Style::Both) h *= relativeSize.y;
    if (engine::UIPanel* panel = _panel.get()) {
        const engine::Vector3 before = panel->transform()->position();
        const engine::Vector4 clip = panel->finalClipRegion();
        // The centre comes from the final region, read before the offset is cleared; an axis
        // outside the style keeps its size.
        panel->baseClipRegion = {clip.x, clip.y, style == Style::Vertical ? clip.z : w, style == Style::Horizontal ? clip.w : h};
        panel->clipOffset = {};
        panel->transform()->SetPosition(before);
    }
    // An early return above skips this and leaves the component enabled, so Update tries again.
    if (runOnlyOnce) SetEnabled(false);
}
