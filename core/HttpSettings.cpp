/*
 * Keeps the process-wide transfer settings in one Values object, with each read and write under
 * the same mutex. Getters return copies, so a caller's value stays as it was when a setting
 * changes later.
 */
#include "core/HttpSettings.h"

#include <mutex>

namespace korv {

namespace {

constexpr double kDefaultTimeoutSeconds = 30;
// 64 * 1048576 = 67108864 bytes.
constexpr size_t kDefaultMaxBodyBytes = size_t{64} << 20;

struct Values {
    double timeoutSeconds = kDefaultTimeoutSeconds;
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    std::string caFile;
};

// Built on first use, like the values below, so settings can be used even while other globals are
// still being initialised.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
Values& Current() {
    static Values values;
    return values;
}

}  // namespace

double HttpSettings::TimeoutSeconds() {
    std::lock_guard guard(Lock());
    return Current().timeoutSeconds;
}
void HttpSettings::SetTimeoutSeconds(double seconds) {
    std::lock_guard guard(Lock());
    Current().timeoutSeconds = seconds;
}
size_t HttpSettings::MaxBodyBytes() {
    std::lock_guard guard(Lock());
    return Current().maxBodyBytes;
}
void HttpSettings::SetMaxBodyBytes(size_t bytes) {
    std::lock_guard guard(Lock());
    Current().maxBodyBytes = bytes;
}
std::string HttpSettings::CaFile() {
    std::lock_guard guard(Lock());
    return Current().caFile;
}
void HttpSettings::SetCaFile(const std::string& path) {
    std::lock_guard guard(Lock());
    Current().caFile = path;
}
void HttpSettings::ResetForTests() {
    std::lock_guard guard(Lock());
    // A fresh Values carries the defaults from its member initialisers, so a new field is reset
    // here too.
    Current() = Values();
}

}  // namespace korv
