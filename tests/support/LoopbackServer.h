#pragma once
// A faulty HTTP or HTTPS server on a loopback port the system picks, run on
// its own thread while the object lives. Besides the files and redirects a
// test gives it, it answers:
//   /hello        "hello world"
//   /big          200,000 bytes of 'x'
//   /post         the request's body, as received (echoed)
//   any other POST "ok" (500 while posts to its path fail), its body kept
//   /missing      404 with the body "gone"
//   /slow         nothing until the server stops (at most 5 seconds)
//   /cut          announces 1,000 bytes, sends 100 and closes the connection
//   /loop/N       a redirect to /loop/N+1, forever

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Dictionary.h"
#include "core/Stream.h"
#include "support/TestCertificates.h"

namespace httplib {
class Server;
}

namespace korv::test {

class LoopbackServer {
public:
    LoopbackServer();
    // HTTPS with the given server certificate; its addresses name "localhost".
    explicit LoopbackServer(const TestCertificates& certificates);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/path" (or "https://localhost:PORT/path").
    std::string Url(const std::string& path) const;
    // The same on 127.0.0.1, for a name the certificate does not hold.
    std::string UrlByAddress(const std::string& path) const;

    void Serve(const std::string& path, Bytes body);
    void RedirectTo(const std::string& path, const std::string& url);
    // How many requests reached the path.
    int RequestCount(const std::string& path) const;
    // The bodies of the posts to the path, in order.
    std::vector<std::string> Bodies(const std::string& path) const;
    // Posts to the path answer 500 (or "ok" again).
    void FailPosts(const std::string& path, bool fail = true);
    // The target (path and query, as sent) of the last request to the path; empty for none.
    std::string LastTarget(const std::string& path) const;

private:
    void Start();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    bool https_ = false;
    int port_ = 0;
    mutable std::mutex lock_;
    korv::Dictionary<std::string, Bytes> files_;
    korv::Dictionary<std::string, std::string> redirects_;
    korv::Dictionary<std::string, int> counts_;
    korv::Dictionary<std::string, std::string> targets_;
    korv::Dictionary<std::string, std::vector<std::string>> bodies_;
    korv::Dictionary<std::string, bool> failingPosts_;
};

}  // namespace korv::test
