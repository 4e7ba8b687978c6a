/*
 * Both public loads pass through LoadBytes, which answers from the stored copy or starts a
 * WebRequest, and differ just in how they turn the bytes into a result. Requests are held in one
 * static Downloads, because a request has to outlive the event it is raising. Stored and Store
 * both name the file through FileFor, so a load finds what an earlier one wrote. Faults in reading
 * or writing a copy are logged and count as having no copy, so a download that arrived is still
 * answered.
 */
#include "engine/net/UrlFileCache.h"

#include <cstdio>
#include <filesystem>
#include <list>
#include <span>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "engine/net/WebRequest.h"

namespace korv::engine {

namespace {

namespace fs = std::filesystem;

using BytesDone = std::function<void(std::optional<Bytes>, std::string error, bool fromCache)>;

// The downloads under way, and those that ended: a request is still raising
// its event while its answer runs (and the answer may start other loads), so
// the ended ones go only when the next answer starts outside every answer.
struct Downloads {
    std::list<std::unique_ptr<WebRequest>> running;
    std::vector<std::unique_ptr<WebRequest>> ended;
    // Answers running now, nested ones included: it reaches 2 when an answer starts a load that is
    // refused inside Send.
    int answering = 0;
};

Downloads& S() {
    static Downloads downloads;
    return downloads;
}

// The stored copy, when there is one young enough for the options.
std::optional<Bytes> Stored(const std::string& url, const UrlFileCache::Options& options) {
    const std::string path = UrlFileCache::FileFor(url);
    // With an error code a missing file does not throw; it ends as nullopt on the next check.
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    if (!options.unlimitedLife) {
        const auto age = std::chrono::duration<double>(fs::file_time_type::clock::now() - written).count();
        // An age of 80000 seconds passes and 90000 does not, the limit being 86400. The old file
        // stays on disk until a later Store replaces it.
        if (age > UrlFileCache::kLifeSeconds) return std::nullopt;
    }
    try {
        return ReadFileIfExists(path);
    } catch (const std::exception& e) {
        Log::Warning("UrlFileCache: the stored copy of " + url + " is unreadable: " + e.what());
        return std::nullopt;
    }
}

void Store(const std::string& url, const Bytes& bytes) {
    const std::string path = UrlFileCache::FileFor(url);
    try {
        std::error_code error;
        fs::create_directories(fs::path(path).parent_path(), error);
        WriteAllBytes(path, std::span<const uint8_t>(bytes.data(), bytes.size()));
    } catch (const std::exception& e) {
        Log::Warning("UrlFileCache: " + url + " could not be stored: " + e.what());
    }
}

void LoadBytes(const std::string& url, const UrlFileCache::Options& options, BytesDone done) {
    if (options.useCache) {
        if (std::optional<Bytes> stored = Stored(url, options)) {
            done(std::move(stored), "", true);
            return;
        }
    }
    // The request goes into the list before Send, since Send may finish at once and the handler
    // looks for it there.
    S().running.push_back(WebRequest::Get(url));
    WebRequest* request = S().running.back().get();
    request->completed.Add([url, options, done = std::move(done)](WebRequest& r) {
        Downloads& downloads = S();
        // At a count of 0 no ended request is still inside its event, so they can be destroyed.
        // The current one is still in running and is not touched.
        if (downloads.answering == 0) downloads.ended.clear();
        for (auto it = downloads.running.begin(); it != downloads.running.end(); ++it) {
            if (it->get() != &r) continue;
            // Moving the pointer keeps the request at the same address, so r stays valid below;
            // the break is needed because erase ends the iterator.
            downloads.ended.push_back(std::move(*it));
            downloads.running.erase(it);
            break;
        }
        ++downloads.answering;
        if (r.error().empty()) {
            if (options.keepOnDisk || options.saveData) Store(url, r.body());
            // An HTTP status of 400 or more sets the error too, so an error page is neither stored
            // nor answered as content.
            done(r.body(), "", false);
        } else if (std::optional<Bytes> stored = options.cacheAsBackup || options.useCache ? Stored(url, options) : std::nullopt) {
            done(std::move(stored), "", true);
        } else {
            done(std::nullopt, r.error(), false);
        }
        --downloads.answering;
    });
    request->Send();
}

}  // namespace

std::string UrlFileCache::FileFor(const std::string& url) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    // Padded to 16 hex digits, so with its end mark the name takes 17 of the 32 bytes. A change to
    // the hash would leave the existing copies unfound.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return Files::PersistentFile(std::string("url_cache/") + name);
}

void UrlFileCache::LoadText(const std::string& url, Options options, Parameters parameters,
                            std::function<void(TextResult)> done) {
    LoadBytes(url, options, [parameters = std::move(parameters), done = std::move(done)](
                                std::optional<Bytes> bytes, std::string error, bool fromCache) {
        TextResult result;
        if (bytes) result.text = std::string(bytes->begin(), bytes->end());
        result.error = std::move(error);
        result.fromCache = fromCache;
        result.parameters = parameters;
        done(std::move(result));
    });
}

void UrlFileCache::LoadImage(const std::string& url, Options options, Parameters parameters,
                             std::function<void(ImageResult)> done) {
    LoadBytes(url, options, [url, parameters = std::move(parameters), done = std::move(done)](
                                std::optional<Bytes> bytes, std::string error, bool fromCache) {
        ImageResult result;
        result.error = std::move(error);
        result.fromCache = fromCache;
        result.parameters = parameters;
        if (bytes) {
            try {
                auto image = std::make_shared<Texture2D>();
                image->LoadImage(*bytes);
                image->name = url;
                result.image = std::move(image);
            } catch (const std::exception& e) {
                // The picture is assigned after LoadImage succeeds, so a throw leaves it null.
                // fromCache still tells where the bad bytes came from.
                result.error = url + " is no picture: " + e.what();
            }
        }
        done(std::move(result));
    });
}

void UrlFileCache::ResetForTests() {
    S().running.clear();
    S().ended.clear();
}

}  // namespace korv::engine
