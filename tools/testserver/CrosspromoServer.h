#pragma once
// The cross-promotion server of korvane-testserver --crosspromo DIR: plain
// HTTP on 127.0.0.1 (its own thread while the object lives), answering
//   GET  /external/api/crosspromo/get    DIR's "list.json", each "{server}" in
//                                        it replaced by this server's address and
//                                        each "{bundles}" by the bundles' address
//   GET  /crosspromo/NAME                DIR's file NAME (404 outside DIR)
//   POST /external/api/crosspromo/stats  "ok"; a line "crosspromo stats" with
//                                        the form's fields but the device id
// Only the fields are printed: the device id is the player's.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace korv::testserver {

class CrosspromoServer {
public:
    // Throws std::runtime_error when the folder holds no "list.json" or no port can be bound.
    CrosspromoServer(std::string folder, std::string bundlesUrl);
    ~CrosspromoServer();
    CrosspromoServer(const CrosspromoServer&) = delete;
    CrosspromoServer& operator=(const CrosspromoServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    // The printed lines so far (any thread).
    std::vector<std::string> Lines() const;
    // The stats line of a form body: "crosspromo stats NAME=VALUE ..." without "device_id".
    static std::string StatsLine(const std::string& body);

private:
    std::string folder_;
    std::string bundlesUrl_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
};

}  // namespace korv::testserver
