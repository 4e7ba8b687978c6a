#pragma once
// Loads an address as text or as a picture, keeping copies in the data
// folder's "url_cache" (one file an address, written whole to a new file and
// renamed). How a load goes is its options':
//   keepOnDisk     a download is stored
//   unlimitedLife  a stored copy never expires (else one older than a day is not used)
//   cacheAsBackup  the network first; the stored copy when the download fails
//   useCache       the stored copy when there is one, without a download
//   saveData       download, and store what came
// The parameters given with a load come back with its result. A load from a
// stored copy answers at once; a download answers from a later frame (its
// request is polled by the world).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace korv::engine {

class UrlFileCache {
public:
    struct Options {
        bool keepOnDisk = false;
        bool unlimitedLife = false;
        bool cacheAsBackup = false;
        bool useCache = false;
        bool saveData = false;
    };
    using Parameters = std::map<std::string, std::string>;
    struct TextResult {
        std::optional<std::string> text;  // none: nothing loaded
        std::string error;                // what went wrong, when nothing loaded
        bool fromCache = false;
        Parameters parameters;
    };
    struct ImageResult {
        std::shared_ptr<Texture2D> image;  // null: nothing loaded, or no picture
        std::string error;
        bool fromCache = false;
        Parameters parameters;
    };
    static constexpr double kLifeSeconds = 24 * 60 * 60;

    static void LoadText(const std::string& url, Options options, Parameters parameters,
                         std::function<void(TextResult)> done);
    // The bytes must be a PNG; anything else answers without a picture, naming the fault.
    static void LoadImage(const std::string& url, Options options, Parameters parameters,
                          std::function<void(ImageResult)> done);
    // The stored copy's path for an address (whether or not it exists).
    static std::string FileFor(const std::string& url);
    // Downloads under way are dropped without an answer.
    static void ResetForTests();
};

}  // namespace korv::engine
