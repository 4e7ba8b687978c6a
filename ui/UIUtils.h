#pragma once
// Helpers the screens share: the animated show and hide of any object,
// currency and time labels, and the older toolkit's helpers for widgets,
// tweens, panels, grids and scroll views.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/maths/Shapes.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class Camera;
class GameObject;
class Text;
class Transform;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UIWidget;
class UITweener;
}  // namespace korv::engine

class UIUtils {
public:
    // Nothing for a null object. Showing (or forced) activates the object
    // first. An object with a show/hide component toggles it only when the
    // request differs from its last state, or when forced (its hide animation
    // deactivates it later); any other object changes its active state only
    // when that differs, or when forced.
    static void SetActive(korv::engine::GameObject* object, bool active, bool force = false);
    // "hh:mm:ss" when hours are asked for and there is at least one, else
    // "mm:ss" (without hours the minutes may exceed 59).
    static std::string CreateTimeLabel(int64_t milliseconds, bool withHours);

    // The amount in the label: plain for slot -1, else the slot's glyph, a
    // no-break space and the amount. Always written.
    static void UpdateCashLabel(korv::engine::Text* textLabel, int32_t cash, int32_t cashIndex);
    // The same, but an active, non-empty label that already shows the amount is left alone.
    static void UpdateCashLabel(korv::engine::Text* textLabel, int32_t cash, bool withEffect, int32_t cashIndex);
    // The same on an older-toolkit label; a changed amount on an active,
    // non-empty label with `withEffect` flashes it through its tweens: the
    // colour tween goes to gold for a rise or red for a fall, and every tween
    // of the label plays forward from its start.
    static void UpdateCashLabel(korv::engine::UILabel* label, int32_t cash, bool withEffect, int32_t cashIndex);

    // Every component T of the active objects in the loaded scenes.
    template <class T>
    static std::vector<T*> FindActive() {
        return korv::engine::World::Current().FindObjectsOfType<T>();
    }

    // When the object is active itself: every active card widget among it and
    // its descendants releases its card picture.
    static void NewClearCardsTextures(korv::engine::GameObject* object);
    // The same for the older toolkit's card views.
    static void ClearCardsTextures(korv::engine::GameObject* object);

    // ---- the older toolkit ----

    // Plays the object's first tween; false when it has none.
    static bool PlayTweener(korv::engine::GameObject* object, bool forward, bool reset);
    // With reset: played in the direction and rewound first; then played in the direction.
    static void PlayTweener(korv::engine::UITweener* tween, bool forward, bool reset);
    // PlayTweener on every tween of the object (and its descendants when asked); false when none.
    static bool PlayTweens(korv::engine::GameObject* object, bool forward, bool reset, bool includeChildren);
    // Some tween of the object is running (enabled).
    static bool IsTweensPlay(korv::engine::GameObject* object);
    // Played in the direction, rewound to its beginning and stopped: the first tween / all of them.
    static void ResetTween(korv::engine::GameObject* object, bool forward);
    static void ResetTweens(korv::engine::GameObject* object, bool forward, bool includeChildren);

    // The largest width and the largest height among the widgets of the object and its descendants.
    static korv::engine::Vector2 GetWidgetWidthHeight(korv::engine::GameObject* object);
    // Raises the depth of every widget below the object (not its own) by delta.
    static void IncreaseWidgetDepth(korv::engine::GameObject* object, int delta);
    // Widens min..max to the depths of the widgets of the transform and all below it.
    static void CalculateMinMaxDepth(korv::engine::Transform* transform, int& min, int& max);
    // The depth range from 0 (so positive depths count from 0).
    static int GetDepthSize(korv::engine::GameObject* object);

    // The child of `parent` closest to the centre of the scroll view's panel; null without children.
    static korv::engine::Transform* GetScrollViewCenterObject(korv::engine::UIScrollView* scrollView,
                                                              korv::engine::Transform* parent);
    // Springs a clipping panel so that the object sits at its centre, along the axes it can move.
    static void CenterScrollViewOnObject(korv::engine::UIScrollView* scrollView, korv::engine::Transform* object,
                                         float springStrength);
    static void MakeObjectVisibleInScrollView(korv::engine::UIScrollView* scrollView, korv::engine::Transform* object,
                                              float springStrength);
    static void MakeObjectsVisibleInScrollView(korv::engine::UIScrollView* scrollView,
                                               const std::vector<korv::engine::Transform*>& objects, float springStrength);
    // Springs a clipping panel by the offset that brings the bounds (in the view's
    // space) inside its region, when that offset is longer than 1.
    static void MakeBoundVisibleInScrollView(korv::engine::UIScrollView* scrollView, const korv::engine::Bounds& bounds,
                                             float springStrength);
    // Lays the grid out at once (no glide, no move of its panel).
    static void ForceGridReposition(korv::engine::UIGrid* grid);
    static void SetFixedFontScaleRecursively(korv::engine::GameObject* object, float scale);
    // The main camera when it draws the layer, else the first active camera that does, else null.
    static korv::engine::Camera* FindCameraForLayer(int layer);
    // The toolkit root's virtual screen size.
    static korv::engine::Vector2 GetScreenSize();
    // The time label and its icon side by side around their parent's origin.
    static void UpdateTimeLabel(korv::engine::UILabel* label, korv::engine::UIWidget* icon, int64_t milliseconds,
                                bool withHours);
    // Clipping by percentage is not done: nothing happens.
    static void SetCliping(korv::engine::UIPanel*, float, float) {}
};
