/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * Those five values are what is kept; rect() works the size out from the parent's rect on each
 * call, so it climbs the chain of rect parents. Place turns the values into the local position and
 * goes on to the rect children, whose anchors depend on this size. Setters that can alter the size
 * or anchors end in Changed, which also marks the tree for layout, while plain moves do not.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/LayoutSystem.h"

namespace korv::engine {

namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// A field whose load or copy re-places the rect.
template <class M>
FieldInfo PlacingField(const std::string& name, M RectTransform::*member) {
    // The original load and copy are captured by value, since the wrappers replace them in f. The
    // wrappers call Place and not Changed, so they mark no layout themselves.
    FieldInfo f = MakeField<RectTransform>(name, member);
    auto load = f.load;
    auto copy = f.copy;
    f.load = [load](Object& o, const nlohmann::json& j, const FieldContext& c) {
        load(o, j, c);
        static_cast<RectTransform&>(o).Place();
    };
    f.copy = [copy](const Object& from, Object& to, const FieldContext& c) {
        copy(from, to, c);
        static_cast<RectTransform&>(to).Place();
    };
    return f;
}

}  // namespace

void RectTransform::RegisterType() {
    ComponentType& type = TypeOf<RectTransform>();
    // A type that already has a name is registered, so a repeated call leaves its fields alone.
    if (!type.name.empty()) return;
    ComponentTypes::Register<RectTransform>("RectTransform").Base<Transform>();
    type.fields = {PlacingField("anchorMin", &RectTransform::anchorMin_), PlacingField("anchorMax", &RectTransform::anchorMax_),
                   PlacingField("pivot", &RectTransform::pivot_),
                   PlacingField("anchoredPosition", &RectTransform::anchoredPosition_),
                   PlacingField("sizeDelta", &RectTransform::sizeDelta_)};
}

Rect RectTransform::ParentRect() const {
    // Without a rect parent the empty rect makes anchors count for nothing: the size is sizeDelta
    // alone.
    if (auto* p = AsRect(parent())) return p->rect();
    return {};
}

// The point between the two anchors that the pivot's fraction picks, in the parent's local units.
// In a parent 200 wide with its pivot at 0.5, x runs from -100 to 100; anchors 0.25 and 0.75 lie
// at -50 and 50, and a pivot of 0.5 gives 0.
Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    Vector2 lo{parentRect.x + anchorMin_.x * parentRect.width, parentRect.y + anchorMin_.y * parentRect.height};
    Vector2 hi{parentRect.x + anchorMax_.x * parentRect.width, parentRect.y + anchorMax_.y * parentRect.height};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
    Rect parentRect = ParentRect();
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give a width of 180, and a
    // pivot of 0.5 puts the left edge at -90. Nothing clamps the size, so a large negative
    // sizeDelta makes it negative.
    Vector2 size{(anchorMax_.x - anchorMin_.x) * parentRect.width + sizeDelta_.x,
                 (anchorMax_.y - anchorMin_.y) * parentRect.height + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Place() {
    Vector2 at = AnchorReference() + anchoredPosition_;
    StoreLocalPosition({at.x, at.y, localPosition().z});
    // Plain children keep their local position, as they have no anchors to follow.
    for (Transform* child : children())
        if (auto* r = AsRect(child)) r->Place();
}

void RectTransform::Changed() {
    Place();
    if (gameObject()) gameObject()->world().Service<LayoutSystem>().MarkDirty(*this);
}

void RectTransform::SetLocalPosition(Vector3 v) {
    Vector2 reference = AnchorReference();
    // The inverse of Place: without it the next Place would put the rect back at its old anchored
    // position.
    anchoredPosition_ = {v.x - reference.x, v.y - reference.y};
    StoreLocalPosition(v);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Rect r = rect();
    anchoredPosition_ = anchoredPosition_ + Vector2{(v.x - pivot_.x) * r.width, (v.y - pivot_.y) * r.height};
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v.x == anchoredPosition_.x && v.y == anchoredPosition_.y) return;
    anchoredPosition_ = v;
    // A move changes no size, so the layout is not marked.
    Place();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower left corner and leaves offsetMax as it was. With anchored position 10, size
// delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size delta
// 80 and position 20, so the maximum is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Changed();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Rect parentRect = ParentRect();
    float parentSize = a == 0 ? parentRect.width : parentRect.height;
    Vector2 delta = sizeDelta_;
    // Takes off the part the anchors already span: for size 150 in a parent of 400 with anchors 0
    // and 0.5, the delta is 150 - 200 = -50. The anchored position stays, so the rect grows or
    // shrinks about its pivot.
    Put(delta, a, size - parentSize * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Put(anchorMin_, axis, anchor);
    Put(anchorMax_, axis, anchor);
    Put(sizeDelta_, axis, size);
    float p = Get(pivot_, axis);
    // Both anchors sit on the edge, so this is the pivot's distance from it, negative from the top
    // or right. Inset 10, size 50 and pivot 0.5 give 35 from the left and -35 from the right.
    Put(anchoredPosition_, axis, fromEnd ? -inset - size * (1 - p) : inset + size * p);
    Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // Rotation or a negative scale can make any corner the outermost, so all four are compared. A
    // 100 by 100 rect turned by 45 degrees gives a box about 141 wide.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // Testing in local space takes rotation and scale into account. The point gets this rect's own
    // depth, and points on the edges count as inside.
    Vector3 local = InverseTransformPoint({point.x, point.y, position().z});
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace korv::engine
