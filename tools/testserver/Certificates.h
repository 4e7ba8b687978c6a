#pragma once
// Throw-away TLS credentials for the loopback server: a certificate authority
// and a server certificate it signs, made fresh in memory, as PEM texts.

#include <string>
#include <vector>

namespace korv::testserver {

struct Credentials {
    std::string caCertificate;      // PEM
    std::string serverCertificate;  // PEM
    std::string serverKey;          // PEM, unencrypted
};

// A new authority and a certificate for the given names (host names, or IP
// addresses, which go in as IP entries), valid for a day.
Credentials MakeCredentials(const std::vector<std::string>& names);

}  // namespace korv::testserver
