#pragma once
// Whether the tests run under the address sanitizer, where a battle takes some
// thirty times as long as in the plain build and a run drawing every frame of
// a window far longer still.

namespace korv::test {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

}  // namespace korv::test
