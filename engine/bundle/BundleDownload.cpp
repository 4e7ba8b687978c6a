/*
 * Runs one bundle download from Send to a single end, either Open with the bytes or Fail with a
 * message. With a hash, Send first tries the cache and makes a request only if that yields
 * nothing. Fetched bytes then pass the hash check, are stored, and are opened last.
 */
#include "engine/bundle/BundleDownload.h"

#include "engine/bundle/BundleCache.h"

namespace korv::engine {

std::unique_ptr<BundleDownload> BundleDownload::Get(std::string url) {
    std::unique_ptr<BundleDownload> download(new BundleDownload());
    download->url_ = std::move(url);
    return download;
}

std::unique_ptr<BundleDownload> BundleDownload::GetCached(std::string url, std::string name, Hash128 hash) {
    auto download = Get(std::move(url));
    download->name_ = std::move(name);
    download->hash_ = hash;
    return download;
}

BundleDownload::~BundleDownload() = default;

// A second call does nothing. A cached bundle finishes inside this call, so listeners must be
// added to completed beforehand to hear of it.
void BundleDownload::Send() {
    if (sent_) return;
    sent_ = true;
    if (hash_) {
        // Checked before any request, because Store would throw on such a name after the whole
        // body had been fetched.
        if (!Caching::IsPlainBundleName(name_)) return Fail("not a plain bundle name: \"" + name_ + "\"");
        if (auto cached = Caching::ReadVerified(name_, *hash_)) return Open(std::move(*cached));
    }
    request_ = WebRequest::Get(url_);
    request_->allowFileUrls = true;
    request_->completed.Add([this](WebRequest&) { OnFetched(); });
    request_->Send();
}

void BundleDownload::Poll() {
    if (request_ && !done_) request_->Poll();
}

float BundleDownload::progress() const {
    if (done_) return 1;
    return request_ ? request_->progress() : 0;
}

// The hash is compared before storing, so a wrong body never reaches the cache. A failed cache
// write fails the download too, even though the bytes are good.
void BundleDownload::OnFetched() {
    if (!request_->error().empty()) return Fail(request_->error());
    Bytes body = request_->body();
    if (hash_) {
        Hash128 got = Hash128::OfContent(body);
        if (got != *hash_)
            return Fail("content hash mismatch for " + name_ + ": expected " + hash_->ToString() + ", got " +
                        got.ToString());
        try {
            Caching::Store(name_, *hash_, body);
        } catch (const std::exception& e) {
            return Fail("cannot cache " + name_ + ": " + e.what());
        }
    }
    Open(std::move(body));
}

void BundleDownload::Open(Bytes bytes) {
    try {
        bundle_ = AssetBundle::LoadFromMemory(std::move(bytes));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // Set before the event, so listeners already see isDone() as true and can take the bundle.
    done_ = true;
    completed(*this);
}

void BundleDownload::Fail(std::string error) {
    error_ = std::move(error);
    done_ = true;
    completed(*this);
}

}  // namespace korv::engine
