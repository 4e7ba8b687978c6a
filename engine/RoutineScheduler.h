#pragma once
// The world's running step routines, in start order, and the frame phases
// that resume them.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace korv::engine {

class Behaviour;
class World;

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    // The routine this one runs inside (stopped together), or 0.
    uint64_t parent = 0;
    RoutineWait wait;
    int64_t suspendFrame = 0;
    int64_t suspendFixedStep = 0;
    int64_t endOfFrameTarget = 0;
    double until = 0;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
    std::vector<uint64_t> waiters;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first segment; an empty handle when the routine ended inside it.
    Coroutine Start(Behaviour& owner, Routine routine, uint64_t parent = 0);
    // Ends a routine (and the routines running inside it); the frame of a
    // routine that is running now goes when it next suspends.
    void Stop(uint64_t id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const;

    void ResumeDue();
    void ResumeFixed(int64_t fixedStep);
    void ResumeEndOfFrame();
    // Forgets ended routines.
    void Compact();

    void OnSuspend(RoutineState& state, RoutineWait wait);

private:
    RoutineState* Find(uint64_t id) const;
    void Resume(RoutineState& state);
    void End(RoutineState& state);
    void ResumeReadyWaiters();
    bool IsDue(const RoutineState& state) const;

    World& world_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<RoutineState>> states_;
    // Lookup only; the order of resumption is that of states_.
    std::unordered_map<uint64_t, RoutineState*> byId_;
    std::vector<uint64_t> ready_;
};

}  // namespace korv::engine
