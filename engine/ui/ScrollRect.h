#pragma once
// A scroll view: moves its content inside its viewport (by default its own
// rect) on drags and scroll-wheel events, clamped or elastic at the edges,
// with inertia after a drag.

#include "engine/ui/Selectable.h"

namespace korv::engine {

class ScrollRect : public UIBehaviour, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static void RegisterType();

    Ref<RectTransform> content;
    // Null: the scroll rect's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    RectTransform* viewRect() const;

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetNormalizedPosition(Vector2 v);
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds2 {
        Vector2 min, max;
    };
    Bounds2 ContentBounds() const;
    Bounds2 ViewBounds() const;
    // How far the content must move (by delta first) to sit inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars();

    Vector2 velocity_, pointerStart_, contentStart_, previousPosition_;
    bool dragging_ = false;
    korv::ListenerId horizontalListener_, verticalListener_;
};

}  // namespace korv::engine
