/*
 * Tests the two local causes of a failed connection or download by trying them: loading the
 * certificate file into a TLS context and writing a file into the data folder.
 */
#include "protocol/net/DeviceConnectionProblem.h"

#include <filesystem>
#include <system_error>

#include <asio/ssl.hpp>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/HttpSettings.h"
#include "core/Stream.h"

namespace korv::net {

std::optional<std::string> CertificatesProblem() {
    const std::string file = HttpSettings::CaFile();
    if (file.empty()) return std::nullopt;
    // The context serves only this trial load and is dropped on return.
    asio::ssl::context context(asio::ssl::context::tls_client);
    asio::error_code ec;
    context.load_verify_file(file, ec);
    if (!ec) return std::nullopt;
    return "the certificate file '" + file + "' cannot be read: " + ec.message();
}

std::optional<std::string> DataFolderProblem() {
    namespace fs = std::filesystem;
    const std::string folder = Files::PersistentDataPath();
    std::error_code ec;
    // An already existing folder leaves ec clear, so the write below still decides.
    fs::create_directories(folder, ec);
    std::string why = ec ? ec.message() : std::string();
    if (!ec) {
        const std::string probe = (fs::path(folder) / ".write-check").string();
        try {
            // Written as every file of the folder is, and removed again.
            const uint8_t byte = 0;
            WriteAllBytes(probe, {&byte, 1});
            // The result of the removal is ignored: once the write has succeeded, the folder
            // counts as writable.
            fs::remove(probe, ec);
            return std::nullopt;
        } catch (const IOException& e) {
            why = e.what();
        }
    }
    return "the data folder '" + folder + "' cannot be written: " + why;
}

}  // namespace korv::net
