/*
 * Makes tweens already bound to a member of a usual component. A maker passes the member's read
 * and write to Targeted, which checks the component, wraps both in a getter and a setter over a
 * Ref, adds the tween to the current world's manager through Tweens::To and sets the component as
 * its target. The member is not read here: the tween takes its start value when it starts, so
 * changes made before then count.
 */
#include "engine/tween/Tweens.h"

#include "core/Exceptions.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/render/Light.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine {

namespace {

// Throws before a tween is made, so an absent or destroyed target leaves nothing in the manager.
template <class C>
C& Require(C* target, const char* what) {
    if (!target || !target->IsAlive()) throw ArgumentNullException(std::string("The tween's ") + what + " is absent");
    return *target;
}

// A tween of a member of the target, read and written through its own calls.
template <class T, class C, class Get, class Set>
Tween& Targeted(C* target, const char* what, T end, float duration, Get get, Set set) {
    C& c = Require(target, what);
    Ref<C> ref(&c);
    auto& tween = Tweens::To<T>([ref, get] { return get(*ref); }, [ref, set](T v) { set(*ref, v); }, end, duration);
    // Tweener asks TargetLost before it calls the getter or the setter, which works only with a
    // target set: this keeps *ref from being reached once the component is destroyed.
    tween.SetTarget(&c);
    return tween;
}

}  // namespace

// Looked up on each call: a tween belongs to the world current when it is made, and Kill, KillAll
// and IsTweening see only the world current when they are called.
TweenManager& Tweens::Manager() { return AnimationSystem::Of(World::Current()).tweens(); }

Sequence& Tweens::NewSequence() { return Manager().Add(std::make_unique<Sequence>()); }

Tween& Tweens::FadeTo(CanvasGroup* group, float alpha, float duration) {
    return Targeted<float>(group, "canvas group", alpha, duration, [](CanvasGroup& g) { return g.alpha; },
                           [](CanvasGroup& g, float v) { g.alpha = v; });
}

Tween& Tweens::FadeTo(Graphic* graphic, float alpha, float duration) {
    return Targeted<float>(graphic, "graphic", alpha, duration, [](Graphic& g) { return g.color.a; },
                           [](Graphic& g, float v) { g.color.a = v; });
}

Tween& Tweens::ColorTo(Graphic* graphic, Color color, float duration) {
    return Targeted<Color>(graphic, "graphic", color, duration, [](Graphic& g) { return g.color; },
                           [](Graphic& g, Color v) { g.SetColor(v); });
}

Tween& Tweens::ColorTo(Light* light, Color color, float duration) {
    return Targeted<Color>(light, "light", color, duration, [](Light& l) { return l.color; },
                           [](Light& l, Color v) { l.color = v; });
}

Tween& Tweens::MoveTo(Transform* transform, Vector3 position, float duration) {
    return Targeted<Vector3>(transform, "transform", position, duration, [](Transform& t) { return t.position(); },
                             [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween& Tweens::MoveXTo(Transform* transform, float x, float duration) {
    return Targeted<float>(transform, "transform", x, duration, [](Transform& t) { return t.position().x; },
                           [](Transform& t, float v) {
                               // The position is read anew on each write, so only x is replaced
                               // and a MoveYTo on the same transform can run alongside.
                               Vector3 p = t.position();
                               p.x = v;
                               t.SetPosition(p);
                           });
}

Tween& Tweens::MoveYTo(Transform* transform, float y, float duration) {
    return Targeted<float>(transform, "transform", y, duration, [](Transform& t) { return t.position().y; },
                           [](Transform& t, float v) {
                               Vector3 p = t.position();
                               p.y = v;
                               t.SetPosition(p);
                           });
}

Tween& Tweens::LocalMoveTo(Transform* transform, Vector3 position, float duration) {
    return Targeted<Vector3>(transform, "transform", position, duration, [](Transform& t) { return t.localPosition(); },
                             [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween& Tweens::AnchorPosTo(RectTransform* rect, Vector2 position, float duration) {
    return Targeted<Vector2>(rect, "rect transform", position, duration,
                             [](RectTransform& r) { return r.anchoredPosition(); },
                             [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween& Tweens::ScaleTo(Transform* transform, Vector3 scale, float duration) {
    return Targeted<Vector3>(transform, "transform", scale, duration, [](Transform& t) { return t.localScale(); },
                             [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

// Sets one scale on all three axes rather than multiplying: from (1, 2, 1), a scale of 3 ends at
// (3, 3, 3).
Tween& Tweens::ScaleTo(Transform* transform, float scale, float duration) {
    return ScaleTo(transform, Vector3{scale, scale, scale}, duration);
}

// Matches the component itself, so a fade is found by its graphic and not by another component
// beside it. Tweens inside a sequence have left the manager and are not found; the sequence is, if
// SetTarget gave it that target.
int Tweens::Kill(const Object* target, bool complete) { return Manager().Kill(target, complete); }
int Tweens::KillAll() { return Manager().KillAll(); }
bool Tweens::IsTweening(const Object* target) { return Manager().IsTweening(target); }

}  // namespace korv::engine
