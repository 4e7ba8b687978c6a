/*
 * Runs an httplib server on a background thread and answers from fixed routes first, then from
 * tables a test fills while it runs. Requests pass a counting hook before they are routed.
 * Handlers run on the server's threads and the public methods on the test's, so the tables they
 * share are guarded by lock_. httplib tries routes in the order they were registered, which is why
 * the catch-all patterns follow the specific ones.
 */
#include "support/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

#include <httplib.h>

namespace korv::test {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) { Start(); }

LoopbackServer::LoopbackServer(const TestCertificates& certificates)
    : server_(std::make_unique<httplib::SSLServer>(certificates.certFile.c_str(), certificates.keyFile.c_str())),
      https_(true) {
    // Checked before Start, so a bad certificate or key throws while no thread is running yet.
    if (!server_->is_valid()) throw std::runtime_error("the HTTPS test server cannot use its certificate");
    Start();
}

void LoopbackServer::Start() {
    httplib::Server& s = *server_;
    // Runs before routing, so paths that end in 404 are counted too, and the count is up before
    // the client has its answer. A request for "/hello?x=1" counts under "/hello" and keeps
    // "/hello?x=1" as its target. Unhandled lets the normal routing go on.
    s.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard guard(lock_);
        int count = 0;
        counts_.TryGetValue(request.path, count);
        counts_.Set(request.path, count + 1);
        targets_.Set(request.path, request.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    s.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello world", "text/plain"); });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(200000, 'x'), "text/plain"); });
    // Takes "/post" before the catch-all below, so these bodies are not kept and FailPosts does
    // not affect them.
    s.Post("/post", [](const httplib::Request& q, httplib::Response& r) { r.set_content(q.body, "text/plain"); });
    // Any other post: its body kept; answered "ok", or 500 while posts to its path fail.
    s.Post(R"(/.*)", [this](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard guard(lock_);
        std::vector<std::string> bodies = bodies_.GetValueOrDefault(q.path);
        bodies.push_back(q.body);
        bodies_.Set(q.path, std::move(bodies));
        // Checked after the body is stored: two failed posts and a good retry leave three bodies.
        if (failingPosts_.GetValueOrDefault(q.path)) {
            r.status = 500;
            return;
        }
        r.set_content("ok", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("gone", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Looks at stopping_ every 20 ms, so the destructor need not sit out the 5 seconds.
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        r.set_content("late", "text/plain");
    });
    s.Get("/cut", [](const httplib::Request&, httplib::Response& r) {
        // The first call has offset 0 and writes 100 bytes; the next has offset 100 and returns
        // false, leaving the client 900 short.
        r.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;  // drops the connection mid-body
            std::string part(100, 'c');
            sink.write(part.data(), part.size());
            return true;
        });
    });
    s.Get(R"(/loop/(\d+))", [](const httplib::Request& q, httplib::Response& r) {
        r.set_redirect("/loop/" + std::to_string(std::stoi(q.matches[1].str()) + 1));
    });
    s.Get(R"(/.*)", [this](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard guard(lock_);
        std::string target;
        Bytes body;
        // A redirect wins over a file on the same path. Paths with a fixed GET route above never
        // get here.
        if (redirects_.TryGetValue(q.path, target)) {
            r.set_redirect(target);
        } else if (files_.TryGetValue(q.path, body)) {
            r.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
        } else {
            r.status = 404;
        }
    });
    // Bound before the thread starts, so port_ is set by the time the constructor returns.
    port_ = s.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server cannot bind a loopback port");
    // The thread stays in listen_after_bind until stop(). The wait below matters to the destructor
    // as well, as stop() acts only on a running server.
    thread_ = std::thread([&s] { s.listen_after_bind(); });
    while (!s.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Set before stop(): the listening thread waits for handlers under way, so a "/slow" one must
    // be told to leave or join() would wait for it.
    stopping_ = true;
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    // The path must begin with "/", as it follows the port directly: "/hello" on port 8123 ends in
    // ":8123/hello".
    return (https_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

std::string LoopbackServer::UrlByAddress(const std::string& path) const {
    return (https_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

void LoopbackServer::Serve(const std::string& path, Bytes body) {
    std::lock_guard guard(lock_);
    files_.Set(path, std::move(body));
}

void LoopbackServer::RedirectTo(const std::string& path, const std::string& url) {
    std::lock_guard guard(lock_);
    redirects_.Set(path, url);
}

int LoopbackServer::RequestCount(const std::string& path) const {
    std::lock_guard guard(lock_);
    int count = 0;
    counts_.TryGetValue(path, count);
    return count;
}

std::vector<std::string> LoopbackServer::Bodies(const std::string& path) const {
    std::lock_guard guard(lock_);
    return bodies_.GetValueOrDefault(path);
}

void LoopbackServer::FailPosts(const std::string& path, bool fail) {
    std::lock_guard guard(lock_);
    // Passing false stores false, which the post handler treats like a path with no entry.
    failingPosts_.Set(path, fail);
}

std::string LoopbackServer::LastTarget(const std::string& path) const {
    std::lock_guard guard(lock_);
    return targets_.GetValueOrDefault(path);
}

}  // namespace korv::test
