#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace korv::engine {

namespace {

bool Positive(float v) { return std::isfinite(v) && v > 0; }

}  // namespace

void CanvasScaler::RegisterType() {
    ComponentTypes::Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return Positive(scaleFactor) ? scaleFactor : 1.0f;
    if (!Positive(screenWidth) || !Positive(screenHeight) || !Positive(referenceResolution.x) || !Positive(referenceResolution.y))
        return 1.0f;
    const float byWidth = screenWidth / referenceResolution.x, byHeight = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
    // Blended in powers of two, so that a screen twice as wide and half as high as the reference keeps a
    // scale of 1 at the weight 0.5.
    const float weighted = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match;
    return std::exp2(weighted);
}

void CanvasScaler::OnEnable() {
    // The canvas is fitted again in the next canvas phase; its tree is laid out anew.
    SetLayoutDirty();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) canvas->scaleFactor = 1;
    SetLayoutDirty();
}

}  // namespace korv::engine
