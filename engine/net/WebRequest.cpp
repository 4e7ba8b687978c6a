/*
 * A request is set up, given its handlers and then sent; Send either refuses the address or builds
 * a curl transfer and polls it once. After that WebRequestPump polls it each frame of the world,
 * or the caller does when no world is current. Poll passes a finished transfer to Finish, which
 * settles error and body, leaves the pump and raises completed. The request and the pump point at
 * each other, so whichever goes first has to unhook itself from the other.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <curl/curl.h>

#include "core/HttpSettings.h"
#include "engine/World.h"

namespace korv::engine {

namespace {

void InitCurlOnce() {
    // The initialiser of a static local runs once, even with several threads arriving, which puts
    // the global setup ahead of the handles Send creates.
    static const bool ready = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)ready;
}

bool StartsWith(const std::string& text, const char* prefix) {
    std::string lower = text.substr(0, std::char_traits<char>::length(prefix));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == prefix;
}

}  // namespace

struct WebRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    World* world = nullptr;
    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list goes last because curl uses it without copying it.
    ~Transfer() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        if (headers) curl_slist_free_all(headers);
    }
};

// The world's sent requests, polled once a frame.
class WebRequestPump : public WorldService {
public:
    explicit WebRequestPump(World& world) {
        world.AddPhaseWork(FramePhase::Input, [this] {
            // Polling can raise completed, whose handlers may send or destroy requests, so the
            // loop walks a copy. The search in the real list skips a request removed earlier in
            // the same pass, whose pointer may be dangling.
            auto live = requests_;
            for (WebRequest* request : live)
                if (std::find(requests_.begin(), requests_.end(), request) != requests_.end()) request->Poll();
        });
    }
    ~WebRequestPump() override {
        // Without this a request outliving the world would call into it from its destructor or
        // from Finish.
        for (WebRequest* request : requests_) request->transfer_->world = nullptr;
    }
    void Add(WebRequest* request) { requests_.push_back(request); }
    void Remove(WebRequest* request) { std::erase(requests_, request); }

private:
    // Not owned: a request takes itself out in Finish or in its destructor.
    std::vector<WebRequest*> requests_;
};

std::string EncodeFormFields(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        for (const std::string* part : {&name, &value}) {
            char* escaped = curl_easy_escape(nullptr, part->c_str(), static_cast<int>(part->size()));
            out += escaped ? escaped : "";
            curl_free(escaped);
            // Compares addresses, not texts, so the "=" follows the name even when name and value
            // are equal. The fields q = "a&b" and n = "" give "q=a%26b&n=".
            if (part == &name) out += '=';
        }
    }
    return out;
}

WebRequest::WebRequest(std::string url)
    : timeoutSeconds(HttpSettings::TimeoutSeconds()), maxBodyBytes(HttpSettings::MaxBodyBytes()), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    if (transfer_ && transfer_->world) transfer_->world->Service<WebRequestPump>().Remove(this);
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) { return std::unique_ptr<WebRequest>(new WebRequest(std::move(url))); }

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    auto request = std::unique_ptr<WebRequest>(new WebRequest(std::move(url)));
    request->post_ = true;
    request->postBody_ = EncodeFormFields(fields);
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) { headers_.push_back(name + ": " + value); }

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    size_t n = size * count;
    // Written as a subtraction so that the sum cannot overflow, with min keeping it from going
    // below 0. With a limit of 100 and 60 bytes held, 40 more fit and 41 end the transfer.
    if (n > request.maxBodyBytes - std::min(request.maxBodyBytes, request.body_.size())) {
        request.tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    request.body_.insert(request.body_.end(), data, data + n);
    return n;
}

int WebRequest::OnProgress(void* self, int64_t total, int64_t, int64_t, int64_t) {
    // The total stays 0 while the length is unknown, which progress() reports as 0. Returning
    // anything but 0 would make curl abort.
    static_cast<WebRequest*>(self)->expected_ = total;
    return 0;
}

void WebRequest::Send() {
    if (sent_) return;
    // Set before anything can raise completed, so a handler calling Send again does nothing. A
    // refused address raises the event inside this call, so handlers must be added beforehand.
    sent_ = true;
    bool https = StartsWith(url_, "https://");
    bool file = StartsWith(url_, "file://");
    if (file && !allowFileUrls) {
        error_ = "file:// addresses are not allowed for this request";
        done_ = true;
        completed(*this);
        return;
    }
    if (!file && !https && !StartsWith(url_, "http://")) {
        error_ = "unsupported address: " + url_;
        done_ = true;
        completed(*this);
        return;
    }
    InitCurlOnce();
    transfer_ = std::make_unique<Transfer>();
    transfer_->multi = curl_multi_init();
    transfer_->easy = curl_easy_init();
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, file ? "file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    // Keeps a request begun over HTTPS from being redirected to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, redirects included: 2.5 seconds become 2500. A result of 0 means
    // no limit to curl.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    // Stops a body whose announced length is too large before it is read; OnBody catches those
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string ca = HttpSettings::CaFile();
    if (!ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Curl writes into this member during the transfer, so the request must stay where it is;
    // Finish adds the text to its error.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    if (post_) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody_.size()));
        // Curl keeps the pointer and copies nothing, so postBody_ must not change until the
        // transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.c_str());
    }
    for (const std::string& header : headers_) transfer_->headers = curl_slist_append(transfer_->headers, header.c_str());
    if (transfer_->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    curl_multi_add_handle(transfer_->multi, easy);
    if (World* world = World::CurrentOrNull()) {
        transfer_->world = world;
        // Joined before the first Poll, which may already finish the transfer, so that Finish can
        // take the request out again.
        world->Service<WebRequestPump>().Add(this);
    }
    Poll();
}

void WebRequest::Poll() {
    if (done_ || !transfer_) return;
    int running = 0;
    curl_multi_perform(transfer_->multi, &running);
    int queued = 0;
    // The loop reads transfer_ again after Finish has raised completed, so a handler must not
    // destroy the request it is given.
    while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &queued))
        if (message->msg == CURLMSG_DONE) Finish(message->data.result);
}

void WebRequest::Finish(int curlCode) {
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    // Checked first, because a body refused by OnBody reaches here as a mere write error and would
    // get a misleading description.
    if (tooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
        error_ = "the body is larger than the " + std::to_string(maxBodyBytes) + " bytes allowed";
        body_.clear();
    } else if (curlCode != CURLE_OK) {
        error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
        if (errorBuffer_[0]) error_ += std::string(": ") + errorBuffer_;
        body_.clear();
    } else if (responseCode_ >= 400) {
        // The body is kept here, unlike in the other failures, so the caller can read what the
        // server said.
        error_ = "HTTP error " + std::to_string(responseCode_);
    }
    if (transfer_->world) {
        transfer_->world->Service<WebRequestPump>().Remove(this);
        transfer_->world = nullptr;
    }
    // Set before the event, so handlers see isDone() as true and a nested Poll returns at once.
    done_ = true;
    completed(*this);
}

float WebRequest::progress() const {
    if (done_) return 1;
    if (expected_ <= 0) return 0;
    return std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(expected_));
}

}  // namespace korv::engine
