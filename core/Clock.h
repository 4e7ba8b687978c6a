#pragma once
// The one injectable clock: the device's UTC time, its local offset, and the
// server clock that the session keeps. Tests and tools install a ManualClock.

#include <cstdint>

namespace korv {

class IClock {
public:
    virtual ~IClock() = default;
    // Now, in ticks (100 ns) since 0001-01-01 00:00:00 UTC.
    virtual int64_t UtcNowTicks() const = 0;
    // Local time minus UTC, in ticks, at the given UTC instant.
    virtual int64_t UtcOffsetTicksAt(int64_t utcTicks) const = 0;
    // Local time minus UTC, in ticks, for a local wall-clock time.
    virtual int64_t UtcOffsetTicksForLocal(int64_t localTicks) const = 0;

    int64_t LocalNowTicks() const {
        int64_t utc = UtcNowTicks();
        return utc + UtcOffsetTicksAt(utc);
    }
};

// The operating system's clock and time zone.
class SystemClock : public IClock {
public:
    int64_t UtcNowTicks() const override;
    int64_t UtcOffsetTicksAt(int64_t utcTicks) const override;
    int64_t UtcOffsetTicksForLocal(int64_t localTicks) const override;
};

// A clock that stands still until moved, with a fixed UTC offset.
class ManualClock : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = 0, int64_t offsetTicks = 0) : utcTicks_(utcTicks), offsetTicks_(offsetTicks) {}
    int64_t UtcNowTicks() const override { return utcTicks_; }
    int64_t UtcOffsetTicksAt(int64_t) const override { return offsetTicks_; }
    int64_t UtcOffsetTicksForLocal(int64_t) const override { return offsetTicks_; }

    void SetUtcTicks(int64_t ticks) { utcTicks_ = ticks; }
    void SetUtcMillis(int64_t millis) { utcTicks_ = millis * 10000; }
    void AdvanceMillis(int64_t millis) { utcTicks_ += millis * 10000; }
    void SetOffsetTicks(int64_t ticks) { offsetTicks_ = ticks; }

private:
    int64_t utcTicks_;
    int64_t offsetTicks_;
};

struct Clock {
    // The device clock in use (the system clock unless one was installed).
    static const IClock& Device();
    // Installs a clock (null restores the system clock); returns the previous one.
    static const IClock* SetDevice(const IClock* clock);

    // The server clock in milliseconds since 0001-01-01 UTC: each server response
    // sets it and each frame advances it by the frame time.
    static int64_t ServerTimeMillis();
    static void SetServerTimeMillis(int64_t millis);
    static void AdvanceServerTimeMillis(int64_t millis);
};

// Installs a clock for the lifetime of a scope.
class ScopedClock {
public:
    explicit ScopedClock(const IClock& clock) : previous_(Clock::SetDevice(&clock)) {}
    ~ScopedClock() { Clock::SetDevice(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const IClock* previous_;
};

}  // namespace korv
