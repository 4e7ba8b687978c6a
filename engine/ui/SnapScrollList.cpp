/*
 * Lays rects out in a row or column and slides their content until a chosen point lies at the
 * viewport's centre. Relayout turns the item order into centers_ and length_; layout, drags and
 * animation then all move the list through SetPosition, which alone assigns position_. ScrollTo
 * only records a target that Update animates towards, while JumpTo and a new drag drop it.
 * centers_ runs parallel to items_ by index, so a change to items_ must be followed by Relayout
 * before centres are read again.
 */
#include "engine/ui/SnapScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine {

void SnapScrollList::RegisterType() {
    // snapping_ and items_ are bound directly, bypassing SetSnapping and Insert; the centres and
    // length are not registered, so Start has to compute them.
    ComponentTypes::Register<SnapScrollList>("SnapScrollList")
        .Field("axis", &SnapScrollList::axis)
        .Field("content", &SnapScrollList::content)
        .Field("viewport", &SnapScrollList::viewport)
        .Field("spacing", &SnapScrollList::spacing)
        .Field("padding", &SnapScrollList::padding)
        .Field("scrollDuration", &SnapScrollList::scrollDuration)
        .Field("snapping", &SnapScrollList::snapping_)
        .Field("items", &SnapScrollList::items_);
}

int SnapScrollList::IndexOf(const RectTransform* item) const {
    // Without this a null argument could match an entry whose Ref is empty; Relayout(nullptr) also
    // relies on getting -1.
    if (!item) return -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

float SnapScrollList::LengthOf(const RectTransform* rect) const {
    if (!rect) return 0;
    const Rect r = rect->rect();
    // A negative size counts as 0, so it cannot pull the following items backwards.
    return std::max(0.0f, axis == Axis::Horizontal ? r.width : r.height);
}

void SnapScrollList::DropDeadItems() {
    if (std::erase_if(items_, [](const Ref<RectTransform>& item) { return !item; }) > 0) Relayout(nullptr);
}

void SnapScrollList::Insert(size_t index, RectTransform* item) {
    // An item already in the list is left where it is, not moved.
    if (!item || IndexOf(item) >= 0) return;
    DropDeadItems();
    // Taken before the insertion, while centers_ still matches items_.
    RectTransform* keep = CurrentItem();
    Transform* parent = content ? static_cast<Transform*>(content.get()) : transform();
    if (item->parent() != parent) item->SetParent(parent, false);
    // Callers work out the index before the sweep above, which may shorten items_; the clamp keeps
    // the iterator in range.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), Ref<RectTransform>(item));
    // Following the centred item keeps the view still: with items 100 long and 10 apart, adding
    // one in front moves the old first centre from 50 to 160, and position_ goes with it. The
    // first item of an empty list is centred itself.
    Relayout(keep ? keep : item);
}

void SnapScrollList::AddLast(RectTransform* item) { Insert(items_.size(), item); }
void SnapScrollList::AddFirst(RectTransform* item) { Insert(0, item); }

void SnapScrollList::AddAfter(RectTransform* after, RectTransform* item) {
    const int at = IndexOf(after);
    Insert(at < 0 ? items_.size() : static_cast<size_t>(at) + 1, item);
}

bool SnapScrollList::Remove(RectTransform* item) {
    const int at = IndexOf(item);
    if (at < 0) return false;
    // A scroll towards the removed item ends here without onScrollEnded.
    if (target_.get() == item) target_ = {};
    RectTransform* keep = CurrentItem();
    items_.erase(items_.begin() + at);
    gameObject()->world().Destroy(item->gameObject());
    DropDeadItems();
    // When the centred item goes, position_ is only clamped again: of three items 100 long and 10
    // apart, removing the middle one at 160 brings the third one's centre to 160.
    Relayout(keep == item ? nullptr : keep);
    return true;
}

void SnapScrollList::Relayout(const RectTransform* keep) {
    centers_.clear();
    // With padding 5, spacing 10 and lengths 100 and 50, the centres are 55 and 140 and length_ is
    // 170.
    float along = padding;
    for (size_t i = 0; i < items_.size(); ++i) {
        RectTransform* item = items_[i].get();
        if (i > 0) along += spacing;
        const float length = LengthOf(item);
        const float center = along + length / 2;
        centers_.push_back(center);
        along += length;
        // An empty entry still gets a centre, so that the indices of centers_ and items_ agree.
        if (!item) continue;
        // Each item hangs from the content's start edge by its centre.
        if (axis == Axis::Horizontal) {
            item->SetAnchorMin({0, 0.5f});
            item->SetAnchorMax({0, 0.5f});
            item->SetPivot({0.5f, 0.5f});
            item->SetAnchoredPosition({center, 0});
        } else {
            item->SetAnchorMin({0.5f, 1});
            item->SetAnchorMax({0.5f, 1});
            item->SetPivot({0.5f, 0.5f});
            item->SetAnchoredPosition({0, -center});
        }
    }
    along += padding;
    length_ = along;
    if (content) {
        if (axis == Axis::Horizontal) {
            content->SetAnchorMin({0, 0.5f});
            content->SetAnchorMax({0, 0.5f});
            content->SetPivot({0, 0.5f});
            // Only the size along the axis is set; the position along it is left to SetPosition
            // below.
            content->SetSizeDelta({along, content->sizeDelta().y});
            content->SetAnchoredPosition({content->anchoredPosition().x, 0});
        } else {
            content->SetAnchorMin({0.5f, 1});
            content->SetAnchorMax({0.5f, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({content->sizeDelta().x, along});
            content->SetAnchoredPosition({0, content->anchoredPosition().y});
        }
    }
    const int kept = IndexOf(keep);
    SetPosition(kept >= 0 ? centers_[static_cast<size_t>(kept)] : position_);
}

float SnapScrollList::CenterOf(const RectTransform* item) const {
    const int at = IndexOf(item);
    // Items loaded with the scene have no centres until Start. The 0 returned then, or for a
    // stranger, looks like a real position.
    return at >= 0 && static_cast<size_t>(at) < centers_.size() ? centers_[static_cast<size_t>(at)] : 0;
}

RectTransform* SnapScrollList::CurrentItem() const {
    RectTransform* best = nullptr;
    float bestDistance = 0;
    for (size_t i = 0; i < items_.size() && i < centers_.size(); ++i) {
        if (!items_[i]) continue;
        const float distance = std::fabs(centers_[i] - position_);
        // On a tie the earlier item wins: at 105, between centres 50 and 160, it is the first.
        if (!best || distance < bestDistance) {
            best = items_[i].get();
            bestDistance = distance;
        }
    }
    return best;
}

void SnapScrollList::SetSnapping(bool on) {
    if (snapping_ == on) return;
    snapping_ = on;
    // Switching snapping on only clamps to the outer centres; it does not scroll to the nearest
    // item.
    SetPosition(position_);
}

void SnapScrollList::SetPosition(float position) {
    const RectTransform* view = viewport ? viewport.get() : rectTransform();
    const Rect r = view ? view->rect() : Rect{};
    const float viewLength = axis == Axis::Horizontal ? r.width : r.height;
    // In free mode a length of 1000 in a view of 300 allows 150 to 850. The test for shorter
    // content must precede that clamp, whose lower bound would otherwise exceed its upper one,
    // which std::clamp does not allow.
    if (centers_.empty()) position = 0;
    // Snapping, the centre stays between the first and the last item's centres;
    // free, the content covers the viewport, or a shorter content sits in its middle.
    else if (snapping_) position = std::clamp(position, centers_.front(), centers_.back());
    else if (length_ <= viewLength) position = length_ / 2;
    else position = std::clamp(position, viewLength / 2, length_ - viewLength / 2);
    position_ = position;
    if (!content) return;
    // At position 450 in a view 300 long, the content moves 300 left, or 300 up when vertical.
    Vector2 at = content->anchoredPosition();
    if (axis == Axis::Horizontal) at.x = r.width / 2 - position;
    else at.y = position - r.height / 2;
    content->SetAnchoredPosition(at);
}

void SnapScrollList::JumpTo(RectTransform* item) {
    DropDeadItems();
    if (IndexOf(item) < 0) return;
    // Clearing both stops Update and later OnDrag calls from moving the list away again.
    target_ = {};
    dragging_ = false;
    SetPosition(CenterOf(item));
    onScrollEnded.Invoke(item);
}

void SnapScrollList::ScrollTo(RectTransform* item) {
    DropDeadItems();
    if (IndexOf(item) < 0) return;
    dragging_ = false;
    target_ = Ref<RectTransform>(item);
    // Starting from the current position lets a new call redirect a running scroll without a jump.
    scrollFrom_ = position_;
    scrollTime_ = 0;
}

void SnapScrollList::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || data.button != PointerEventData::InputButton::Left) return;
    DropDeadItems();
    target_ = {};
    dragging_ = true;
    // From the press: the pointer's way up to the drag threshold moves the list too.
    pointerStart_ = Along(data.pressPosition);
    // Read after the sweep, which may change position_. OnDrag measures from this fixed start, so
    // a pointer dragged past an end must come back before the list moves.
    positionStart_ = position_;
}

void SnapScrollList::OnDrag(PointerEventData& data) {
    if (!dragging_) return;
    const Transform* moved = content ? static_cast<const Transform*>(content.get()) : transform();
    const float lossy = axis == Axis::Horizontal ? moved->lossyScale().x : moved->lossyScale().y;
    // At scale 2 a pointer move of 50 shifts the content by 25; a zero scale must not be divided
    // by.
    const float scale = lossy != 0 ? lossy : 1.0f;
    const float delta = (Along(data.position) - pointerStart_) / scale;
    // The content follows the pointer: right (up) shows the items before (after) the centre.
    SetPosition(axis == Axis::Horizontal ? positionStart_ - delta : positionStart_ + delta);
}

void SnapScrollList::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    DropDeadItems();
    RectTransform* nearest = CurrentItem();
    if (!nearest) return;
    // When snapping, Update raises onScrollEnded once the scroll arrives.
    if (snapping_) ScrollTo(nearest);
    else onScrollEnded.Invoke(nearest);
}

void SnapScrollList::Start() {
    // Items given with the scene take their places.
    DropDeadItems();
    // The sweep lays out only if it removed something, so this call is needed.
    Relayout(nullptr);
}

void SnapScrollList::Update() {
    if (!target_) return;
    // Read anew on each update, so a relayout during the scroll moves the destination too.
    const float to = CenterOf(target_.get());
    scrollTime_ += Time::unscaledDeltaTime();
    const float t = scrollDuration > 0 ? std::min(1.0f, scrollTime_ / scrollDuration) : 1.0f;
    // Fast at first, then slowing: halfway through the time, 0.875 of the way is done. A duration
    // of 0 arrives on the first update.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    SetPosition(scrollFrom_ + (to - scrollFrom_) * eased);
    if (t < 1) return;
    RectTransform* ended = target_.get();
    // Cleared before the event, so that a handler may call ScrollTo and keep its new target.
    target_ = {};
    onScrollEnded.Invoke(ended);
}

}  // namespace korv::engine
