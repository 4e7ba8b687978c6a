#pragma once
// Tweens: a value of a target animated over a duration with an ease and
// loops, on scaled time, in the frame's animation phase. A tween starts on the
// first frame after it is made (after its delay): it takes its start value
// then. When its target is destroyed it ends without touching it. A finished
// or killed tween is gone: keep a Ref<Tween> to ask after it.
//
//   Tweens::FadeTo(group, 0, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(done);

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Easing.h"

namespace korv::engine {

class Sequence;
class TweenManager;

KORV_ENUM(LoopType, int, Restart, Yoyo, Incremental)

class Tween : public Object {
public:
    ~Tween() override;

    Tween& SetEase(Ease ease);
    // loops: how many passes (-1 forever; 0 counts as 1). Yoyo passes go back
    // and forth; incremental passes each start where the last ended.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds of scaled time before the tween starts.
    Tween& SetDelay(float seconds);
    // Runs when the last pass ends (never for a killed tween, nor for endless loops).
    Tween& OnComplete(std::function<void()> callback);
    // The object the tween animates (Kill and IsTweening find tweens by it).
    Tween& SetTarget(Object* target);
    Tween& Pause();
    Tween& Play();

    // Ends the tween now; with complete, it first jumps to its end and its completion callback runs.
    // A tween inside a sequence ends with its sequence only.
    void Kill(bool complete = false);

    Object* target() const { return target_.get(); }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // One pass; with includeLoops, all of them (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // Time played since the start (delay excluded).
    float Elapsed() const { return elapsed_; }
    int CompletedLoops() const;
    bool IsPlaying() const { return IsAlive() && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsInSequence() const { return sequence_ != nullptr; }

protected:
    explicit Tween(float duration);

    // Takes the start values (once, when the tween starts).
    virtual void Startup() {}
    // Shows the tween at a time of one pass (0 to its duration) of pass `loop`.
    virtual void Show(float position, int loop, bool backwards, bool fireCallbacks) = 0;
    // A new pass begins (after the last one was shown at its end).
    virtual void OnNewPass(int loop, bool backwards) {
        (void)loop;
        (void)backwards;
    }
    bool Backwards(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    void SetDuration(float duration) { duration_ = duration; }
    // It was given a target that has been destroyed since.
    bool TargetLost() const { return hasTarget_ && !target_; }

    float duration_;

private:
    friend class TweenManager;
    friend class Sequence;

    // Advances a tween of the manager by dt; true when it has ended.
    bool Advance(float dt);
    // Shows the tween at `elapsed` seconds after its start; true once its last pass has ended.
    bool GoTo(float elapsed, bool fireCallbacks);
    // Back to its start, as before its first pass (for a sequence's new pass).
    void Rewind();
    // Gone: the manager drops it at its next sweep.
    void End() { MarkDestroyed(); }

    Ease ease_ = Easing::kDefault;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    float elapsed_ = 0;
    int lastLoop_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool completionFired_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    std::function<void()> onComplete_;
    Sequence* sequence_ = nullptr;
    TweenManager* manager_ = nullptr;
};

// Values a tweener can animate: plus, minus and times a number.
template <class T>
concept TweenValue = requires(T a, T b, float f) {
    { a + b } -> std::convertible_to<T>;
    { a - b } -> std::convertible_to<T>;
    { a * f } -> std::convertible_to<T>;
};

// A tween of one value, read and written through a getter and a setter.
template <TweenValue T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Start and end values (meaningful once started).
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void Startup() override {
        if (!TargetLost()) start_ = getter_();
        change_ = end_ - start_;
    }
    void Show(float position, int loop, bool backwards, bool) override {
        if (TargetLost()) return;
        float t = duration_ > 0.0f ? position / duration_ : 1.0f;
        if (backwards) t = 1.0f - t;
        const float eased = Easing::Evaluate(ease(), t);
        const int increments = loopType() == LoopType::Incremental ? loop : 0;
        if (increments == 0 && eased == 1.0f) {
            setter_(end_);
            return;
        }
        setter_(start_ + change_ * static_cast<float>(increments) + change_ * eased);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T change_{};
};

// Tweens, intervals and callbacks on one timeline, played as one tween. A
// tween placed in a sequence is owned by it; its own completion callback runs
// when the sequence passes its end. Its delay moves its place on the timeline.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    // After everything so far.
    Sequence& Append(Tween* tween);
    // At the place of the last appended tween.
    Sequence& Join(Tween* tween);
    // At a time of the timeline.
    Sequence& Insert(float at, Tween* tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

protected:
    void Show(float position, int loop, bool backwards, bool fireCallbacks) override;
    void OnNewPass(int loop, bool backwards) override;

private:
    struct Item {
        float at;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(float at, Tween* tween);

    std::vector<Item> items_;
    float lastStart_ = 0;
};

// The tweens of a world; the animation system runs it after the animators.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& raw = *tween;
        raw.manager_ = this;
        tweens_.push_back(std::move(tween));
        return raw;
    }
    // Takes a tween out of the manager (for a sequence); null when it is not one of its tweens.
    std::unique_ptr<Tween> Release(Tween* tween);

    // One frame of dt seconds of scaled time.
    void Update(float dt);
    // Kills the tweens of the target (no completion callback unless complete); returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll();
    // Whether a tween of the target is running.
    bool IsTweening(const Object* target) const;
    // Tweens not yet ended.
    int ActiveCount() const;

private:
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace korv::engine
