/*
 * Runs coroutines through the phases of a frame and tracks which routine runs inside, or waits
 * for, which other. Start files a state in states_ and byId_ and calls Resume, which runs the body
 * up to its next suspension; the promise calls back into OnSuspend, which records the wait and the
 * moment it began. ResumeDue, ResumeFixed and ResumeEndOfFrame later hold that record against the
 * world's clock. End destroys the coroutine frame at once, but the state stays in states_ until
 * Compact.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace korv::engine {

void Routine::promise_type::Suspend(RoutineWait wait) { state->scheduler->OnSuspend(*state, std::move(wait)); }

Routine::WaitAwaiter Routine::promise_type::await_transform(Coroutine routine) {
    WaitAwaiter a = Make(RoutineWait::Kind::Routine);
    a.wait.routine = routine.id();
    // Id 0, an ended routine and a forgotten one all count as not running, so the co_await then
    // goes on without suspending.
    a.ready = !state->scheduler->IsRunning(routine.id());
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& routine) {
    // The child's first segment runs here, while the parent is still executing. If the child ends
    // in it, Start gives an empty handle and the parent does not suspend.
    Coroutine child = state->scheduler->Start(*state->owner, std::move(routine), state->id);
    return await_transform(child);
}

RoutineScheduler::~RoutineScheduler() {
    // Frames go directly, not through End, so no waiter is queued during teardown. Ended states
    // have an empty handle and are passed over.
    for (auto& s : states_)
        if (s->handle) s->handle.destroy();
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine, uint64_t parent) {
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->handle = routine.Release();
    if (!state->handle) return {};
    state->scheduler = this;
    state->owner = &owner;
    state->parent = parent;
    // Must precede Resume: the first co_await reaches the scheduler through this pointer.
    state->handle.promise().state = state.get();
    RoutineState& s = *state;
    byId_[s.id] = &s;
    states_.push_back(std::move(state));
    Resume(s);
    return s.ended ? Coroutine() : Coroutine(s.id);
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    // Running means not ended, so suspended routines count too; the state's own running flag is
    // set only while its code executes.
    RoutineState* s = Find(id);
    return s && !s->ended;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->ended; }));
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineState* s = Find(id);
    if (!s || s->ended) return;
    // A coroutine may be destroyed only while suspended, so Resume ends this one when control
    // comes back to it.
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    End(*s);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->owner == &owner && !states_[i]->ended) Stop(states_[i]->id);
}

void RoutineScheduler::OnSuspend(RoutineState& state, RoutineWait wait) {
    const TimeState& t = world_.time();
    state.wait = std::move(wait);
    state.suspendFrame = t.frameCount;
    state.suspendFixedStep = world_.FixedStepCount();
    // A wait begun in frame 10 before the end-of-frame phase is due in frame 10; one begun in that
    // phase or outside a step is due in frame 11, so a loop on WaitForEndOfFrame runs once a
    // frame.
    bool endOfFramePassed = !world_.InStep() || world_.Phase() >= FramePhase::EndOfFrame;
    state.endOfFrameTarget = t.frameCount + (endOfFramePassed ? 1 : 0);
    if (state.wait.kind == RoutineWait::Kind::ScaledSeconds) state.until = t.time + state.wait.seconds;
    if (state.wait.kind == RoutineWait::Kind::RealSeconds) state.until = t.realtimeSinceStartup + state.wait.seconds;
    if (state.wait.kind == RoutineWait::Kind::Routine) {
        if (RoutineState* awaited = Find(state.wait.routine)) awaited->waiters.push_back(state.id);
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.wait = {};
    state.handle.resume();
    state.running = false;
    auto& promise = state.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error("Step routine of '" + state.owner->name() + "' failed: " + Log::ToString(e));
        } catch (...) {
            Log::Error("Step routine of '" + state.owner->name() + "' failed");
        }
    }
    // final_suspend keeps a finished frame alive, which is why the promise could still be read
    // above; End destroys it.
    if (state.handle.done() || state.stopRequested || promise.error) End(state);
    ResumeReadyWaiters();
}

void RoutineScheduler::End(RoutineState& state) {
    if (state.ended) return;
    // Set before the frame is destroyed: destructors of the routine's locals may call Stop, which
    // then finds nothing left to do.
    state.ended = true;
    if (state.handle) state.handle.destroy();
    state.handle = {};
    for (auto& s : states_)
        if (s->parent == state.id && !s->ended) Stop(s->id);
    // Waiters are only queued. After a Stop from outside any routine they go on at the next Resume
    // or ResumeDue.
    for (uint64_t waiter : state.waiters) ready_.push_back(waiter);
}

void RoutineScheduler::ResumeReadyWaiters() {
    while (!ready_.empty()) {
        uint64_t id = ready_.front();
        // Taken off before resuming, because Resume drains this same queue again from inside.
        ready_.erase(ready_.begin());
        RoutineState* s = Find(id);
        if (s && !s->ended && !s->running && s->wait.kind == RoutineWait::Kind::Routine) Resume(*s);
    }
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    const TimeState& t = world_.time();
    bool laterFrame = t.frameCount > s.suspendFrame;
    switch (s.wait.kind) {
        case RoutineWait::Kind::NextFrame: return laterFrame;
        // Suspended in frame 10, a wait of 3 frames is due in frame 13; a wait of 0 is still held
        // until frame 11.
        case RoutineWait::Kind::Frames: return t.frameCount >= s.suspendFrame + s.wait.frames && laterFrame;
        case RoutineWait::Kind::ScaledSeconds: return laterFrame && t.time >= s.until;
        case RoutineWait::Kind::RealSeconds: return laterFrame && t.realtimeSinceStartup >= s.until;
        case RoutineWait::Kind::Predicate: return laterFrame && s.wait.predicate();
        case RoutineWait::Kind::Operation: return laterFrame && s.wait.operation->isDone();
        case RoutineWait::Kind::Routine: return !IsRunning(s.wait.routine);
        // End-of-frame and fixed-step waits land here, as their own passes resume them.
        default: return false;
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeReadyWaiters();
    // Routines started during the pass are appended beyond this count and wait for a later pass.
    // Indices are used because such a start may reallocate states_.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (!s.ended && !s.running && IsDue(s)) Resume(s);
    }
}

void RoutineScheduler::ResumeFixed(int64_t fixedStep) {
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        // A wait begun when the step count was 7 is passed over in step 7 and resumed in step 8.
        if (!s.ended && !s.running && s.wait.kind == RoutineWait::Kind::FixedStep && fixedStep > s.suspendFixedStep)
            Resume(s);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = states_.size();
    const int64_t frame = world_.time().frameCount;
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (!s.ended && !s.running && s.wait.kind == RoutineWait::Kind::EndOfFrame && frame >= s.endOfFrameTarget)
            Resume(s);
    }
}

// Not to be called from inside a resume pass, whose index and count would no longer fit the
// shortened states_.
void RoutineScheduler::Compact() {
    bool any = false;
    for (auto& s : states_)
        if (s->ended && !s->running) {
            byId_.erase(s->id);
            any = true;
        }
    if (any)
        states_.erase(std::remove_if(states_.begin(), states_.end(),
                                     [](const auto& s) { return s->ended && !s->running; }),
                      states_.end());
}

}  // namespace korv::engine
