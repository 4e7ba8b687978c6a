#pragma once
// The process has been asked to stop (SIGINT, SIGTERM, a closed window): a flag
// that a signal handler may set, and that long loads (a scene file, a big JSON
// text) poll so that a stop ends them too instead of waiting for them.

#include <csignal>
#include <string>

namespace korv {

class StopRequest {
public:
    // Safe in a signal handler.
    static void Request() { requested_ = 1; }
    static bool Requested() { return requested_ != 0; }
    // Throws OperationCanceledException naming the work when a stop was asked for.
    static void ThrowIfRequested(const std::string& work);
    static void ResetForTests() { requested_ = 0; }

private:
    static inline volatile std::sig_atomic_t requested_ = 0;
};

}  // namespace korv
