#pragma once
// The loopback servers' throw-away credentials (a certificate authority made
// when a test starts and a server certificate it signs) as PEM files in a
// folder, for the servers and clients that take files (nothing is checked in).

#include <string>
#include <vector>

namespace korv::test {

struct TestCertificates {
    std::string caFile;      // the authority's certificate
    std::string certFile;    // the server's certificate, for the host names given
    std::string keyFile;     // the server's private key

    static TestCertificates Make(const std::string& folder, const std::vector<std::string>& hostNames);
};

}  // namespace korv::test
