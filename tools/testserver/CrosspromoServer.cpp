/*
 * Serves a folder's banner list and files over loopback HTTP and keeps one text line per
 * statistics post. The constructor checks the folder, registers the routes, binds the port and
 * only then starts the listening thread, so BaseUrl holds the real port once construction ends.
 * The handlers run on the HTTP library's threads and share the collected lines with callers of
 * Lines through one mutex.
 */
#include "tools/testserver/CrosspromoServer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <httplib.h>

namespace korv::testserver {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains `from` is
    // not expanded again. `from` must not be empty; the callers pass fixed placeholders.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The regular file NAME names inside the folder, or "".
std::string FileIn(const std::string& folder, const std::string& name) {
    // Normalizing folds inner steps first: "a/../b.png" becomes "b.png" and passes, while
    // "../b.png" keeps its leading ".." and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return "";
    std::error_code error;
    // Symbolic links are resolved here, so a link leading out of the folder loses the folder's
    // prefix and is refused below. The "/" in that test keeps "/promo2/x" from passing for
    // "/promo".
    const fs::path file = fs::weakly_canonical(fs::path(folder) / relative, error);
    if (error || !fs::is_regular_file(file, error)) return "";
    return file.string().starts_with(folder + "/") ? file.string() : "";
}

}  // namespace

std::string CrosspromoServer::StatsLine(const std::string& body) {
    std::string line = "crosspromo stats";
    size_t start = 0;
    // An empty body still takes one pass and adds nothing. "a=1&device_id=x&b=2" gives "crosspromo
    // stats a=1 b=2".
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string field = body.substr(start, end - start);
        if (!field.empty() && !field.starts_with("device_id=")) line += " " + field;
        start = end + 1;
    }
    return line;
}

CrosspromoServer::CrosspromoServer(std::string folder, std::string bundlesUrl) : bundlesUrl_(std::move(bundlesUrl)) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || !fs::is_regular_file(root / "list.json"))
        throw std::runtime_error("--crosspromo: \"" + folder + "\" holds no list.json");
    // FileIn compares resolved paths with this string, so it has to be the canonical form, not the
    // path as given.
    folder_ = root.string();
    server_ = std::make_unique<httplib::Server>();
    server_->Get("/external/api/crosspromo/get", [this](const httplib::Request&, httplib::Response& response) {
        // Read anew for each request, so an edited list shows without a restart.
        std::string list = ReadWhole(folder_ + "/list.json");
        ReplaceAll(list, "{server}", BaseUrl());
        ReplaceAll(list, "{bundles}", bundlesUrl_);
        response.set_content(list, "application/json");
    });
    server_->Get(R"(/crosspromo/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string file = FileIn(folder_, request.matches[1].str());
        if (file.empty()) {
            response.status = 404;
            return;
        }
        response.set_content(ReadWhole(file), "application/octet-stream");
    });
    server_->Post("/external/api/crosspromo/stats", [this](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard guard(lock_);
            lines_.push_back(StatsLine(request.body));
        }
        response.set_content("ok", "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("--crosspromo: no loopback port could be bound");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

CrosspromoServer::~CrosspromoServer() {
    // Ends listen_after_bind, which the join waits for; the handlers use this object's members, so
    // the thread must be gone before they are.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string CrosspromoServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> CrosspromoServer::Lines() const {
    std::lock_guard guard(lock_);
    return lines_;
}

}  // namespace korv::testserver
