/*
 * Plays tweens frame by frame. TweenManager::Update calls Advance on its living tweens; Advance
 * uses up the delay and hands the elapsed time to GoTo, which finds the pass and the position in
 * it and calls the virtual Show. A Sequence is itself a tween: its Show calls GoTo on the tweens
 * it owns, so these no longer pass through Advance and their own pause has no effect. Ending a
 * tween only marks it; Sweep drops it outside the update loop, so that pointers and indices hold
 * while callbacks run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"

namespace korv::engine {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    if (sequence_ && loops_ < 0) loops_ = 1;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    // Kept apart from the reference so that TargetLost can tell a target destroyed since from none
    // given.
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::Pause() {
    paused_ = true;
    return *this;
}

Tween& Tween::Play() {
    paused_ = false;
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return duration_ > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const {
    if (complete_) return loops_ < 0 ? lastLoop_ + 1 : loops_;
    return lastLoop_;
}

void Tween::Kill(bool complete) {
    if (!IsAlive() || sequence_) return;
    // The jump skips a remaining delay and starts a tween that has not started, so its start value
    // is still read first. The complete_ test keeps a Kill(true) inside the completion callback
    // from jumping again.
    if (complete && !complete_ && loops_ >= 0) GoTo(Duration(true), true);
    End();
}

bool Tween::Advance(float dt) {
    if (complete_) return true;
    if (paused_) return false;
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) return false;
        // The part of the frame left after the delay is played: with 0.05 left and a dt of 0.08,
        // delay_ falls to -0.03 and the tween starts at 0.03.
        dt = -delay_;
        delay_ = 0;
    }
    elapsed_ += dt;
    return GoTo(elapsed_, true);
}

bool Tween::GoTo(float elapsed, bool fireCallbacks) {
    if (!started_) {
        started_ = true;
        Startup();
    }
    const float d = duration_;
    int loop = 0;
    float position = 0;
    bool done = false;
    if (d <= 0.0f) {
        // Nothing to play: the end at once (endless loops of nothing end too).
        loop = loops_ < 0 ? 0 : loops_ - 1;
        done = true;
    } else {
        // With a duration of 2 and 3 loops, 5 seconds give pass 2 at position 1; 6 seconds give 3
        // passes, so the tween is done, held in pass 2 at position 2. The cap keeps the cast
        // within int, and the clamp below takes up rounding in the subtraction.
        const double passes = std::floor(static_cast<double>(elapsed) / d);
        loop = passes > 1e9 ? 1000000000 : static_cast<int>(passes);
        position = elapsed - static_cast<float>(loop) * d;
        if (position < 0.0f) position = 0.0f;
        if (loops_ >= 0 && loop >= loops_) {
            loop = loops_ - 1;
            position = d;
            done = true;
        }
    }
    if (loop > lastLoop_) {
        // The pass left behind ends first, so that its callbacks run.
        Show(d, lastLoop_, Backwards(lastLoop_), fireCallbacks);
        OnNewPass(loop, Backwards(loop));
    }
    lastLoop_ = loop;
    Show(position, loop, Backwards(loop), fireCallbacks);
    if (done) {
        // Set before the callback, so that IsTweening no longer counts this tween there. A
        // sequence shows a finished tween again on later frames; completionFired_ holds the
        // callback to one run until Rewind clears it.
        complete_ = true;
        if (fireCallbacks && !completionFired_) {
            completionFired_ = true;
            if (onComplete_) onComplete_();
        }
    }
    return done;
}

// started_ stays set, so Startup does not run again and the first start values serve the later
// passes too.
void Tween::Rewind() {
    if (!started_) return;
    lastLoop_ = 0;
    complete_ = false;
    completionFired_ = false;
    OnNewPass(0, false);
    GoTo(0, false);
}

// ---- sequences ----

void Sequence::Place(float at, Tween* tween) {
    if (!tween || !tween->IsAlive() || tween == this || tween->sequence_ || tween->started_) {
        Log::Error("A sequence takes only a new tween that is in no other sequence");
        return;
    }
    // Release moves ownership from the manager to this sequence; from then on the manager neither
    // updates the tween nor finds it by its target.
    std::unique_ptr<Tween> owned = tween->manager_ ? tween->manager_->Release(tween) : nullptr;
    if (!owned) {
        Log::Error("A sequence takes only a tween of its own world");
        return;
    }
    tween->sequence_ = this;
    tween->manager_ = nullptr;
    // Endless loops would make the length of the sequence infinite.
    if (tween->loops_ < 0) tween->loops_ = 1;
    // The delay becomes part of the place: at 2 with a delay of 0.5, a tween of two 1-second
    // passes starts at 2.5 and needs a sequence of at least 4.5. A following Join starts at 2.5
    // too.
    at += tween->delay_;
    tween->delay_ = 0;
    lastStart_ = at;
    SetDuration(std::max(duration_, at + tween->Duration(true)));
    items_.push_back({at, std::move(owned), {}});
}

Sequence& Sequence::Append(Tween* tween) {
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween* tween) {
    Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween* tween) {
    Place(at > 0.0f ? at : 0.0f, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0.0f) SetDuration(duration_ + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    at = at > 0.0f ? at : 0.0f;
    SetDuration(std::max(duration_, at));
    items_.push_back({at, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Show(float position, int, bool backwards, bool fireCallbacks) {
    const float p = backwards ? duration_ - position : position;
    // A tween not yet reached is left alone, so it reads its start value only when the timeline
    // gets to it. Past its end its time is held: placed at 1 and lasting 2, at p = 5 it gets 4,
    // clamped to 2.
    auto show = [&](Item& item, bool fire) {
        const float local = p - item.at;
        if (item.tween) {
            if (local >= 0.0f || item.tween->started_)
                item.tween->GoTo(std::clamp(local, 0.0f, item.tween->Duration(true)), fire);
        } else if (local >= 0.0f && !item.fired) {
            item.fired = true;
            if (fire && item.callback) item.callback();
        }
    };
    // Items may be added by a callback: go by index over those there now.
    if (!backwards) {
        const size_t count = items_.size();
        for (size_t i = 0; i < count && IsAlive(); ++i) show(items_[i], fireCallbacks);
    } else {
        for (size_t i = items_.size(); i-- > 0;)
            if (items_[i].tween) show(items_[i], false);
    }
}

void Sequence::OnNewPass(int, bool backwards) {
    if (backwards) return;
    // Latest first, so that the earliest tween of a value puts its start back last.
    for (size_t i = items_.size(); i-- > 0;) {
        items_[i].fired = false;
        if (items_[i].tween) items_[i].tween->Rewind();
    }
}

// ---- the manager ----

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    for (auto& t : tweens_)
        if (t.get() == tween) {
            std::unique_ptr<Tween> out = std::move(t);
            // During Update the emptied slot stays as null, so that indices do not shift; the
            // sweep after the loop removes it.
            if (!updating_) Sweep();
            return out;
        }
    return nullptr;
}

void TweenManager::Update(float dt) {
    Sweep();
    updating_ = true;
    // Tweens added by a callback during the loop lie beyond this count and get their first Advance
    // next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || !t->IsAlive()) continue;
        if (t->TargetLost()) {
            t->End();
            continue;
        }
        try {
            if (t->Advance(dt) && t->IsAlive()) t->End();
        } catch (const std::exception& e) {
            Log::Error("A tween failed and was killed: " + Log::ToString(e));
            if (t->IsAlive()) t->End();
        }
    }
    updating_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsAlive(); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Goes by index and reads the size anew, since a completion callback may add tweens and move
    // the vector's storage.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t && t->IsAlive() && t->hasTarget_ && t->target() == target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll() {
    int killed = 0;
    for (auto& t : tweens_)
        if (t && t->IsAlive()) {
            t->End();
            ++killed;
        }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto& t : tweens_)
        if (t && t->IsAlive() && !t->complete_ && t->hasTarget_ && t->target() == target) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& t : tweens_) n += t && t->IsAlive() ? 1 : 0;
    return n;
}

}  // namespace korv::engine
