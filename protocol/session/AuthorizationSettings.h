#pragma once
// The build's settings the authorisation sends.

#include <string>

namespace KorvaneServer {

struct AuthorizationSettings {
    // The build type of the build settings, sent as it stands.
    static inline std::string buildType = "Release";
};

}  // namespace KorvaneServer
