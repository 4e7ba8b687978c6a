#pragma once
// An HTTP(S) GET that a frame-driven caller starts and then polls: the
// interface, the libcurl client (HTTPS checks the server's certificate and
// host name against the CA store of HttpSettings; no redirects; the body is
// kept up to HttpSettings' limit) and a recording client for tests.

#include <memory>
#include <string>
#include <vector>

namespace korv {

struct HttpGetResult {
    // The transfer failed (no connection, time-out, certificate refused, body
    // too large) or the server answered with an HTTP error status.
    bool failed = false;
    long status = 0;    // the HTTP status; 0 when none came
    std::string error;  // what went wrong, when failed
    std::string body;
};

class IHttpGetRequest {
public:
    virtual ~IHttpGetRequest() = default;
    virtual bool IsDone() const = 0;
    // The outcome, once done.
    virtual HttpGetResult Result() const = 0;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Starts a GET of the address that may take at most `timeoutSeconds`.
    virtual std::unique_ptr<IHttpGetRequest> Get(const std::string& url, double timeoutSeconds) = 0;
};

// libcurl, one transfer per request on a thread of its own (the request's
// destructor waits for it: at most its time-out).
class CurlHttpClient : public IHttpClient {
public:
    std::unique_ptr<IHttpGetRequest> Get(const std::string& url, double timeoutSeconds) override;
};

// The installed client (libcurl unless set).
class HttpClient {
public:
    static IHttpClient& Current();
    // Installs a client the caller keeps alive (null restores libcurl); returns the previous one.
    static IHttpClient* SetCurrent(IHttpClient* client);
    // The text percent-encoded for a query value (RFC 3986 unreserved characters kept).
    static std::string EscapeQueryValue(const std::string& text);
};

// Records every GET; each is answered with the next scripted result (a failed
// "no answer scripted" when none is left), done at once or when Complete() runs.
class RecordingHttpClient : public IHttpClient {
public:
    struct Call {
        std::string url;
        double timeoutSeconds = 0;
    };
    std::unique_ptr<IHttpGetRequest> Get(const std::string& url, double timeoutSeconds) override;
    // Finishes every request still open.
    void Complete();

    std::vector<HttpGetResult> results;  // taken from the front
    bool completeAtOnce = true;
    std::vector<Call> calls;

    struct State {
        bool done = false;
        HttpGetResult result;
    };

private:
    std::vector<std::shared_ptr<State>> open_;
};

}  // namespace korv
