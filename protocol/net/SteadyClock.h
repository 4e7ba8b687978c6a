#pragma once
// A monotonic clock in milliseconds for the connection's ping and time-out;
// tests install a manual one.

#include <atomic>
#include <cstdint>

namespace korv::net {

class ISteadyClock {
public:
    virtual ~ISteadyClock() = default;
    virtual int64_t NowMillis() const = 0;
};

// The system's steady clock.
class SystemSteadyClock : public ISteadyClock {
public:
    int64_t NowMillis() const override;
    static const SystemSteadyClock& Instance();
};

// Stands still until moved; may be moved from another thread than the one reading it.
class ManualSteadyClock : public ISteadyClock {
public:
    int64_t NowMillis() const override { return now_.load(); }
    void AdvanceMillis(int64_t millis) { now_ += millis; }

private:
    std::atomic<int64_t> now_{0};
};

}  // namespace korv::net
