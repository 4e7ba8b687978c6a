/*
 * Arranges docked objects inside a rectangle centred on the panel's origin, with y pointing up.
 * SimpleReposition measures the rectangle and goes through the objects in list order, placing each
 * one, then sizing it, against the bounds left by earlier objects marked take. List order
 * therefore decides who gets the outer edge, and a Fill object should follow those it must leave
 * room for. Bounds and Bound hold the rules for which earlier object limits which side.
 */
#include "legacy/widgets/UIDockPanel.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "shell/ApplicationWrapper.h"

namespace engine = korv::engine;
using engine::Vector2;
using engine::Vector3;

namespace {

// A dock's cell of the 3 x 3 grid (row from the top, column from the left); the middle one for Fill and unknown docks.
struct DockCell {
    int row, column;
};

DockCell CellOf(AligmentDock dock) {
    switch (dock) {
        case AligmentDock::TopLeft: return {0, 0};
        case AligmentDock::Top: return {0, 1};
        case AligmentDock::TopRight: return {0, 2};
        case AligmentDock::Left: return {1, 0};
        case AligmentDock::Right: return {1, 2};
        case AligmentDock::BottomLeft: return {2, 0};
        case AligmentDock::Bottom: return {2, 1};
        case AligmentDock::BottomRight: return {2, 2};
        default: return {1, 1};
    }
}

// A range test, so it rests on the order of the values in AligmentDock; a dock declared outside
// Top to TopRight never bounds another object.
bool IsCorneredDock(AligmentDock dock) { return dock >= AligmentDock::Top && dock <= AligmentDock::TopRight; }

enum class Side { Left, Right, Top, Bottom };

// Whether a taken object bounds an object of the cell on that side: it lies in
// a column (row) beyond the cell on that side, or in the cell's own when the
// cell is on that edge; in the cell's row (column) it counts plainly, in
// another only when it stretches across (vertically for a left or right
// bound, horizontally for a top or bottom one).
bool Bounds(const UIDockPanelObject& member, DockCell of, Side side) {
    if (!IsCorneredDock(member.dock)) return false;
    const DockCell m = CellOf(member.dock);
    const bool across = side == Side::Left || side == Side::Right;
    const int mine = across ? of.column : of.row, theirs = across ? m.column : m.row;
    // For the left side of a Top object, a TopLeft one counts plainly, while a Left or BottomLeft
    // one counts only when stretched vertically. The edge case lets a second Left object stack
    // against the first.
    const bool beyond = side == Side::Left || side == Side::Top ? theirs < mine || (theirs == mine && mine == 0)
                                                                 : theirs > mine || (theirs == mine && mine == 2);
    if (!beyond) return false;
    const bool sameLine = across ? m.row == of.row : m.column == of.column;
    return sameLine || member.stretch == (across ? StretchDock::Vertical : StretchDock::Horizontal);
}

// The bound on one side of a cell over the taken objects: the greatest xMax
// (left), least xMin (right), least yMin (top) or greatest yMax (bottom).
float Bound(const std::vector<UIDockPanelObject*>& taken, DockCell of, Side side, float fallback) {
    bool any = false;
    float bound = fallback;
    for (const UIDockPanelObject* member : taken) {
        if (!Bounds(*member, of, side)) continue;
        const float v = side == Side::Left ? member->xMax() : side == Side::Right ? member->xMin()
                        : side == Side::Top ? member->yMin() : member->yMax();
        const bool better = side == Side::Left || side == Side::Bottom ? v > bound : v < bound;
        // The first object that counts replaces the fallback even when it lies further out; the
        // fallback holds only when none counts.
        if (!any || better) bound = v;
        any = true;
    }
    return bound;
}

}  // namespace

void UIDockPanelObject::RegisterType() {
    using O = UIDockPanelObject;
    engine::ComponentTypes::Register<O>("OldToolkit.UIDockPanelObject")
        .Field("size", &O::size)
        .Field("minSize", &O::minSize)
        .Field("offset", &O::offset)
        .Field("dock", &O::dock)
        .Field("stretch", &O::stretch)
        .Field("CorrectUIPanel", &O::CorrectUIPanel)
        .Field("panel", &O::panel)
        .Field("CorrectBoxCollider", &O::CorrectBoxCollider)
        .Field("boxCollider", &O::boxCollider)
        .Field("take", &O::take)
        .Field("useLocalScale", &O::useLocalScale);
}

// References set in the template are kept; only empty ones are looked up on the own object.
void UIDockPanelObject::Awake() {
    if (!panel) panel = GetComponent<engine::UIPanel>();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

// size is kept unscaled, so edges and placement multiply by this factor, and SimpleSetSize divides
// by it.
Vector2 UIDockPanelObject::Scale() const {
    if (!useLocalScale) return {1, 1};
    const Vector3 s = transform()->localScale();
    return {s.x, s.y};
}

// The position is the object's centre: at x = 100 with size 60 and scale 1 the edges are 70 and
// 130.
float UIDockPanelObject::xMin() const { return transform()->localPosition().x - size.x * 0.5f * Scale().x; }
float UIDockPanelObject::xMax() const { return transform()->localPosition().x + size.x * 0.5f * Scale().x; }
float UIDockPanelObject::yMin() const { return transform()->localPosition().y - size.y * 0.5f * Scale().y; }
float UIDockPanelObject::yMax() const { return transform()->localPosition().y + size.y * 0.5f * Scale().y; }

void UIDockPanelObject::SetPosition(Vector3 position) { transform()->SetLocalPosition(position); }

void UIDockPanelObject::SetSize(Vector2 value) {
    size = value;
    if (CorrectUIPanel && panel) {
        // Clip region and collider are 2 units smaller than the object, which leaves one unit free
        // on each side.
        panel->baseClipRegion = {0, 0, size.x - 2, size.y - 2};
        panel->clipOffset = {0, 0};
    }
    if (CorrectBoxCollider && boxCollider) boxCollider->size = {size.x - 2, size.y - 2, 0};
}

void UIDockPanel::RegisterType() {
    engine::ComponentTypes::Register<UIDockPanel>("OldToolkit.UIDockPanel")
        .Field("objects", &UIDockPanel::objects)
        .Field("uiCamera", &UIDockPanel::uiCamera);
}

// Object with its own UIDockPanelObject takes that size, so for nested panels the outer one must
// be laid out first. Otherwise the camera's pixel rectangle is used.
void UIDockPanel::UpdateBaseSize() {
    if (const auto* own = GetComponent<UIDockPanelObject>()) {
        baseSize = own->size;
        return;
    }
    mRoot = gameObject()->GetComponentInParent<engine::UIRoot>();
    if (!uiCamera) uiCamera = engine::UICamera::FindCameraForLayer(gameObject()->layer());
    if (uiCamera) mRect = uiCamera->pixelRect();
    float w = mRect.width, h = mRect.height;
    if (mRoot && h > 1 && mRoot->pixelSizeAdjustment() != 1) {
        // Converts pixels to interface units: 1920 x 1080 pixels with an active height of 720 give
        // a factor of 2/3, so 1280 x 720. The test on h keeps an empty rectangle out of the
        // division.
        const float f = static_cast<float>(mRoot->activeHeight()) / h;
        w *= f;
        h *= f;
    }
    baseSize = {w, h};
}

// The four edges are asked for the middle cell of their side, so a corner object moves them only
// when it stretches along that side. With a height of 800 the top starts at 400, and a taken Top
// object 100 high lowers it to 300.
float UIDockPanel::TopEdge() const {
    return Bound(objectsTakes, CellOf(AligmentDock::Top), Side::Top, baseSize.y / 2);
}
float UIDockPanel::BottomEdge() const {
    return Bound(objectsTakes, CellOf(AligmentDock::Bottom), Side::Bottom, -baseSize.y / 2);
}
float UIDockPanel::LeftEdge() const {
    return Bound(objectsTakes, CellOf(AligmentDock::Left), Side::Left, -baseSize.x / 2);
}
float UIDockPanel::RightEdge() const {
    return Bound(objectsTakes, CellOf(AligmentDock::Right), Side::Right, baseSize.x / 2);
}

void UIDockPanel::SimpleReposition() {
    UpdateBaseSize();
    objectsTakes.clear();
    for (const auto& entry : objects) {
        UIDockPanelObject* obj = entry.get();
        if (!obj) continue;
        if (obj->dock == AligmentDock::Fill) {
            // Fill takes what is left, so it must not narrow the space of later objects, and a
            // stretch would lead SimpleSetSize away from its fill branch.
            obj->take = false;
            obj->stretch = StretchDock::None;
        }
        // Position comes first because SimpleSetSize reads the object's edges from it on the axis
        // that does not stretch.
        SimpleSetPosition(obj);
        SimpleSetSize(obj);
        // Added only once placed and sized, so an object never bounds itself.
        if (obj->take) objectsTakes.push_back(obj);
    }
}

// Puts the object's outer edge on the current bound by moving its centre inwards by half its
// scaled size. Corners use the bounds of both adjoining sides, and an unstretched object already
// in the same corner does not push them. Fill stays at the centre until it is sized.
void UIDockPanel::SimpleSetPosition(UIDockPanelObject* obj) {
    if (!obj) return;
    const Vector2 s = obj->Scale();
    const float hx = obj->size.x * s.x / 2, hy = obj->size.y * s.y / 2;
    float x = 0, y = 0;
    switch (obj->dock) {
        case AligmentDock::Top: y = TopEdge() - hy; break;
        case AligmentDock::TopLeft: x = LeftEdge() + hx, y = TopEdge() - hy; break;
        case AligmentDock::Left: x = LeftEdge() + hx; break;
        case AligmentDock::BottomLeft: x = LeftEdge() + hx, y = BottomEdge() + hy; break;
        case AligmentDock::Bottom: y = BottomEdge() + hy; break;
        case AligmentDock::BottomRight: x = RightEdge() - hx, y = BottomEdge() + hy; break;
        case AligmentDock::Right: x = RightEdge() - hx; break;
        case AligmentDock::TopRight: x = RightEdge() - hx, y = TopEdge() - hy; break;
        default: break;
    }
    // This shift and the object's own offset last only on an axis that is not stretched;
    // SimpleSetSize recomputes the others, and both axes for Fill, from the bounds.
    const float pixelOffset = static_cast<float>(ApplicationWrapper::GetDockPixelOffsetX(static_cast<int>(obj->dock)));
    obj->SetPosition({x + obj->offset.x + pixelOffset, y + obj->offset.y, 0});
}

void UIDockPanel::SimpleSetSize(UIDockPanelObject* obj) {
    if (!obj) return;
    // Starting again from minSize keeps a stretch from an earlier pass out of the edges read
    // below.
    obj->size = obj->minSize;
    const DockCell cell = CellOf(obj->dock);
    const float W = baseSize.x, H = baseSize.y;
    float l = 0, r = 0, t = 0, b = 0;
    const bool fill = obj->dock == AligmentDock::Fill;
    switch (obj->stretch) {
        case StretchDock::None:
            if (fill) {
                l = LeftEdge(), r = RightEdge(), t = TopEdge(), b = BottomEdge();
            } else {
                l = obj->xMin(), r = obj->xMax(), t = obj->yMax(), b = obj->yMin();
            }
            break;
        case StretchDock::Horizontal:
            // SimpleReposition sets Fill to no stretch beforehand, so only a direct call gets here
            // with one, and its bounds then stay zero.
            if (fill) break;
            t = obj->yMax(), b = obj->yMin();
            // With a width of 800, a vertically stretched left object ending at -300 and nothing
            // on the right, a Top object runs from -300 to 400: 700 wide, centred at 50.
            l = Bound(objectsTakes, cell, Side::Left, -W / 2);
            r = Bound(objectsTakes, cell, Side::Right, W / 2);
            break;
        case StretchDock::Vertical:
            if (fill) break;
            l = obj->xMin(), r = obj->xMax();
            t = Bound(objectsTakes, cell, Side::Top, H / 2);
            b = Bound(objectsTakes, cell, Side::Bottom, -H / 2);
            break;
        default: break;
    }
    const Vector2 s = obj->Scale();
    // The bounds are in scaled units, so 700 at scale 2 is stored as 350; with useLocalScale
    // neither scale may be zero.
    obj->SetSize({(r - l) / s.x, (t - b) / s.y});
    obj->SetPosition({r - (r - l) / 2, t - (t - b) / 2, 0});
}
