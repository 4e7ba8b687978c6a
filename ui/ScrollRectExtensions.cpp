/*
 * Computes the content position that brings a child of a scroll view into view; applying it is
 * left to the caller.
 */
#include "ui/ScrollRectExtensions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace KorvaneCommon::UI {

korv::engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(korv::engine::ScrollRect* scrollRect,
                                                                                 korv::engine::RectTransform* child) {
    korv::engine::Canvas::ForceUpdateCanvases();
    if (!scrollRect || !child || !scrollRect->viewRect()) return {};
    const korv::engine::Vector3 viewport = scrollRect->viewRect()->localPosition();
    const korv::engine::Vector3 local = child->localPosition();
    // A viewport at (0, -10) and a child at (50, -200) give (-50, 210).
    return {-(viewport.x + local.x), -(viewport.y + local.y)};
}

}  // namespace KorvaneCommon::UI
