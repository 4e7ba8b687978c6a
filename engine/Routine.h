#pragma once
// Step routines: C++20 coroutines owned by a behaviour. A routine's first
// segment runs inside StartCoroutine; each co_await suspends it until the
// world resumes it in the frame phase its wait belongs to:
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};   // scaled time
//       co_await WaitForEndOfFrame{};
//       co_await LoadSomething();        // another routine, run to its end
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace korv::engine {

class RoutineScheduler;
struct RoutineState;

// Something a routine can wait on; polled once a frame.
class IPolledOperation {
public:
    virtual ~IPolledOperation() = default;
    virtual bool isDone() const = 0;
};

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForFrames {
    int frames;
};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, FixedStep, Frames, ScaledSeconds, RealSeconds, Predicate, Operation, Routine };
    Kind kind = Kind::None;
    int frames = 0;
    double seconds = 0;
    std::function<bool()> predicate;
    const IPolledOperation* operation = nullptr;
    uint64_t routine = 0;
};

// A handle to a started routine (empty when it was not started). It does not
// keep the routine alive; StopCoroutine takes it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;

private:
    uint64_t id_ = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        RoutineWait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) noexcept { promise.Suspend(std::move(wait)); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitForNextFrame) { return Make(RoutineWait::Kind::NextFrame); }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return Make(RoutineWait::Kind::EndOfFrame); }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return Make(RoutineWait::Kind::FixedStep); }
        WaitAwaiter await_transform(WaitForFrames w) {
            auto a = Make(RoutineWait::Kind::Frames);
            a.wait.frames = w.frames;
            return a;
        }
        WaitAwaiter await_transform(WaitForSeconds w) {
            auto a = Make(RoutineWait::Kind::ScaledSeconds);
            a.wait.seconds = w.seconds;
            return a;
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            auto a = Make(RoutineWait::Kind::RealSeconds);
            a.wait.seconds = w.seconds;
            return a;
        }
        WaitAwaiter await_transform(WaitUntil w) {
            auto a = Make(RoutineWait::Kind::Predicate);
            a.wait.predicate = std::move(w.predicate);
            return a;
        }
        WaitAwaiter await_transform(WaitWhile w) {
            auto a = Make(RoutineWait::Kind::Predicate);
            a.wait.predicate = [p = std::move(w.predicate)] { return !p(); };
            return a;
        }
        WaitAwaiter await_transform(const IPolledOperation& operation) {
            auto a = Make(RoutineWait::Kind::Operation);
            a.wait.operation = &operation;
            return a;
        }
        // Waits until a started routine ends (at once when it has ended or was never started).
        WaitAwaiter await_transform(Coroutine routine);
        // Runs another routine as a part of this one (stopped with it) and waits for its end.
        WaitAwaiter await_transform(Routine&& routine);

        void Suspend(RoutineWait wait);

    private:
        WaitAwaiter Make(RoutineWait::Kind kind) {
            WaitAwaiter a{*this, {}};
            a.wait.kind = kind;
            return a;
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace korv::engine
