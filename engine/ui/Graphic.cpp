/*
 * Holds what canvas graphics have in common and the rules that parent groups and masks lay on
 * them. A graphic's material is either shared or its own, and saving, loading and copying keep
 * that difference. Image works out the polygon its fill covers. CanvasGroup's static queries and
 * InsideMasks walk up the transform tree on every call and cache nothing, so a change to a parent
 * counts at once.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/maths/Mathf.h"
#include "engine/render/Material.h"

namespace korv::engine {

// Defined here, where Material is a complete type, because destroying the owned material needs its
// full definition.
Graphic::Graphic() = default;
Graphic::~Graphic() = default;

Material* Graphic::material() const { return material_.get(); }

// Drops the graphic's own material, if it had one; from here on it only refers to a material that
// something else keeps.
void Graphic::SetMaterial(Material* material) {
    own_.reset();
    material_ = material;
}

// Takes ownership and also points material_ at the new object, so material() works alike for own
// and shared ones. The returned pointer is valid until the material is next replaced or the
// graphic goes.
Material* Graphic::SetOwnMaterial(std::unique_ptr<Material> material) {
    own_ = std::move(material);
    material_ = own_.get();
    return own_.get();
}

namespace {

// A resource path names a shared material asset; an object is the graphic's own material.
void AddMaterialField() {
    FieldInfo f;
    f.name = "material";
    f.dump = [](const Object& o) {
        const auto& graphic = static_cast<const Graphic&>(o);
        const Material* m = graphic.material();
        if (!m) return nlohmann::json();
        // An own material is written out in full. A shared one is written as its path, or as null
        // when there is no current world or the path is unknown.
        if (graphic.OwnsMaterial()) return m->ToJson();
        World* world = World::CurrentOrNull();
        const std::string path = world ? world->resources().PathOf(m) : std::string();
        return path.empty() ? nlohmann::json() : nlohmann::json(path);
    };
    f.load = [](Object& o, const nlohmann::json& j, const FieldContext&) {
        auto& graphic = static_cast<Graphic&>(o);
        if (j.is_null()) {
            graphic.SetMaterial(nullptr);
        } else if (j.is_string()) {
            Material* shared = Resources::Load<Material>(j.get<std::string>());
            if (!shared) throw FieldError("no material asset '" + j.get<std::string>() + "'");
            graphic.SetMaterial(shared);
        } else if (j.is_object()) {
            graphic.SetOwnMaterial(Material::FromJson(j, "material"));
        } else {
            ThrowFieldType("a material asset's path or a material", j);
        }
    };
    f.copy = [](const Object& from, Object& to, const FieldContext&) {
        const auto& source = static_cast<const Graphic&>(from);
        auto& target = static_cast<Graphic&>(to);
        // The copy gets a material of its own, so changing it does not alter the source. A shared
        // material stays shared.
        if (source.OwnsMaterial() && source.material())
            target.SetOwnMaterial(std::make_unique<Material>(*source.material()));
        else
            target.SetMaterial(source.material());
    };
    TypeOf<Graphic>().fields.push_back(std::move(f));
}

}  // namespace

void Graphic::RegisterBaseType() {
    // Each graphic type calls this when it registers; without the check the material field would
    // be added again each time.
    if (!TypeOf<Graphic>().name.empty()) return;
    ComponentTypes::Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    AddMaterialField();
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::AlphaOf(*gameObject()); }

void Image::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetFillAmount(float v) { fillAmount = Mathf::Clamp01(v); }

namespace {

// Where the ray from the rect's centre at an angle (degrees, 0 = right, counter-clockwise) leaves the rect.
Vector2 EdgePoint(const Rect& r, float degrees) {
    // Finds how far the ray may go before it meets a vertical or a horizontal edge and takes the
    // nearer. For a 200 by 100 rect at 45 degrees, tx is about 141 and ty about 71, so the point
    // lies 50 right of and 50 above the centre, on the top edge. A ray along one axis never meets
    // the edges parallel to it, hence the infinity.
    Vector2 c = r.center();
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    float tx = std::fabs(dx) > 1e-6f ? (r.width / 2) / std::fabs(dx) : Mathf::Infinity;
    float ty = std::fabs(dy) > 1e-6f ? (r.height / 2) / std::fabs(dy) : Mathf::Infinity;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

// The filled part of the rect as corners in counter-clockwise order: the whole rect when nothing
// is cut off, an empty list when nothing is filled.
std::vector<Vector2> Image::FilledPolygon() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    std::vector<Vector2> whole{{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    if (type != Type::Filled || fillAmount >= 1) return whole;
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return {};
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // A 200 wide rect filled to 0.25 gives a strip 50 wide, at the right edge for origin 1 and
        // at the left for any other value.
        float size = (horizontal ? r.width : r.height) * f;
        // Origin 0 fills from the left (bottom), 1 from the right (top).
        Rect part = horizontal ? (fillOrigin == 1 ? Rect{r.xMax() - size, r.y, size, r.height} : Rect{r.x, r.y, size, r.height})
                               : (fillOrigin == 1 ? Rect{r.x, r.yMax() - size, r.width, size} : Rect{r.x, r.y, r.width, size});
        return {{part.xMin(), part.yMin()}, {part.xMax(), part.yMin()}, {part.xMax(), part.yMax()}, {part.xMin(), part.yMax()}};
    }
    // Radial: the other methods sweep like the full circle here (only 360 is drawn by the client).
    static const float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill sweeps negative. On a square with origin
    // 2 and 0.25 clockwise, it runs from 90 down to 0 and passes the upper right corner at 45.
    float sweep = 360.0f * f * (fillClockwise ? -1.0f : 1.0f);
    std::vector<Vector2> points{r.center(), EdgePoint(r, start)};
    // The corners passed on the way (upper right, upper left, lower left, lower right), by their angle.
    float diagonal = std::atan2(r.height, r.width) * Mathf::Rad2Deg;
    const std::pair<float, Vector2> corners[] = {{diagonal, {r.xMax(), r.yMax()}},
                                                 {180 - diagonal, {r.xMin(), r.yMax()}},
                                                 {180 + diagonal, {r.xMin(), r.yMin()}},
                                                 {360 - diagonal, {r.xMax(), r.yMin()}}};
    std::vector<std::pair<float, Vector2>> passed;
    // The sweep can run below 0 or past 360 degrees, from -450 to 540 at the extremes, so each
    // corner is tried at several full turns.
    for (const auto& [corner, point] : corners)
        for (float k = -720; k <= 720; k += 360) {
            float a = corner + k;
            // The bounds are strict because EdgePoint already supplies the points at the start and
            // the end.
            bool inside = sweep < 0 ? (a < start && a > start + sweep) : (a > start && a < start + sweep);
            if (inside) passed.emplace_back(a, point);
        }
    // Puts the corners in the order the sweep meets them; a clockwise sweep meets the largest
    // angle first.
    std::sort(passed.begin(), passed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    if (sweep < 0) std::reverse(passed.begin(), passed.end());
    for (const auto& entry : passed) points.push_back(entry.second);
    points.push_back(EdgePoint(r, start + sweep));
    // Counter-clockwise order for a clockwise sweep is the reverse.
    if (sweep < 0) std::reverse(points.begin() + 1, points.end());
    return points;
}

void RawImage::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvPosition", &RawImage::uvPosition)
        .Field("uvSize", &RawImage::uvSize);
}

void CanvasGroup::RegisterType() {
    ComponentTypes::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// Visits the enabled groups from the object up, until one ignores its parents or visit returns false.
template <class F>
void ForGroups(const GameObject& object, F&& visit) {
    // ignoreParentGroups takes effect only after all groups on the same object have been visited,
    // so their order on the object does not change which ones count.
    for (Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    // The comma expression multiplies and then returns true, so the walk goes on: two nested
    // groups of alpha 0.5 give 0.25.
    ForGroups(object, [&](const CanvasGroup& g) { return alpha *= g.alpha, true; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assigned value is also the result of visit, so the first group that forbids interaction
    // ends the walk. With no group at all, interaction is allowed. BlocksRaycasts works the same
    // way.
    ForGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

void Mask::RegisterType() { ComponentTypes::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic); }

void RectMask2D::RegisterType() { ComponentTypes::Register<RectMask2D>("RectMask2D"); }

bool InsideMasks(const GameObject& object, Vector2 point) {
    // Starts at the parent, so a mask does not clip the graphic on its own object. The point must
    // lie inside every enabled mask further up.
    for (Transform* t = object.transform()->parent(); t; t = t->parent()) {
        auto* rect = AsRect(t);
        if (!rect) continue;
        GameObject& o = *t->gameObject();
        Mask* mask = o.GetComponent<Mask>();
        RectMask2D* rectMask = o.GetComponent<RectMask2D>();
        // Either kind of mask tests against its object's rect, and a disabled one does not clip.
        bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (clips && !rect->ContainsWorldPoint(point)) return false;
    }
    return true;
}

}  // namespace korv::engine
