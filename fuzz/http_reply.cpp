// The raw HTTP reply a content server gives a download, on a loopback port:
// status line, headers and body as the input has them (a redirect's address
// is made this server's own, so that every request stays on the machine),
// fetched as a content bundle and as a plain request with a body limit of
// 64 KiB. Whatever arrives, each download ends within its time: with an error,
// or a bundle (the request with its body, within the limit); an HTTP error
// status is an error, and the progress stays within 0 to 1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "core/HttpSettings.h"
#include "core/Log.h"
#include "engine/bundle/BundleDownload.h"
#include "engine/net/WebRequest.h"
#include "fuzz/FuzzSupport.h"

using namespace korv::engine;

namespace {

constexpr size_t kBodyLimit = 64 * 1024;

// One loopback port, answering every connection with the reply of the moment, then closing it.
class ReplyServer {
public:
    ReplyServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        korv::fuzz::Expect(listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                               listen(listener_, 16) == 0 &&
                               getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0,
                           "no loopback port to listen on");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ReplyServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void SetReply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            ReadRequest(connection);
            std::string reply;
            {
                std::lock_guard lock(mutex_);
                reply = reply_;
            }
            for (size_t sent = 0; sent < reply.size();) {
                const ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }
    // Up to the request's blank line (a GET has no body), or half a second.
    static void ReadRequest(int connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 500) <= 0) return;
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string reply_;
    std::thread thread_;
};

ReplyServer& Server() {
    static ReplyServer server;
    return server;
}

// The input with the value of every "Location:" header line replaced by this server's "/next".
std::string LocalRedirects(const std::string& input) {
    std::string out;
    size_t at = 0;
    while (at < input.size()) {
        size_t end = input.find('\n', at);
        end = end == std::string::npos ? input.size() : end + 1;
        std::string line = input.substr(at, end - at);
        std::string lower = line.substr(0, 9);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        out += lower == "location:" ? "Location: " + Server().Url("/next") + "\r\n" : line;
        at = end;
    }
    return out;
}

template <class Download>
void RunToItsEnd(Download& download) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!download.isDone()) {
        korv::fuzz::Expect(std::chrono::steady_clock::now() < until, "a download did not end within its time");
        download.Poll();
        korv::fuzz::Expect(download.progress() >= 0 && download.progress() <= 1, "a progress outside 0 to 1");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256 * 1024) return 0;
    korv::fuzz::QuietLog quiet;
    korv::HttpSettings::SetTimeoutSeconds(2);
    korv::HttpSettings::SetMaxBodyBytes(kBodyLimit);
    Server().SetReply(LocalRedirects(std::string(reinterpret_cast<const char*>(data), size)));

    auto bundle = BundleDownload::Get(Server().Url("/bundle"));
    bundle->Send();
    RunToItsEnd(*bundle);
    korv::fuzz::Expect(bundle->error().empty() == (bundle->assetBundle() != nullptr), "a bundle download's end without an error or a bundle");

    auto request = WebRequest::Get(Server().Url("/file"));
    request->Send();
    RunToItsEnd(*request);
    korv::fuzz::Expect(request->body().size() <= kBodyLimit, "a body past its limit was kept");
    if (request->responseCode() >= 400) korv::fuzz::Expect(!request->error().empty(), "an HTTP error status without an error");
    korv::HttpSettings::ResetForTests();
    return 0;
}
