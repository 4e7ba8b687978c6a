#pragma once
// A grid that centres its children on its origin (along one axis or both),
// or starts a row at its panel's left edge when the row is wider than the
// clip region, and can scale itself up when it holds few children. It works
// on demand: once when it starts, then when a repositioning is asked for.

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/oldui/OldWidgets.h"

namespace korv::engine {
class Transform;
class UIPanel;
}  // namespace korv::engine

class UIGridCentered : public korv::engine::UIWidgetContainer {
public:
    enum class Arrangement { Centered = 0, CenteredIfFits = 1, CenteredFromCeneter = 2 };
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };
    using OnReposition = std::function<void()>;
    static void RegisterType();

    Arrangement arrangement = Arrangement::Centered;
    Direction direction = Direction::Horizontal;
    // Items per row; below 1, one unlimited row.
    int maxPerLine = 0;
    float cellWidth = 200, cellHeight = 200;
    bool animateSmoothly = false;
    bool sorted = false;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    bool useAutoScale = false;
    float minScale = 1, maxScale = 1.5f;
    // The child count from which the minimum scale applies; -1: no auto-scale.
    int maxElementsCount = -1;
    OnReposition onReposition;
    bool mReposition = false, mInitDone = false, mForceReposition = false;
    korv::engine::Ref<korv::engine::UIPanel> mPanel;

    // true asks for a repositioning (and enables the grid); false does nothing.
    void SetRepositionNow(bool value);
    virtual void Init();
    virtual void Sort(std::vector<korv::engine::Transform*>& list);
    virtual void Reposition();
    void RepositionForce();
    static bool SortByName(const korv::engine::Transform* a, const korv::engine::Transform* b);
    float CalcStartPositionX(int childCount) const;
    float CalcStartPositionY(int childCount) const;

    void Start() override;
    void Update() override;

private:
    // The clip region's centre and size, the screen's size where the clip size is 0.
    korv::engine::Vector4 FitRegion() const;
};
