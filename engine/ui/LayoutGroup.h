#pragma once
// Layout groups place their active children (those not ignoring layout) in
// rows, columns or grids, and report the space they need as a layout element.

#include <vector>

#include "engine/ui/Layout.h"

namespace korv::engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetPadding(RectOffset v) { padding = v, SetLayoutDirty(); }
    void SetChildAlignment(TextAnchor v) { childAlignment = v, SetLayoutDirty(); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

protected:
    static void RegisterBaseType();
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }

private:
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = true, childControlHeight = true;

protected:
    static void RegisterBaseType();
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void RegisterType();
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void RegisterType();
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void RegisterType();

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

// Places its children at their preferred sizes in rows, left to right, starting
// a new row where the next child would pass the right padding; each row is
// aligned by childAlignment, and so is the block of rows. Its height follows the
// rows. A child without a preferred size keeps its own. Switched off
// (disabled), it leaves its children where they are.
class FlowLayoutGroup : public LayoutGroup {
public:
    static void RegisterType();

    float SpacingX = 0;
    float SpacingY = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetLayout(rectTransform()->rect().width, 0, false); }
    void SetLayoutVertical() override { SetLayout(rectTransform()->rect().width, 1, false); }

protected:
    static void RegisterBaseType();
    // Lays the rows out for that width: only measures when layoutInput is set,
    // else places the children along the axis. Returns the rows' height with
    // the padding.
    virtual float SetLayout(float width, int axis, bool layoutInput);
};

}  // namespace korv::engine
