#pragma once
// A certificate authority made when a test starts, and a server certificate
// it signs, written as PEM files into a folder (nothing is checked in).

#include <string>
#include <vector>

namespace korv::test {

struct TestCertificates {
    std::string caFile;      // the authority's certificate
    std::string certFile;    // the server's certificate, for the host names given
    std::string keyFile;     // the server's private key

    // Throws std::runtime_error when OpenSSL fails.
    static TestCertificates Make(const std::string& folder, const std::vector<std::string>& hostNames);
};

}  // namespace korv::test
