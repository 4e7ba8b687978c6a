#pragma once
// Settings of every HTTP(S) transfer the client makes: how long one may take,
// how large a body may grow, and which certificate authorities HTTPS trusts.

#include <cstddef>
#include <string>

namespace korv {

class HttpSettings {
public:
    // Seconds a whole transfer may take (30 unless set).
    static double TimeoutSeconds();
    static void SetTimeoutSeconds(double seconds);
    // Bytes a response body may hold (64 MiB unless set).
    static size_t MaxBodyBytes();
    static void SetMaxBodyBytes(size_t bytes);
    // A PEM file of trusted authorities; empty (the default) trusts the system's store.
    static std::string CaFile();
    static void SetCaFile(const std::string& path);
    // Puts every setting back to its default.
    static void ResetForTests();
};

}  // namespace korv
