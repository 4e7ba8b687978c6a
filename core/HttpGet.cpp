/*
 * Runs each GET as a blocking libcurl transfer on its own thread while the caller polls the
 * returned request. CurlGetRequest copies the settings and starts the thread, RunGet builds the
 * result, and an atomic flag publishes it. HttpClient keeps the installed client as a borrowed
 * pointer and uses a static libcurl client when that is null. RecordingHttpClient answers from its
 * script without network or threads, sharing a State with each request it hands out.
 */
#include "core/HttpGet.h"

#include <atomic>
#include <curl/curl.h>
#include <thread>

#include "core/HttpSettings.h"

namespace korv {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

struct BodySink {
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
};

// libcurl calls this for each arriving piece and aborts the transfer when the return value differs
// from the piece's size. A body of exactly the limit passes: with limit 10 and 8 bytes held, a
// piece of 2 is kept and a piece of 3 is refused whole.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    if (sink->body.size() + n > sink->limit) {
        sink->tooLarge = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

HttpGetResult RunGet(const std::string& url, double timeoutSeconds, const std::string& caFile, size_t limit) {
    // A local static is built once even when several transfer threads arrive together, so
    // curl_global_init has finished before any of them creates a handle.
    static CurlGlobal global;
    HttpGetResult result;
    CURL* curl = curl_easy_init();
    if (!curl) return {true, 0, "libcurl cannot start a transfer", ""};
    BodySink sink;
    sink.limit = limit;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    // libcurl takes whole milliseconds as a long: 2.5 seconds becomes 2500.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    // Must come before the cleanup, which frees the handle the status is read from.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    // Tested before the libcurl code because the callback's abort also sets one, and its generic
    // text would hide the real reason.
    if (sink.tooLarge) {
        result.failed = true;
        result.error = "the body is larger than " + std::to_string(limit) + " bytes";
    } else if (code != CURLE_OK) {
        result.failed = true;
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status >= 400) {
        result.failed = true;
        result.error = "HTTP error " + std::to_string(result.status);
    }
    // Done after failures too, so an error page or the part received so far stays readable.
    result.body = std::move(sink.body);
    return result;
}

class CurlGetRequest : public IHttpGetRequest {
public:
    CurlGetRequest(std::string url, double timeoutSeconds) {
        // The settings are read here, on the caller's thread.
        thread_ = std::thread([this, url = std::move(url), timeoutSeconds, ca = HttpSettings::CaFile(),
                               limit = HttpSettings::MaxBodyBytes()] {
            result_ = RunGet(url, timeoutSeconds, ca, limit);
            // Set last: a poller that sees true may then read result_ without a lock.
            done_ = true;
        });
    }
    // Waits because the thread still writes to this object's members; destroying an unjoined
    // std::thread would also terminate the process.
    ~CurlGetRequest() override { thread_.join(); }
    bool IsDone() const override { return done_; }
    // Before completion this is a default result, with failed false and status 0, so check
    // IsDone() first.
    HttpGetResult Result() const override { return done_ ? result_ : HttpGetResult{}; }

private:
    std::atomic<bool> done_{false};
    HttpGetResult result_;
    std::thread thread_;
};

class RecordedGetRequest : public IHttpGetRequest {
public:
    explicit RecordedGetRequest(std::shared_ptr<RecordingHttpClient::State> state) : state_(std::move(state)) {}
    bool IsDone() const override { return state_->done; }
    HttpGetResult Result() const override { return state_->result; }

private:
    // Shared with the client's open list, so Complete() can still mark a request the caller has
    // dropped, and a request can outlive the client.
    std::shared_ptr<RecordingHttpClient::State> state_;
};

IHttpClient*& Installed() {
    static IHttpClient* client = nullptr;
    return client;
}

}  // namespace

std::unique_ptr<IHttpGetRequest> CurlHttpClient::Get(const std::string& url, double timeoutSeconds) {
    return std::make_unique<CurlGetRequest>(url, timeoutSeconds);
}

IHttpClient& HttpClient::Current() {
    static CurlHttpClient curl;
    return Installed() ? *Installed() : curl;
}

IHttpClient* HttpClient::SetCurrent(IHttpClient* client) {
    IHttpClient* previous = Installed();
    Installed() = client;
    return previous;
}

std::string HttpClient::EscapeQueryValue(const std::string& text) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    // Works on bytes: a space becomes "%20", and a two-byte UTF-8 character such as C3 A9 becomes
    // "%C3%A9". The unsigned type keeps the digit indexes below in 0 to 15 for bytes above 127.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
    return out;
}

std::unique_ptr<IHttpGetRequest> RecordingHttpClient::Get(const std::string& url, double timeoutSeconds) {
    calls.push_back({url, timeoutSeconds});
    auto state = std::make_shared<State>();
    if (results.empty()) {
        state->result = {true, 0, "no answer scripted", ""};
    } else {
        state->result = results.front();
        results.erase(results.begin());
    }
    if (completeAtOnce) state->done = true;
    else open_.push_back(state);
    return std::make_unique<RecordedGetRequest>(state);
}

void RecordingHttpClient::Complete() {
    for (auto& state : open_) state->done = true;
    open_.clear();
}

}  // namespace korv
