/*
 * Arranges child rects in rows, columns, grids and wrapped rows. The horizontal input step
 * collects the children that take part, and the later steps reuse that list, so it has to run
 * first. Each group then stores its own totals per axis, padding included, and places children
 * through SetChildAlongAxis. Grid and flow groups derive their height from the rect's current
 * width, so horizontal sizes must be settled before the vertical input is computed.
 */
#include "engine/ui/LayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/maths/Mathf.h"

namespace korv::engine {

namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// A flowed child's size: its preferred size, or its own size when nothing on it has an opinion.
float FlowChildSize(const RectTransform& child, int axis) {
    const float preferred = LayoutUtility::GetPreferredSize(child, axis);
    // A preferred size of exactly 0 also falls back to the child's own size, because
    // GetPreferredSize gives 0 when there is no opinion.
    return preferred > 0 ? preferred : Get(child.sizeDelta(), axis);
}

}  // namespace

// Runs again for each derived type that registers, so Register meets this name more than once.
void LayoutGroup::RegisterBaseType() {
    ComponentTypes::Register<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::RegisterBaseType() {
    LayoutGroup::RegisterBaseType();
    ComponentTypes::Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt here and nowhere else in the pass; a child activated or removed later is
    // not noticed until the next horizontal input.
    children_.clear();
    for (Transform* t : transform()->children()) {
        auto* rect = AsRect(t);
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (const auto& c : rect->gameObject()->Components()) {
            auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
            auto* b = dynamic_cast<const Behaviour*>(c.get());
            // One enabled ignorer is enough to leave the child out. Testing enabled() suffices, as
            // inactive objects were skipped above.
            if (c->IsAlive() && ignorer && (!b || b->enabled()) && ignorer->ignoreLayout()) ignored = true;
        }
        if (!ignored) children_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchors are numbered row by row, three to a row. MiddleRight is 5: 5 % 3 = 2 gives 1.0
    // across, and 5 / 3 = 1 gives 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float availableSpace = axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height;
    // With width 200, padding 10 left and 30 right, and 100 of content, the surplus is 60;
    // centred, the content starts at 10 + 30 = 40. A negative surplus moves the start back, so
    // centred content overflows evenly on both sides.
    float surplus = availableSpace - requiredSpace;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, Get(child.sizeDelta(), axis));
}

// Children are anchored at the group's upper left corner; pos runs right and down.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    Vector2 anchor = child.anchorMin();
    // Both anchors meet at one edge on this axis, so that sizeDelta can be set to the plain size
    // below. The other axis keeps its values, which lets the two passes work without undoing each
    // other.
    Put(anchor, axis, axis == 0 ? 0.0f : 1.0f);
    Vector2 anchorMax = child.anchorMax();
    Put(anchorMax, axis, axis == 0 ? 0.0f : 1.0f);
    child.SetAnchorMin(anchor);
    child.SetAnchorMax(anchorMax);
    Vector2 sizeDelta = child.sizeDelta();
    Put(sizeDelta, axis, size);
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.anchoredPosition();
    float p = Get(child.pivot(), axis);
    // The position is that of the pivot, and y grows upwards while pos grows downwards. With pos
    // 20, size 50 and pivot 0.5, x becomes 45 and y becomes -45.
    Put(position, axis, axis == 0 ? pos + size * p : -pos - size * (1 - p));
    child.SetAnchoredPosition(position);
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled can neither shrink nor grow, so its own size serves as
    // both minimum and preferred.
    if (!controlSize) {
        min = Get(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        LayoutSizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    // Applies to uncontrolled children too: their cell grows although they do not. A flexible size
    // already above 1 is kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the direction of stacking: width in a column, height in a
    // row. Across, the largest child decides; along, the children add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off. Children of 30 and 50
    // with spacing 10 and padding 10 in total give 10 + 40 + 60 - 10 = 100.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With 180 inside the padding, a child of minimum 50 and preferred 100 gets 100, or
            // 180 if it is flexible. With only 40 inside, it still gets its minimum of 50 and
            // overflows.
            float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                // The child keeps its size and is aligned within its cell: a child of 40 in a cell
                // of 100, centred, is moved by 30.
                float offsetInCell = (requiredSpace - Get(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    // Spare space has two uses: with no flexible child the whole block is moved by the alignment,
    // otherwise the children share it by weight. A surplus of 100 over weights 1 and 3 gives them
    // 25 and 75. The totals include padding, which GetStartOffset adds itself, hence the
    // subtraction there.
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferred(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Between minimum and preferred, all children grow by the same fraction: a size of 150 between
    // totals of 100 and 200 gives 0.5, so a child of 20 to 60 gets 40. Equal totals would divide
    // by zero. Below the total minimum the fraction stays 0 and the children overflow.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still leaves
        // its whole share free.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first, as CalcAlongAxis sums over the list it rebuilds.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---- grid ----

void GridLayoutGroup::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    // At least 1, since the count is used as a divisor.
    int n = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = n;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows need 3. The 0.001 keeps a rounding
        // error in an exact quotient from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else {
        minColumns = 1;
        // Asks for a roughly square grid: 7 children give 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int n = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = n;
    } else {
        // Relies on the width set by the horizontal pass. The last column needs no gap after it,
        // so one spacing is added: width 250, cells of 80 and spacing 10 give 260 / 90, thus 2
        // columns, and 5 children need 3 rows.
        float width = rectTransform()->rect().width;
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; places come with the vertical pass, when both are known.
        for (RectTransform* child : children) {
            // Anchored at the upper left corner, so that sizeDelta is the cell size whatever the
            // group's size.
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    int n = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    auto fit = [](float space, int pad, float cell, float gap) {
        // A cell and gap that add up to nothing would divide by zero, so the count is unbounded
        // here and the clamps below bring it down to the children present. The 0.001 lets cells
        // that fit exactly count as fitting.
        return cell + gap <= 0 ? INT_MAX : std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = n;
        // Whole-number rounding up: 7 children in 3 columns give 2 full rows and 1 more.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = n;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = fit(r.width, padding.horizontal(), cellSize.x, spacing.x);
        cellCountY = fit(r.height, padding.vertical(), cellSize.y, spacing.y);
    }
    // The corner's number splits in two: an odd one fills from the right, and one of 2 or more
    // fills from the bottom.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // The actual counts cover only cells in use, so alignment works on the visible block: 2
    // children in a rect with room for 5 columns are centred as 2 columns, not 5.
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors within the used columns: with 3 of them, child 3 of a horizontal fill is at x 0,
        // y 1 and moves to x 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// ---- flow ----

void FlowLayoutGroup::RegisterBaseType() {
    LayoutGroup::RegisterBaseType();
    ComponentTypes::Register<FlowLayoutGroup>("FlowLayoutGroup")
        .Base<LayoutGroup>()
        .Field("SpacingX", &FlowLayoutGroup::SpacingX)
        .Field("SpacingY", &FlowLayoutGroup::SpacingY);
}

// The flow group registers under its own name in RegisterBaseType, so nothing is left to add here.
void FlowLayoutGroup::RegisterType() { RegisterBaseType(); }

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // The minimum puts each child on a row of its own, the preferred width puts all on one row:
    // widths 50, 80 and 30 with spacing 10 give 80 and 180, plus padding.
    float widest = 0, row = 0;
    for (size_t i = 0; i < rectChildren().size(); ++i) {
        const float w = FlowChildSize(*rectChildren()[i], 0);
        widest = std::max(widest, w);
        row += (i > 0 ? SpacingX : 0) + w;
    }
    SetLayoutInputForAxis(widest + padding.horizontal(), row + padding.horizontal(), -1, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    // Measures only: with layoutInput true, SetLayout returns the height before moving any child.
    // The axis passed has no effect then.
    const float height = SetLayout(rectTransform()->rect().width, 1, true);
    SetLayoutInputForAxis(height, height, -1, 1);
}

float FlowLayoutGroup::SetLayout(float width, int axis, bool layoutInput) {
    const auto& children = rectChildren();
    const float inner = width - padding.horizontal();
    // A run of children from first up to, but not including, end.
    struct Row {
        size_t first = 0, end = 0;
        float width = 0, height = 0;
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < children.size(); ++i) {
        const float w = FlowChildSize(*children[i], 0);
        const float h = FlowChildSize(*children[i], 1);
        // The first child of a row is taken even if it is wider than the space, so no row stays
        // empty. With 100 inside, spacing 10 and widths 60, 30 and 50, the first two fill the row
        // exactly and the third starts a new one.
        if (rows.empty() || (rows.back().end > rows.back().first && rows.back().width + SpacingX + w > inner))
            rows.push_back({i, i, 0, 0});
        Row& row = rows.back();
        row.width += (row.end > row.first ? SpacingX : 0) + w;
        row.height = std::max(row.height, h);
        row.end = i + 1;
    }
    float rowsHeight = 0;
    for (size_t r = 0; r < rows.size(); ++r) rowsHeight += (r > 0 ? SpacingY : 0) + rows[r].height;
    if (layoutInput) return rowsHeight + padding.vertical();
    // GetStartOffset adds the padding itself, so it is given the bare height of the rows.
    float y = GetStartOffset(1, rowsHeight);
    for (const Row& row : rows) {
        // Each row is aligned on its own, so a short last row is centred or pushed right by
        // itself.
        float x = GetStartOffset(0, row.width);
        for (size_t i = row.first; i < row.end; ++i) {
            RectTransform& child = *children[i];
            const float w = FlowChildSize(child, 0);
            const float h = FlowChildSize(child, 1);
            // Only the asked axis is written. A child shorter than its row is aligned within it:
            // height 20 in a row of 40, in the middle, is moved down by 10.
            if (axis == 0) SetChildAlongAxis(child, 0, x, w);
            else SetChildAlongAxis(child, 1, y + (row.height - h) * GetAlignmentOnAxis(1), h);
            x += w + SpacingX;
        }
        y += row.height + SpacingY;
    }
    return rowsHeight + padding.vertical();
}

}  // namespace korv::engine
