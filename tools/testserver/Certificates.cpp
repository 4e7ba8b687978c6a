/*
 * Makes a short-lived certificate chain in memory with OpenSSL. MakeCredentials creates an
 * authority that signs itself, then a server certificate signed with the authority's key, and
 * returns both with the server's key as PEM text. The authority's key is not returned, so nothing
 * more can be signed with it after the call. Any checked OpenSSL step that fails throws through
 * Check, and the owning pointers release what was already made.
 */
#include "tools/testserver/Certificates.h"

#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <asio/ip/address.hpp>

namespace korv::testserver {

namespace {

struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Certificate = std::unique_ptr<X509, Free>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("Cannot make the test certificates: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

// The value is text in OpenSSL's configuration syntax, such as "critical,CA:TRUE". The context
// supplies the certificates that values like "hash" are computed from, so the subject's public key
// must already be set. X509_add_ext stores a copy, which is why the extension is freed here; -1
// appends it.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    Check(ext != nullptr, "an extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Returns an unsigned certificate without an issuer; the caller sets the issuer, adds extensions
// and signs.
Certificate NewCertificate(const std::string& commonName, EVP_PKEY* key) {
    Certificate cert(X509_new());
    Check(cert != nullptr, "a certificate");
    // Version numbers count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "a serial number");
    // Clearing the top bit keeps the serial's 16 bytes positive without a padding byte: 0xFF
    // becomes 0x7F.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    // Starting an hour in the past tolerates a peer whose clock runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    return cert;
}

// Writes the certificate when one is given, otherwise the private key, so callers pass null for
// the other.
std::string Pem(X509* cert, EVP_PKEY* key) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    Check(cert ? PEM_write_bio_X509(bio.get(), cert) == 1
               : PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "PEM text");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The data belongs to the BIO, so it is copied out before the BIO is freed.
    return std::string(data, static_cast<size_t>(size));
}

}  // namespace

Credentials MakeCredentials(const std::vector<std::string>& names) {
    Key caKey = NewKey();
    Certificate ca = NewCertificate("Korvane loopback test authority", caKey.get());
    // Subject and issuer are the same name, which makes this the self-signed root.
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers the issuer and all extensions; a later
    // change would invalidate it.
    Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "signing the authority");

    Key serverKey = NewKey();
    Certificate server = NewCertificate(names.empty() ? "localhost" : names.front(), serverKey.get());
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
    std::string alternatives;
    for (const std::string& name : names) {
        asio::error_code notAddress;
        asio::ip::make_address(name, notAddress);
        if (!alternatives.empty()) alternatives += ",";
        alternatives += (notAddress ? "DNS:" : "IP:") + name;
    }
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    if (!alternatives.empty()) AddExtension(server.get(), ca.get(), NID_subject_alt_name, alternatives);
    Check(X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0, "signing the server certificate");

    return {Pem(ca.get(), nullptr), Pem(server.get(), nullptr), Pem(nullptr, serverKey.get())};
}

}  // namespace korv::testserver
