/*
 * Makes one set of credentials for the host names and writes its three texts under fixed names in
 * the folder, which WriteTextFile creates when absent; a second call there overwrites them.
 */
#include "support/TestCertificates.h"

#include "support/TempDir.h"
#include "tools/testserver/Certificates.h"

namespace korv::test {

TestCertificates TestCertificates::Make(const std::string& folder, const std::vector<std::string>& hostNames) {
    testserver::Credentials credentials = testserver::MakeCredentials(hostNames);
    TestCertificates out{folder + "/ca.pem", folder + "/server.pem", folder + "/server.key"};
    WriteTextFile(out.caFile, credentials.caCertificate);
    WriteTextFile(out.certFile, credentials.serverCertificate);
    WriteTextFile(out.keyFile, credentials.serverKey);
    return out;
}

}  // namespace korv::test
