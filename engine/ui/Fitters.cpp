/*
 * Sizes an object's own rect, either to the minimum or preferred size of its content or to a width
 * to height ratio. ContentSizeFitter treats each axis in its own layout pass, while
 * AspectRatioFitter does all its work in the vertical pass. Both write the result through the
 * RectTransform.
 */
#include "engine/ui/Fitters.h"

namespace korv::engine {

void ContentSizeFitter::RegisterType() {
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = *rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void AspectRatioFitter::RegisterType() {
    ComponentTypes::Register<AspectRatioFitter>("AspectRatioFitter")
        .Field("aspectMode", &AspectRatioFitter::aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::SetLayoutVertical() {
    // A zero or negative ratio would divide by zero or give a negative size, so the rect is left
    // as it is.
    if (aspectRatio <= 0) return;
    RectTransform& rect = *rectTransform();
    Rect r = rect.rect();
    switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            auto* parent = AsRect(rect.parent());
            Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
            // With the anchors spread over the whole parent, the size delta is the difference from
            // the parent's size, and zero fills it.
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetAnchoredPosition({0, 0});
            Vector2 sizeDelta{0, 0};
            // For a 200 by 100 parent and ratio 1, 100 * 1 < 200 is true. FitInParent then sets x
            // to 100 - 200 = -100, a 100 by 100 rect; EnvelopeParent sets y to 200 - 100 = 100, a
            // 200 by 200 rect.
            bool fitsByWidth = parentSize.y * aspectRatio < parentSize.x;
            if (fitsByWidth ^ (aspectMode == AspectMode::FitInParent))
                sizeDelta.y = parentSize.x / aspectRatio - parentSize.y;
            else
                sizeDelta.x = parentSize.y * aspectRatio - parentSize.x;
            rect.SetSizeDelta(sizeDelta);
            return;
        }
    }
}

}  // namespace korv::engine
