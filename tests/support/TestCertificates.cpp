#include "support/TestCertificates.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace korv::test {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("making the test certificates: ") + what);
}

Key MakeKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    Check(key != nullptr, "key");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Check(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

Cert MakeCert(EVP_PKEY* key, const std::string& commonName, long serial, X509* issuer) {
    Cert cert(X509_new(), X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    Check(file != nullptr, "file");
    bool ok = cert ? PEM_write_X509(file, cert) : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    Check(ok, "PEM");
}

}  // namespace

TestCertificates TestCertificates::Make(const std::string& folder, const std::vector<std::string>& hostNames) {
    Key caKey = MakeKey();
    Cert ca = MakeCert(caKey.get(), "Korvane test authority", 1, nullptr);
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "sign the authority");

    Key serverKey = MakeKey();
    Cert server = MakeCert(serverKey.get(), hostNames.empty() ? "server" : hostNames[0], 2, ca.get());
    std::string names;
    for (const std::string& host : hostNames) names += (names.empty() ? "DNS:" : ",DNS:") + host;
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
    if (!names.empty()) AddExtension(server.get(), ca.get(), NID_subject_alt_name, names);
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    Check(X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0, "sign the server");

    TestCertificates out{folder + "/ca.pem", folder + "/server.pem", folder + "/server.key"};
    WritePem(out.caFile, ca.get(), nullptr);
    WritePem(out.certFile, server.get(), nullptr);
    WritePem(out.keyFile, nullptr, serverKey.get());
    return out;
}

}  // namespace korv::test
