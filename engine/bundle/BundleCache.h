#pragma once
// The download cache of content bundles: a subfolder of the persistent data
// folder holding, per bundle name, the file of each cached hash
// ("<cache>/<name>/<hash>"). A bundle name must be plain path segments
// (see IsPlainBundleName) before it names a file.

#include <optional>
#include <string>

#include "core/Stream.h"
#include "engine/bundle/Hash128.h"

namespace korv::engine {

class Caching {
public:
    static constexpr const char* kFolderName = "BundleCache";
    // <persistent data folder>/BundleCache
    static std::string Folder();
    // Segments joined by "/", none empty, ".", "..", with a backslash or a byte below 32 (or 127).
    static bool IsPlainBundleName(const std::string& name);
    // Whether a file is cached for that name and hash (its content is checked when served).
    static bool IsVersionCached(const std::string& name, const Hash128& hash);
    // The cached bytes when their content has that hash; a cached file that
    // fails the check is removed. Nullopt for a name that is not plain.
    static std::optional<Bytes> ReadVerified(const std::string& name, const Hash128& hash);
    // Writes the bytes atomically; throws ArgumentException for a name that is not plain.
    static void Store(const std::string& name, const Hash128& hash, const Bytes& bytes);
    // Drops the cached version; true when one was there.
    static bool ClearCachedVersion(const std::string& name, const Hash128& hash);
    // Drops every cached version of the bundle.
    static bool ClearAllCachedVersions(const std::string& name);
    // Drops the whole cache.
    static bool ClearCache();

private:
    static std::optional<std::string> VersionFile(const std::string& name, const Hash128& hash);
};

}  // namespace korv::engine
