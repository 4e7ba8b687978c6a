/*
 * Builds the quads of sprites and textures, and lays out, clips and springs the objects that hold
 * them. Layout rests on one measurement: CalculateRelativeWidgetBounds gives a content's box in a
 * panel's own space, and CalculateConstrainOffset compares it with the clip region to say how far
 * to move. That move is then made at once, by a SpringPanel over several frames, or through the
 * panel's scroll view after a grid has placed its children. Whatever slides a panel must shift its
 * clipOffset the opposite way, or the visible window would travel with the content.
 */
#include "engine/oldui/OldWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/maths/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace korv::engine {

void UISprite::RegisterType() {
    UIWidget::RegisterType();
    ComponentTypes::Register<UISprite>("UISprite")
        .Base<UIWidget>()
        .Field("atlas", &UISprite::atlas)
        .Field("spriteName", &UISprite::spriteName)
        .Field("type", &UISprite::type)
        .Field("fillCenter", &UISprite::fillCenter);
}

// Without an atlas there is no material, so the inherited mainTexture finds none either and OnFill
// gives no quads.
Material* UISprite::material() const { return atlas ? atlas->spriteMaterial() : nullptr; }

// Atlas rects count pixels down from the texture's top, texture coordinates run up from its
// bottom. On a 100 by 100 texture, a sprite at x 10, y 20, 30 wide and 40 high gets u from 0.1 to
// 0.4 and v from 0.4 to 0.8.
SpriteUVs SpriteUVs::Of(const UISpriteData& sprite, int tw, int th) {
    SpriteUVs r;
    r.outer = Rect(static_cast<float>(sprite.x), static_cast<float>(sprite.y), static_cast<float>(sprite.width),
                   static_cast<float>(sprite.height));
    r.inner = Rect(static_cast<float>(sprite.x + sprite.borderLeft), static_cast<float>(sprite.y + sprite.borderTop),
                   static_cast<float>(sprite.width - sprite.borderLeft - sprite.borderRight),
                   static_cast<float>(sprite.height - sprite.borderTop - sprite.borderBottom));
    // A texture without a size would mean dividing by zero; the rects then stay in atlas pixels.
    if (tw <= 0 || th <= 0) return r;
    const auto convert = [tw, th](Rect p) {
        const float w = static_cast<float>(tw), h = static_cast<float>(th);
        const float xMin = p.xMin() / w, xMax = p.xMax() / w;
        // The flip swaps the edges: the largest pixel y is the lowest v, so yMin has to come from
        // yMax.
        const float yMin = 1 - p.yMax() / h, yMax = 1 - p.yMin() / h;
        return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    };
    r.outer = convert(r.outer);
    r.inner = convert(r.inner);
    return r;
}

void UISprite::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols) {
    const UISpriteData* sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    const Texture* texture = mainTexture();
    if (!sprite || !texture) return;
    const SpriteUVs uv = SpriteUVs::Of(*sprite, texture->width(), texture->height());
    const Vector2 p = pivotOffset();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Color32 c = WidgetVertexColor(finalColor(), atlas->premultipliedAlpha);
    // The rect is laid around the pivot, which is the local origin: a pivot offset of 0.25 on a
    // width of 100 gives x from -25 to 75.
    const Vector2 lo(-p.x * w, -p.y * h), hi((1 - p.x) * w, (1 - p.y) * h);
    // Every type but Sliced, and a sliced sprite without borders, is one stretched quad.
    if (type != Type::Sliced || !sprite->hasBorder()) {
        AddWidgetQuad(verts, uvs, cols, lo, hi, {uv.outer.xMin(), uv.outer.yMin()}, {uv.outer.xMax(), uv.outer.yMax()}, c);
        return;
    }
    // Scales the borders on screen only, not their texture coordinates: a 10 pixel border at a
    // pixelSize of 0.5 is drawn 5 units wide.
    const float s = atlas->pixelSize;
    // The cut lines of a three by three grid. Borders keep their size and the middle takes up the
    // rest; x pairs with u and y with v index by index, so all four arrays must keep the same low
    // to high order.
    const float x[4] = {lo.x, lo.x + sprite->borderLeft * s, hi.x - sprite->borderRight * s, hi.x};
    const float y[4] = {lo.y, lo.y + sprite->borderBottom * s, hi.y - sprite->borderTop * s, hi.y};
    const float u[4] = {uv.outer.xMin(), uv.inner.xMin(), uv.inner.xMax(), uv.outer.xMax()};
    const float v[4] = {uv.outer.yMin(), uv.inner.yMin(), uv.inner.yMax(), uv.outer.yMax()};
    // Column i and row j of the grid; only the cell (1, 1) is the centre, so a sprite with
    // fillCenter off gives eight quads instead of nine.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (fillCenter || i != 1 || j != 1)
                AddWidgetQuad(verts, uvs, cols, {x[i], y[j]}, {x[i + 1], y[j + 1]}, {u[i], v[j]}, {u[i + 1], v[j + 1]}, c);
}

void UITexture::RegisterType() {
    UIWidget::RegisterType();
    // The "mainTexture" field is bound to mTexture itself, so a value set through it does not pass
    // SetMainTexture and its change notice.
    ComponentTypes::Register<UITexture>("UITexture")
        .Base<UIWidget>()
        .Field("mainTexture", &UITexture::mTexture)
        .Field("uvRect", &UITexture::uvRect);
}

Texture* UITexture::mainTexture() const { return mTexture.get(); }

void UITexture::SetMainTexture(Texture2D* t) {
    // Setting the same texture again returns early, so listeners are not told of a change that did
    // not happen.
    if (mTexture.get() == t) return;
    mTexture = t;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    const Texture* t = mainTexture();
    if (!t) return;
    // Only the part shown by uvRect counts: a 256 pixel wide texture with a uvRect width of 0.5
    // makes the widget 128 wide. A result below the minimum is raised to it.
    width = std::max(minWidth(), Mathf::RoundToInt(static_cast<float>(t->width()) * uvRect.width));
    height = std::max(minHeight(), Mathf::RoundToInt(static_cast<float>(t->height()) * uvRect.height));
    MarkAsChanged();
}

void UITexture::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols) {
    if (!mainTexture()) return;
    const Vector2 p = pivotOffset();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    AddWidgetQuad(verts, uvs, cols, {-p.x * w, -p.y * h}, {(1 - p.x) * w, (1 - p.y) * h}, {uvRect.xMin(), uvRect.yMin()},
                  {uvRect.xMax(), uvRect.yMax()}, WidgetVertexColor(finalColor(), false));
}

void UIPanel::RegisterType() {
    ComponentTypes::Register<UIPanel>("UIPanel")
        .Field("clipping", &UIPanel::clipping)
        .Field("baseClipRegion", &UIPanel::baseClipRegion)
        .Field("clipOffset", &UIPanel::clipOffset)
        .Field("alpha", &UIPanel::alpha);
}

// x and y are the region's centre, z and w its full width and height; the offset moves the centre
// and leaves the size alone.
Vector4 UIPanel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    const Vector4 r = finalClipRegion();
    // With a region centred on 0, 200 wide, and a clipOffset of 10 in x, the edges are at -90 and
    // 110.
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
    // Content that fits must lie inside the area: -60..40 in -50..50 moves by 10. Larger content
    // must leave no gap: 20..320 over 0..200 moves by -20, and -150..150 by 50.
    const bool fits = hi - lo <= areaHi - areaLo;
    // At most one end needs correcting. Aligning one end of fitting content cannot push the other
    // out, and aligning one end of larger content cannot open a gap at the other.
    if (fits ? lo < areaLo : lo > areaLo) return areaLo - lo;
    if (fits ? hi > areaHi : hi < areaHi) return areaHi - hi;
    return 0;
}

}  // namespace

// min and max must be in the panel's local space, as the clip region is; the offset returned is in
// that space too.
Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    const Vector4 r = finalClipRegion();
    return {ConstrainAxis(min.x, max.x, r.x - r.z * 0.5f, r.x + r.z * 0.5f),
            ConstrainAxis(min.y, max.y, r.y - r.w * 0.5f, r.y + r.w * 0.5f), 0};
}

bool UIPanel::ConstrainTargetToBounds(Transform* target) const {
    if (!target) return false;
    const Bounds bounds = OldToolkitMath::CalculateRelativeWidgetBounds(transform(), target);
    const Vector3 offset = CalculateConstrainOffset({bounds.min().x, bounds.min().y}, {bounds.max().x, bounds.max().y});
    // False means the content already lies as it should and nothing was moved.
    if (offset.sqrMagnitude() <= 0) return false;
    // The offset is a direction, not a point: subtracting the transformed origin drops the panel's
    // position and keeps its rotation and scale.
    const Vector3 moved = transform()->TransformPoint(offset) - transform()->TransformPoint(Vector3::zero());
    target->SetPosition(target->position() + moved);
    return true;
}

bool UIPanel::ConstrainTargetToBounds(Transform* target, bool immediate) {
    if (immediate) return ConstrainTargetToBounds(target);
    if (!target) return false;
    const Bounds bounds = OldToolkitMath::CalculateRelativeWidgetBounds(transform(), target);
    const Vector3 offset = CalculateConstrainOffset({bounds.min().x, bounds.min().y}, {bounds.max().x, bounds.max().y});
    if (offset.sqrMagnitude() <= 0) return false;
    // Here the panel's own object slides, not the target, and the spring shifts clipOffset against
    // it. The true returned means the move has begun, not that it is done.
    SpringPanel::Begin(gameObject(), transform()->localPosition() + offset, kConstrainSpringStrength);
    return true;
}

UIPanel* UIPanel::Find(const Transform* transform) {
    return transform ? transform->gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

void SpringPanel::RegisterType() {
    ComponentTypes::Register<SpringPanel>("SpringPanel")
        .Field("target", &SpringPanel::target)
        .Field("strength", &SpringPanel::strength);
}

namespace {

// The object's spring of that kind (added when it has none), aimed at the position and on.
template <class Spring>
Spring* BeginSpring(GameObject* object, Vector3 position, float strength) {
    // An object has one spring of a kind in use: a second call re-aims the running one instead of
    // adding a rival. Listeners already on it stay.
    if (!object) return nullptr;
    Spring* spring = object->GetComponent<Spring>();
    if (!spring) spring = object->AddComponent<Spring>();
    spring->target = position;
    spring->strength = strength;
    spring->SetEnabled(true);
    return spring;
}

// One step of a spring from the position to the target: the same share of the
// gap closed in every equal stretch of time, whatever the frame rate; the
// target itself once within a tenth of a unit.
Vector3 SpringStep(Vector3 from, Vector3 to, float strength, float dt, bool& arrived) {
    // The share of the gap left is exp(-strength * dt), and such shares multiply: at strength 10,
    // one step of 0.1 s and two of 0.05 s both leave about 37 percent.
    const Vector3 after = Vector3::LerpUnclamped(from, to, 1.0f - std::exp(-strength * dt));
    // The exponential only nears its target, so without this snap the spring would never report
    // its arrival. 0.01 is the square of the tenth of a unit.
    arrived = (after - to).sqrMagnitude() < 0.01f;
    return arrived ? to : after;
}

}  // namespace

SpringPanel* SpringPanel::Begin(GameObject* object, Vector3 position, float strength) {
    return BeginSpring<SpringPanel>(object, position, strength);
}

void SpringPanel::Update() {
    Transform* t = transform();
    const Vector3 before = t->localPosition();
    bool arrived = false;
    const Vector3 after = SpringStep(before, target, strength, Time::deltaTime(), arrived);
    t->SetLocalPosition(after);
    if (UIPanel* panel = GetComponent<UIPanel>()) {
        const Vector3 moved = after - before;
        // Undoes the move for the clip region: when the panel slides 5 to the left, its offset
        // grows by 5 to the right. It uses the step actually taken, so the final snap is covered
        // too.
        panel->clipOffset = panel->clipOffset - Vector2(moved.x, moved.y);
    }
    if (arrived) {
        // Off before the event, so that a listener calling Begin on this object leaves the spring
        // running.
        SetEnabled(false);
        onFinished.Invoke();
    }
}

void SpringPosition::RegisterType() {
    ComponentTypes::Register<SpringPosition>("SpringPosition")
        .Field("target", &SpringPosition::target)
        .Field("strength", &SpringPosition::strength)
        .Field("worldSpace", &SpringPosition::worldSpace)
        .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale)
        .Field("onFinished", &SpringPosition::finishCallbacks);
}

SpringPosition* SpringPosition::Begin(GameObject* object, Vector3 position, float strength) {
    return BeginSpring<SpringPosition>(object, position, strength);
}

void SpringPosition::Update() {
    Transform* t = transform();
    // Position is read and written back in the same space, and target is taken to be in that space
    // as well.
    const Vector3 before = worldSpace ? t->position() : t->localPosition();
    bool arrived = false;
    const Vector3 after =
        SpringStep(before, target, strength, ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime(), arrived);
    if (worldSpace) t->SetPosition(after);
    else t->SetLocalPosition(after);
    if (!arrived) return;
    // Disabled first, since a listener or callback may start this spring anew.
    SetEnabled(false);
    onFinished.Invoke();
    EventDelegate::Execute(finishCallbacks);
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
    // Looks at the child's own active flag, not at its parents', so a grid under an inactive
    // parent still lists its children.
    for (Transform* child : transform()->children())
        if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
    // The sorts are stable: children that compare equal keep their order under the parent, so
    // repeated layouts do not swap them.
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
            // Larger y first, which lists the children from top to bottom.
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
        case Sorting::Custom: Sort(list); break;
        case Sorting::None: break;
    }
    return list;
}

void UIGrid::Sort(std::vector<Transform*>& list) const {
    // Without a comparison set, the order under the parent stays.
    if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
}

// x counts along a line and y counts lines; Vertical swaps their roles. With maxPerLine 3 and
// Horizontal, the fifth child has x 1 and y 1, so it goes one cell right and one down. Each child
// keeps its own z.
void UIGrid::Reposition() {
    int x = 0, y = 0;
    for (Transform* child : GetChildList()) {
        const Vector3 place = arrangement == Arrangement::Horizontal
                                  ? Vector3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), child->localPosition().z)
                                  : Vector3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), child->localPosition().z);
        if (animateSmoothly && isActiveAndEnabled()) {
            // Kill has to come before the new move, since it is aimed at the same child.
            Tweens::Kill(child);
            Tweens::LocalMoveTo(child, place, kSmoothDuration);
        } else {
            child->SetLocalPosition(place);
        }
        // A maxPerLine of 0 or less never wraps, which gives a single line.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (!keepWithinPanel) return;
    UIPanel* panel = UIPanel::Find(transform());
    if (!panel) return;
    // Measured in the panel's space, which CalculateConstrainOffset needs.
    const Bounds bounds = OldToolkitMath::CalculateRelativeWidgetBounds(panel->transform(), transform());
    const Vector3 offset =
        panel->CalculateConstrainOffset({bounds.min().x, bounds.min().y}, {bounds.max().x, bounds.max().y});
    // The correction goes through the scroll view, so it moves only along the axes the view
    // allows; a panel without one is left where it is.
    if (auto* view = panel->GetComponent<UIScrollView>()) view->MoveRelative(offset);
}

int OldToolkitMath::SpringMilliseconds(float deltaTime) {
    // Written as a negation so that NaN gives 0 as well as zero and negative times.
    if (!(deltaTime > 0)) return 0;
    // The cap at one second limits the callers' loops to 1000 steps; a time that rounds to 0 ms
    // moves nothing.
    return Mathf::RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f);
}

// Closes the same share of the remaining gap once per millisecond. At strength 10 the share is
// 0.01, so 16 ms from 0 towards 100 reach about 14.9; from strength 1000 on, the first step
// arrives.
float OldToolkitMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    const int ms = SpringMilliseconds(deltaTime);
    const float step = Mathf::Clamp01(0.001f * strength);
    for (int i = 0; i < ms; ++i) from = from + (to - from) * step;
    return from;
}

Vector3 OldToolkitMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    const int ms = SpringMilliseconds(deltaTime);
    const float step = Mathf::Clamp01(0.001f * strength);
    for (int i = 0; i < ms; ++i) from = Vector3::LerpUnclamped(from, to, step);
    return from;
}

// Sums the decaying momentum over the milliseconds by a formula instead of a loop: the integral of
// f^t from 0 to n is (f^n - 1) / ln f. Strength 9 over 16 ms gives about 14.9 times the momentum,
// and 0.865 of it is left. The logarithm needs f above 0, so strength must stay below 1000.
Vector3 OldToolkitMath::SpringDampen(Vector3& momentum, float strength, float deltaTime) {
    const float f = 1.0f - 0.001f * strength;
    const int ms = SpringMilliseconds(deltaTime);
    const float total = std::pow(f, static_cast<float>(ms));
    // Without dampening (f = 1) the quotient's limit is n.
    const Vector3 offset = momentum * (f == 1.0f ? static_cast<float>(ms) : (total - 1.0f) / std::log(f));
    // Scaled only after the offset is taken from the old value; the caller's momentum is changed
    // in place and carries into the next call.
    momentum = momentum * total;
    return offset * 0.06f;
}

// Same corner order as a widget's quads: lower left, upper left, upper right, lower right.
std::array<Vector3, 4> OldToolkitMath::WorldCorners(const UIWidget& widget) {
    const Vector2 p = widget.pivotOffset();
    const float w = static_cast<float>(widget.width), h = static_cast<float>(widget.height);
    const float x0 = -p.x * w, y0 = -p.y * h, x1 = x0 + w, y1 = y0 + h;
    const Transform* t = widget.transform();
    return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x0, y1, 0}), t->TransformPoint({x1, y1, 0}),
            t->TransformPoint({x1, y0, 0})};
}

// The box is aligned to relativeTo's axes and takes in all four corners of each widget, so rotated
// ones are covered. Content without an enabled widget gives the same default box as a null
// argument.
Bounds OldToolkitMath::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content) {
    if (!relativeTo || !content) return {};
    bool any = false;
    Bounds bounds;
    for (UIWidget* widget : content->gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!widget->enabled()) continue;
        for (const Vector3& corner : WorldCorners(*widget)) {
            const Vector3 local = relativeTo->InverseTransformPoint(corner);
            // The first corner replaces the default box; growing that box instead would pull its
            // own place into the result.
            if (!any) bounds = Bounds(local, Vector3::zero());
            else bounds.Encapsulate(local);
            any = true;
        }
    }
    return bounds;
}

}  // namespace korv::engine
