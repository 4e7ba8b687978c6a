#pragma once
// The name our code gave the current thread, kept per thread; threads that
// were never named have none.

#include <optional>
#include <string>

namespace korv {

inline std::optional<std::string>& CurrentThreadNameSlot() {
    thread_local std::optional<std::string> name;
    return name;
}

inline void SetCurrentThreadName(std::string name) { CurrentThreadNameSlot() = std::move(name); }
inline const std::optional<std::string>& CurrentThreadName() { return CurrentThreadNameSlot(); }

}  // namespace korv
