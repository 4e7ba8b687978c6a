/*
 * Serves files of one folder over loopback HTTP. The constructor fixes the folder and the port,
 * then hands the listening loop to its own thread. Each GET passes through FileFor, which turns
 * the request path into a file inside the folder or an empty string, and the empty string becomes
 * a 404.
 */
#include "tools/testserver/BundleFileServer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <httplib.h>

namespace korv::testserver {

namespace fs = std::filesystem;

namespace {

// The file under the folder that the request path names, or "" when it names none inside it.
std::string FileFor(const fs::path& folder, const std::string& path) {
    const std::string prefix = std::string(BundleFileServer::kPrefix) + "/";
    if (!path.starts_with(prefix)) return "";
    // Normalising first folds inner dots, so "a/../b" becomes "b" while "a/../../x" becomes "../x"
    // and is refused by its first element. An absolute remainder is refused too, since joining it
    // would replace the folder.
    const fs::path relative = fs::path(path.substr(prefix.size())).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return "";
    std::error_code error;
    const fs::path file = fs::weakly_canonical(folder / relative, error);
    if (error || !fs::is_regular_file(file, error)) return "";
    // Symbolic links are resolved by now, so a link leading elsewhere fails this prefix test. The
    // trailing slash keeps a sibling such as "/data/b2" from matching "/data/b".
    const std::string root = folder.string() + "/";
    return file.string().starts_with(root) ? file.string() : "";
}

}  // namespace

BundleFileServer::BundleFileServer(std::string folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root)) throw std::runtime_error("--bundles: \"" + folder + "\" is not a folder");
    // FileFor compares canonical paths as text, so the stored folder must be canonical as well.
    folder_ = root.string();
    server_ = std::make_unique<httplib::Server>();
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string file = FileFor(folder_, request.path);
        std::ifstream in(file, std::ios::binary);
        if (file.empty() || !in) {
            response.status = 404;
            return;
        }
        std::string body((std::istreambuf_iterator<char>(in)), {});
        response.set_content(body, "application/octet-stream");
    });
    // Binding before the thread starts means port_ and BaseUrl are ready when the constructor
    // returns, and a failed bind throws with no thread running.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("--bundles: no loopback port could be bound");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

BundleFileServer::~BundleFileServer() {
    // The thread sits in the listening loop, so stop has to come before join.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string BundleFileServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + kPrefix; }

}  // namespace korv::testserver
