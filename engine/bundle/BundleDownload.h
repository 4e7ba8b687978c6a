#pragma once
// Downloading a content bundle: plain (past the cache), or cached by its
// content hash. A cached download serves the cached file of that name and
// hash once its content checks, making no request; otherwise it fetches the
// bundle, checks its hash and writes it to the cache atomically. Addresses
// may be file:// ones. The download is advanced by its web request (polled
// each frame while a world is current, or by Poll()).

#include <memory>
#include <optional>
#include <string>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Hash128.h"
#include "engine/net/WebRequest.h"

namespace korv::engine {

class BundleDownload : public IPolledOperation {
public:
    static std::unique_ptr<BundleDownload> Get(std::string url);
    static std::unique_ptr<BundleDownload> GetCached(std::string url, std::string name, Hash128 hash);
    ~BundleDownload() override;

    // Starts it (served from the cache at once when it can be).
    void Send();
    void Poll();
    bool isDone() const override { return done_; }
    float progress() const;
    // Empty on success.
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    // Whether a web request was made.
    bool madeRequest() const { return request_ != nullptr; }
    // The bundle once done without error (the caller takes it).
    std::unique_ptr<AssetBundle> TakeAssetBundle() { return std::move(bundle_); }
    AssetBundle* assetBundle() const { return bundle_.get(); }
    korv::Event<BundleDownload&> completed;

private:
    BundleDownload() = default;
    void OnFetched();
    void Open(Bytes bytes);
    void Fail(std::string error);

    std::string url_;
    std::string name_;
    std::optional<Hash128> hash_;
    std::unique_ptr<WebRequest> request_;
    std::unique_ptr<AssetBundle> bundle_;
    std::string error_;
    bool sent_ = false;
    bool done_ = false;
};

}  // namespace korv::engine
