#pragma once
// A transform with a rectangle, placed relative to its parent's rectangle by
// anchors (fractions of the parent's rectangle), a pivot (a fraction of its
// own), the pivot's offset from the anchors (anchoredPosition) and the size
// beyond the anchors' span (sizeDelta). Adding one to an object replaces its
// plain transform. Rects are in the object's local units; a canvas places its
// root in screen pixels (origin bottom left, y up).

#include <array>

#include "engine/Transform.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    static void RegisterType();

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    // Keeps the rectangle's place: the anchored position moves with the pivot.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // The lower left corner's offset from the lower left anchor, and the upper right's from the upper right one.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // In local units, relative to the pivot.
    Rect rect() const;
    // Sets the size on one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at one of the parent's edges, inset from it, with that size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle in the space of the root (screen pixels under a canvas), ignoring rotation.
    Rect WorldRect() const;
    // Whether a point of the world lies in the rectangle.
    bool ContainsWorldPoint(Vector2 point) const;

    void SetLocalPosition(Vector3 v) override;
    void PlaceInParent() override { Place(); }
    RectTransform* AsRectTransform() override { return this; }
    const RectTransform* AsRectTransform() const override { return this; }

    // Places this rect and its rect descendants from their anchored data.
    void Place();

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

// The transform as a rect transform, or null.
inline RectTransform* AsRect(Transform* t) { return t ? t->AsRectTransform() : nullptr; }
inline const RectTransform* AsRect(const Transform* t) { return t ? t->AsRectTransform() : nullptr; }

}  // namespace korv::engine
