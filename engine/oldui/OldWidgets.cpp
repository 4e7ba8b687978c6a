#include "engine/oldui/OldWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace korv::engine {

void UISprite::RegisterType() {
    UIWidget::RegisterType();
    ComponentTypes::Register<UISprite>("UISprite").Base<UIWidget>().Field("spriteName", &UISprite::spriteName);
}

void UIPanel::RegisterType() {
    ComponentTypes::Register<UIPanel>("UIPanel")
        .Field("clipping", &UIPanel::clipping)
        .Field("baseClipRegion", &UIPanel::baseClipRegion)
        .Field("clipOffset", &UIPanel::clipOffset)
        .Field("alpha", &UIPanel::alpha);
}

Vector4 UIPanel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    const Vector4 r = finalClipRegion();
    const float left = r.x - r.z * 0.5f, right = r.x + r.z * 0.5f;
    const float bottom = r.y - r.w * 0.5f, top = r.y + r.w * 0.5f;
    const Transform* t = transform();
    return {t->TransformPoint({left, bottom, 0}), t->TransformPoint({left, top, 0}), t->TransformPoint({right, top, 0}),
            t->TransformPoint({right, bottom, 0})};
}

namespace {

// The move along one axis that brings lo..hi inside areaLo..areaHi, or, when
// the content is the larger, over the whole area.
float ConstrainAxis(float lo, float hi, float areaLo, float areaHi) {
    const bool fits = hi - lo <= areaHi - areaLo;
    if (fits ? lo < areaLo : lo > areaLo) return areaLo - lo;
    if (fits ? hi > areaHi : hi < areaHi) return areaHi - hi;
    return 0;
}

}  // namespace

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    const Vector4 r = finalClipRegion();
    return {ConstrainAxis(min.x, max.x, r.x - r.z * 0.5f, r.x + r.z * 0.5f),
            ConstrainAxis(min.y, max.y, r.y - r.w * 0.5f, r.y + r.w * 0.5f), 0};
}

UIPanel* UIPanel::Find(const Transform* transform) {
    return transform ? transform->gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

void SpringPanel::RegisterType() {
    ComponentTypes::Register<SpringPanel>("SpringPanel")
        .Field("target", &SpringPanel::target)
        .Field("strength", &SpringPanel::strength);
}

SpringPanel* SpringPanel::Begin(GameObject* object, Vector3 position, float strength) {
    if (!object) return nullptr;
    SpringPanel* spring = object->GetComponent<SpringPanel>();
    if (!spring) spring = object->AddComponent<SpringPanel>();
    spring->target = position;
    spring->strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    Transform* t = transform();
    const Vector3 before = t->localPosition();
    // Closes the same share of the gap in every equal stretch of time, whatever the frame rate.
    const float share = 1.0f - std::exp(-strength * Time::deltaTime());
    Vector3 after = Vector3::LerpUnclamped(before, target, share);
    const bool arrived = (after - target).sqrMagnitude() < 0.01f;
    if (arrived) after = target;
    t->SetLocalPosition(after);
    if (UIPanel* panel = GetComponent<UIPanel>()) {
        const Vector3 moved = after - before;
        panel->clipOffset = panel->clipOffset - Vector2(moved.x, moved.y);
    }
    if (arrived) {
        SetEnabled(false);
        onFinished.Invoke();
    }
}

void UIGrid::RegisterType() {
    ComponentTypes::Register<UIGrid>("UIGrid")
        .Field("arrangement", &UIGrid::arrangement)
        .Field("sorting", &UIGrid::sorting)
        .Field("maxPerLine", &UIGrid::maxPerLine)
        .Field("cellWidth", &UIGrid::cellWidth)
        .Field("cellHeight", &UIGrid::cellHeight)
        .Field("hideInactive", &UIGrid::hideInactive)
        .Field("animateSmoothly", &UIGrid::animateSmoothly)
        .Field("keepWithinPanel", &UIGrid::keepWithinPanel);
}

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* child : transform()->children())
        if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
        case Sorting::Custom:
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
        case Sorting::None: break;
    }
    return list;
}

void UIGrid::Reposition() {
    int x = 0, y = 0;
    for (Transform* child : GetChildList()) {
        const Vector3 place = arrangement == Arrangement::Horizontal
                                  ? Vector3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), child->localPosition().z)
                                  : Vector3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), child->localPosition().z);
        if (animateSmoothly && isActiveAndEnabled()) {
            Tweens::Kill(child);
            Tweens::LocalMoveTo(child, place, kSmoothDuration);
        } else {
            child->SetLocalPosition(place);
        }
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (!keepWithinPanel) return;
    UIPanel* panel = UIPanel::Find(transform());
    if (!panel) return;
    const Bounds bounds = OldToolkitMath::CalculateRelativeWidgetBounds(panel->transform(), transform());
    const Vector3 offset =
        panel->CalculateConstrainOffset({bounds.min().x, bounds.min().y}, {bounds.max().x, bounds.max().y});
    if (auto* view = panel->GetComponent<UIScrollView>()) view->MoveRelative(offset);
}

std::array<Vector3, 4> OldToolkitMath::WorldCorners(const UIWidget& widget) {
    const float w = static_cast<float>(widget.width) * 0.5f, h = static_cast<float>(widget.height) * 0.5f;
    const Transform* t = widget.transform();
    return {t->TransformPoint({-w, -h, 0}), t->TransformPoint({-w, h, 0}), t->TransformPoint({w, h, 0}),
            t->TransformPoint({w, -h, 0})};
}

Bounds OldToolkitMath::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content) {
    if (!relativeTo || !content) return {};
    bool any = false;
    Bounds bounds;
    for (UIWidget* widget : content->gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!widget->enabled()) continue;
        for (const Vector3& corner : WorldCorners(*widget)) {
            const Vector3 local = relativeTo->InverseTransformPoint(corner);
            if (!any) bounds = Bounds(local, Vector3::zero());
            else bounds.Encapsulate(local);
            any = true;
        }
    }
    return bounds;
}

}  // namespace korv::engine
