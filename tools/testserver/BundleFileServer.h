#pragma once
// A plain HTTP server on 127.0.0.1 that serves the files of a folder under
// "/res/games/korvane/bundles" (GET only, on its own thread while the object
// lives). Paths that leave the folder, or name no regular file, get 404.

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace korv::testserver {

class BundleFileServer {
public:
    static constexpr const char* kPrefix = "/res/games/korvane/bundles";
    // Throws std::runtime_error when the folder is missing or no port can be bound.
    explicit BundleFileServer(std::string folder);
    ~BundleFileServer();
    BundleFileServer(const BundleFileServer&) = delete;
    BundleFileServer& operator=(const BundleFileServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/res/games/korvane/bundles"
    std::string BaseUrl() const;

private:
    std::string folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace korv::testserver
