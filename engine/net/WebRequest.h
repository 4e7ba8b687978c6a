#pragma once
// HTTP(S) GET and form POST (and local files where a request allows them),
// run through libcurl's multi interface: Poll() moves a sent request on
// without ever waiting, and while a world is current, every sent request is
// polled once a frame in its queued-input phase. Redirects are followed up to
// five times, never from HTTPS to another scheme; HTTPS checks the server's
// certificate and host name against the CA store of HttpSettings, which also
// gives the default timeout and the body size limit.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "core/Stream.h"
#include "engine/Routine.h"

namespace korv::engine {

class WebRequestPump;

class WebRequest : public IPolledOperation {
public:
    static constexpr int kMaxRedirects = 5;

    static std::unique_ptr<WebRequest> Get(std::string url);
    // A POST of form fields, sent as application/x-www-form-urlencoded.
    static std::unique_ptr<WebRequest> Post(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(const std::string& name, const std::string& value);
    // Settable before Send(): file:// addresses are refused unless allowed;
    // the timeout and the body limit start as HttpSettings gives them.
    bool allowFileUrls = false;
    double timeoutSeconds;
    size_t maxBodyBytes;

    // Starts the transfer; a second call does nothing.
    void Send();
    // Moves the transfer on without waiting; raises `completed` once when it ends.
    void Poll();

    bool isDone() const override { return done_; }
    // 0 to 1 of the body received (0 while its length is unknown); 1 once done.
    float progress() const;
    // The last HTTP status (0 for none, and for files).
    long responseCode() const { return responseCode_; }
    // Empty on success; else what went wrong (a transport fault, or "HTTP error CODE").
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    const Bytes& body() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    korv::Event<WebRequest&> completed;

private:
    friend class WebRequestPump;
    struct Transfer;
    explicit WebRequest(std::string url);
    void Finish(int curlCode);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, int64_t total, int64_t now, int64_t, int64_t);

    std::string url_;
    std::string postBody_;
    bool post_ = false;
    std::vector<std::string> headers_;
    std::unique_ptr<Transfer> transfer_;
    bool sent_ = false;
    bool done_ = false;
    bool tooLarge_ = false;
    int64_t expected_ = 0;
    long responseCode_ = 0;
    std::string error_;
    Bytes body_;
    char errorBuffer_[256] = {};
};

// Form encoding of fields: "a=1&b=x%20y".
std::string EncodeFormFields(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace korv::engine
