/*
 * Reads the system's steady clock in milliseconds from an arbitrary start, so only the difference
 * of two readings means anything.
 */
#include "protocol/net/SteadyClock.h"

#include <chrono>

namespace korv::net {

int64_t SystemSteadyClock::NowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const SystemSteadyClock& SystemSteadyClock::Instance() {
    static const SystemSteadyClock clock;
    return clock;
}

}  // namespace korv::net
