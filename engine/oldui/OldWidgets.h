#pragma once
// The older toolkit's sprites and textures, clipping panels with their spring
// mover, the spring mover of any object, grids, the widget-container base and
// widget bounds. Widgets are placed by their pivot and measured in the units
// of their parent (pixels under a pixel-perfect root).

#include <array>
#include <functional>
#include <vector>

#include "core/Event.h"
#include "engine/maths/Shapes.h"
#include "engine/oldui/EventDelegate.h"
#include "engine/oldui/OldAtlas.h"
#include "engine/oldui/OldToolkit.h"

namespace korv::engine {

class Transform;

// A widget drawn as one sprite of its atlas: the whole sprite stretched over
// the widget (simple), or its corners at the atlas's pixel size with edges
// and centre stretched (sliced, for a sprite with a border). Without an atlas,
// or a sprite of its name, it has no geometry and is drawn as its rect in its colour.
class UISprite : public UIWidget {
public:
    enum class Type { Simple = 0, Sliced = 1 };
    static void RegisterType();
    Ref<UIAtlas> atlas;
    std::string spriteName;
    Type type = Type::Simple;
    bool fillCenter = true;

    Material* material() const override;
    bool premultipliedColors() const override { return atlas && atlas->premultipliedAlpha; }
    void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols) override;
};

// A widget showing a whole texture (or the `uvRect` part of it) stretched over itself.
class UITexture : public UIWidget {
public:
    static void RegisterType();
    // "mainTexture" in scene data: a picture's resource path.
    Ref<Texture2D> mTexture;
    // Texture coordinates: x, y, width, height.
    Rect uvRect{0, 0, 1, 1};

    Texture* mainTexture() const override;
    void SetMainTexture(Texture2D* t);
    // The size of the shown part of the texture, after the base step.
    void MakePixelPerfect() override;
    void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols) override;
};

// The texture coordinates of a sprite of a picture tw x th pixels: the whole
// sprite (outer) and the sprite without its borders (inner), v growing
// upwards; left in pixels when the picture has no size.
struct SpriteUVs {
    Rect outer, inner;
    static SpriteUVs Of(const UISpriteData& sprite, int tw, int th);
};

// The base of the toolkit's layout components (grids, tables) that hold widgets as their children.
class UIWidgetContainer : public Behaviour {};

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
    // Moves the target at once so that its widgets lie inside the region; false when it was inside.
    bool ConstrainTargetToBounds(Transform* target) const;
    // Not immediate: the panel's object springs by the move that brings the
    // target's widgets inside the region (its clip offset the other way).
    bool ConstrainTargetToBounds(Transform* target, bool immediate);
    static constexpr float kConstrainSpringStrength = 13;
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

// Springs its object to a position (local, or world with worldSpace), closing
// the same share of the gap in every equal stretch of time; off again once
// arrived, when onFinished and the finish callbacks run.
class SpringPosition : public Behaviour {
public:
    static void RegisterType();
    Vector3 target;
    float strength = 10;
    bool worldSpace = false;
    // Runs on real time instead of scaled time.
    bool ignoreTimeScale = false;
    korv::Event<> onFinished;
    std::vector<EventDelegate> finishCallbacks;

    // Starts (or retargets) the spring of the object, adding one when it has none.
    static SpringPosition* Begin(GameObject* object, Vector3 position, float strength);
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
    virtual void Reposition();
    // The children laid out, in layout order.
    std::vector<Transform*> GetChildList() const;
    // The order of Sorting::Custom: onCustomSort's, unless a kind of grid has its own.
    virtual void Sort(std::vector<Transform*>& list) const;

    static constexpr float kSmoothDuration = 0.15f;
};

struct OldToolkitMath {
    // The whole milliseconds of a frame time: rounded to the nearest, halves to even, at most 1000.
    static int SpringMilliseconds(float deltaTime);
    // The spring step: for each whole millisecond of the frame time the value
    // moves by 0.001 x strength (at most 1) of what is left to the target.
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
    // The spring dampening: with f = 1 - 0.001 x strength and n the frame's
    // whole milliseconds, the frame's offset is momentum x (f^n - 1) / ln f x
    // 0.06, and the momentum is then multiplied by f^n.
    static Vector3 SpringDampen(Vector3& momentum, float strength, float deltaTime);
    // The bounds of every active widget under `content` (itself included), in
    // the space of `relativeTo`; empty bounds at the origin when there is none.
    static Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content);
    // The widget's four corners in world space.
    static std::array<Vector3, 4> WorldCorners(const UIWidget& widget);
};

}  // namespace korv::engine
