#include "core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "core/DateTime.h"

namespace korv {
namespace {

SystemClock& SystemInstance() {
    static SystemClock clock;
    return clock;
}

std::atomic<const IClock*> g_device{nullptr};
std::atomic<int64_t> g_serverMillis{0};

int64_t OffsetForUnixSeconds(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

}  // namespace

int64_t SystemClock::UtcNowTicks() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

int64_t SystemClock::UtcOffsetTicksAt(int64_t utcTicks) const {
    return OffsetForUnixSeconds(static_cast<std::time_t>((utcTicks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND));
}

int64_t SystemClock::UtcOffsetTicksForLocal(int64_t localTicks) const {
    // Take the offset at the instant that local time names, assuming the offset
    // valid one guess earlier; a second step settles it across a change.
    int64_t guess = UtcOffsetTicksAt(localTicks);
    return UtcOffsetTicksAt(localTicks - guess);
}

const IClock& Clock::Device() {
    const IClock* c = g_device.load();
    return c ? *c : SystemInstance();
}

const IClock* Clock::SetDevice(const IClock* clock) { return g_device.exchange(clock); }

int64_t Clock::ServerTimeMillis() { return g_serverMillis.load(); }
void Clock::SetServerTimeMillis(int64_t millis) { g_serverMillis.store(millis); }
void Clock::AdvanceServerTimeMillis(int64_t millis) { g_serverMillis.fetch_add(millis); }

}  // namespace korv
