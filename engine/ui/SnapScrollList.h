#pragma once
// A list of items (rect objects under its content) laid out in one row or
// column that scrolls so that one item sits at the centre of its viewport.
// Items go at the end, at the start or after another item, `spacing` apart,
// with `padding` before the first and after the last. A drag moves the list;
// when it ends the list scrolls to the item nearest the centre. A jump moves
// there at once, a scroll over `scrollDuration` seconds; onScrollEnded names
// the item the list rests on: at once for a jump, on stopping for a scroll.
// With snapping switched off the list scrolls freely within its content (the
// content covering the viewport, or centred in it when shorter) and a drag ends
// where it is let go.

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIEvent.h"

namespace korv::engine {

class RectTransform;

class SnapScrollList : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    static void RegisterType();

    Axis axis = Axis::Horizontal;
    // The parent of the items; the list places it inside the viewport.
    Ref<RectTransform> content;
    // Null: the list's own rect.
    Ref<RectTransform> viewport;
    float spacing = 0;
    float padding = 0;
    float scrollDuration = 0.25f;
    UIEvent<RectTransform*> onScrollEnded;

    const std::vector<Ref<RectTransform>>& items() const { return items_; }
    // The index of the item, or -1.
    int IndexOf(const RectTransform* item) const;
    void AddLast(RectTransform* item);
    void AddFirst(RectTransform* item);
    // After `after`; at the end when `after` is not an item of the list.
    void AddAfter(RectTransform* after, RectTransform* item);
    // Takes the item out of the list and destroys its object; false when it is not an item.
    bool Remove(RectTransform* item);
    void JumpTo(RectTransform* item);
    void ScrollTo(RectTransform* item);
    bool scrolling() const { return static_cast<bool>(target_); }
    bool dragging() const { return dragging_; }
    bool snapping() const { return snapping_; }
    void SetSnapping(bool on);
    // The item nearest the viewport's centre, or null when the list is empty.
    RectTransform* CurrentItem() const;
    // The content point (along the axis, from the content's start) at the viewport's centre.
    float position() const { return position_; }
    // The centre of an item along the axis, from the content's start.
    float CenterOf(const RectTransform* item) const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void Start() override;
    void Update() override;

private:
    float Along(Vector2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }
    float LengthOf(const RectTransform* rect) const;
    void Insert(size_t index, RectTransform* item);
    // Lays the items out and keeps `keep` (when set) at the centre.
    void Relayout(const RectTransform* keep);
    void SetPosition(float position);
    void DropDeadItems();

    std::vector<Ref<RectTransform>> items_;
    std::vector<float> centers_;
    float position_ = 0;
    float length_ = 0;
    bool snapping_ = true;
    bool dragging_ = false;
    float pointerStart_ = 0, positionStart_ = 0;
    Ref<RectTransform> target_;
    float scrollFrom_ = 0, scrollTime_ = 0;
};

}  // namespace korv::engine
