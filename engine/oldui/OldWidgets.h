#pragma once
// The older toolkit's sprites, clipping panels with their spring mover, grids
// and widget bounds. Widgets are centred on their transform and measured in
// the units of their parent (pixels under the toolkit's root).

#include <array>
#include <functional>

#include "core/Event.h"
#include "engine/maths/Shapes.h"
#include "engine/oldui/OldToolkit.h"

namespace korv::engine {

class Transform;

// A widget drawn as one sprite of an atlas; headless, the sprite is a name
// and the renderer fills the widget's rect with its colour.
class UISprite : public UIWidget {
public:
    static void RegisterType();
    std::string spriteName;
};

// Clips the widgets below it to a region of its own space, shifted by the
// clip offset that a scroll view moves opposite to the panel.
class UIPanel : public Behaviour {
public:
    enum class Clipping { None = 0, TextureMask = 1, SoftClip = 2, ConstrainButDontClip = 3 };
    static void RegisterType();

    Clipping clipping = Clipping::None;
    // Centre x, y and size x, y of the clip region, in the panel's space.
    Vector4 baseClipRegion{0, 0, 300, 200};
    Vector2 clipOffset;
    float alpha = 1;

    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // The clip region with its offset applied.
    Vector4 finalClipRegion() const;
    // The region's corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;
    // How far content spanning min..max (panel space) must move to sit inside the
    // region; content larger than the region moves so that it leaves no gap.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
    // The nearest panel on the transform or above it, or null.
    static UIPanel* Find(const Transform* transform);
};

// Springs a panel's object to a local position, moving its clip offset the
// other way so that the region stays where it was; off again once arrived.
class SpringPanel : public Behaviour {
public:
    static void RegisterType();
    Vector3 target;
    float strength = 10;
    korv::Event<> onFinished;

    // Starts (or retargets) the spring of the object, adding one when it has none.
    static SpringPanel* Begin(GameObject* object, Vector3 position, float strength);
    void Update() override;
};

// Lays its children out in cells, row by row or column by column.
class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    static void RegisterType();

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    // Cells per row (or column); 0 for one line.
    int maxPerLine = 0;
    float cellWidth = 200, cellHeight = 200;
    bool hideInactive = true;
    // Children glide to their cells instead of jumping.
    bool animateSmoothly = false;
    // After a layout the panel's scroll view is moved back over the content.
    bool keepWithinPanel = false;
    // The order of Sorting::Custom: true when the first goes before the second.
    std::function<bool(Transform*, Transform*)> onCustomSort;

    void Start() override { Reposition(); }
    void Reposition();
    // The children laid out, in layout order.
    std::vector<Transform*> GetChildList() const;

    static constexpr float kSmoothDuration = 0.15f;
};

struct OldToolkitMath {
    // The bounds of every active widget under `content` (itself included), in
    // the space of `relativeTo`; empty bounds at the origin when there is none.
    static Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content);
    // The widget's four corners in world space.
    static std::array<Vector3, 4> WorldCorners(const UIWidget& widget);
};

}  // namespace korv::engine
