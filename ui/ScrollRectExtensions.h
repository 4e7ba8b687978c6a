#pragma once
// An operation of the canvas UI's scroll views.

namespace korv::engine {
class RectTransform;
class ScrollRect;
struct Vector2;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

struct ScrollRectExtensions {
    // After a canvas update: the content position that brings the child to the
    // viewport's origin, -(viewport local position + child local position).
    static korv::engine::Vector2 GetSnapToPositionToBringChildIntoView(korv::engine::ScrollRect* scrollRect,
                                                                       korv::engine::RectTransform* child);
};

}  // namespace KorvaneCommon::UI
