#pragma once
// Making tweens of the current world: of any value through a getter and a
// setter, and of the usual targets (a canvas group's alpha, a graphic's or a
// light's colour, positions, scale). Each is targeted at the component it changes.

#include <functional>

#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "engine/tween/Tween.h"

namespace korv::engine {

class CanvasGroup;
class Graphic;
class Light;
class RectTransform;
class Transform;

struct Tweens {
    template <TweenValue T>
    static Tweener<T>& To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        return Manager().Add(std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // A new, empty sequence.
    static Sequence& NewSequence();

    static Tween& FadeTo(CanvasGroup* group, float alpha, float duration);
    static Tween& FadeTo(Graphic* graphic, float alpha, float duration);
    static Tween& ColorTo(Graphic* graphic, Color color, float duration);
    static Tween& ColorTo(Light* light, Color color, float duration);
    // World position, and its X or Y alone.
    static Tween& MoveTo(Transform* transform, Vector3 position, float duration);
    static Tween& MoveXTo(Transform* transform, float x, float duration);
    static Tween& MoveYTo(Transform* transform, float y, float duration);
    static Tween& LocalMoveTo(Transform* transform, Vector3 position, float duration);
    static Tween& AnchorPosTo(RectTransform* rect, Vector2 position, float duration);
    static Tween& ScaleTo(Transform* transform, Vector3 scale, float duration);
    static Tween& ScaleTo(Transform* transform, float scale, float duration);

    // Kills every tween targeted at the object (no completion callbacks unless complete); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll();
    static bool IsTweening(const Object* target);

    static TweenManager& Manager();
};

}  // namespace korv::engine
