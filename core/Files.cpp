/*
 * Resolves resource and persistent file names to paths, using two optional folder overrides and a
 * list of fallback folders kept as globals behind one mutex. An unset override is worked out from
 * the environment at each query, so no default is cached. Both lookups vet the name with
 * IsContainedPath before joining it to a folder; ResourceFile answers nullopt for a refused name,
 * where PersistentFile throws. ScopedFolders swaps the overrides and puts them back on
 * destruction, so nested scopes must end in reverse order.
 */
#include "core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>

#include "core/Exceptions.h"

namespace korv {
namespace {

// Guards the three globals below. It is not recursive, so code holding it must not call the public
// getters; ResourceFile and PersistentFile go through those getters and take no lock themselves.
std::mutex g_mutex;
// nullopt means not set, which differs from a set empty string: that one is used as it is, and
// Join then returns the bare name.
std::optional<std::string> g_resourcesRoot;
std::optional<std::string> g_persistentPath;
std::vector<std::string> g_resourceFallbacks;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string DefaultResourcesRoot() {
    std::string env = Env("KORVANE_RESOURCES");
    return env.empty() ? std::string(".") : env;
}

std::string DefaultPersistentDataPath() {
    std::string env = Env("KORVANE_DATA");
    if (!env.empty()) return env;
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/korvane";  // relative values are ignored, as XDG asks
    std::string home = Env("HOME");
    if (!home.empty()) return home + "/.local/share/korvane";
    return "korvane-data";
}

// The folder and a relative name with one "/" between (as a path's "/" joins them).
std::string Join(const std::string& folder, const std::string& name) {
    // A "/" added to an empty folder would turn "a.txt" into "/a.txt", a file at the filesystem
    // root.
    if (folder.empty()) return name;
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    joined += folder;
    if (folder.back() != '/') joined += '/';
    joined += name;
    return joined;
}

}  // namespace

std::string Files::ResourcesRoot() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_resourcesRoot ? *g_resourcesRoot : DefaultResourcesRoot();
}

void Files::SetResourcesRoot(const std::string& folder) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resourcesRoot = folder;
}

std::vector<std::string> Files::ResourceFallbacks() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_resourceFallbacks;
}

void Files::SetResourceFallbacks(const std::vector<std::string>& folders) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resourceFallbacks = folders;
}

std::string Files::PersistentDataPath() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_persistentPath ? *g_persistentPath : DefaultPersistentDataPath();
}

void Files::SetPersistentDataPath(const std::string& folder) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_persistentPath = folder;
}

void Files::ResetForTests() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resourcesRoot.reset();
    g_persistentPath.reset();
    g_resourceFallbacks.clear();
}

Files::ScopedFolders::ScopedFolders(const std::string& resourcesRoot, const std::string& persistentDataPath) {
    std::lock_guard<std::mutex> lock(g_mutex);
    previousResourcesRoot_ = std::exchange(g_resourcesRoot, resourcesRoot);
    previousPersistentDataPath_ = std::exchange(g_persistentPath, persistentDataPath);
    // Copied, not exchanged: the current fallbacks stay in force inside the scope, and changes
    // made there are undone when it ends.
    previousResourceFallbacks_ = g_resourceFallbacks;
}

Files::ScopedFolders::~ScopedFolders() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resourcesRoot = std::move(previousResourcesRoot_);
    g_persistentPath = std::move(previousPersistentDataPath_);
    g_resourceFallbacks = std::move(previousResourceFallbacks_);
}

bool Files::IsContainedPath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    if (path.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Compares whole parts, so "a/../b" is refused at its second part while "a..b" passes. Without
    // a further separator, end becomes the size and start moves past it, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Files::ResourceFile(const std::string& resourcePath) {
    if (!IsContainedPath(resourcePath)) return std::nullopt;
    std::string inRoot = Join(ResourcesRoot(), resourcePath);
    const std::vector<std::string> fallbacks = ResourceFallbacks();
    // With no fallbacks the disk is not consulted, so the returned path may name a missing file.
    if (fallbacks.empty()) return inRoot;
    // With an error_code, exists() reports a failed check as false instead of throwing, and the
    // search moves on to the next folder.
    std::error_code ec;
    if (std::filesystem::exists(inRoot, ec)) return inRoot;
    for (const std::string& folder : fallbacks) {
        std::string inFallback = Join(folder, resourcePath);
        if (std::filesystem::exists(inFallback, ec)) return inFallback;
    }
    return inRoot;
}

std::string Files::PersistentFile(const std::string& fileName) {
    if (!IsContainedPath(fileName))
        throw ArgumentException("Persistent file name must be a relative path inside the data folder: '" + fileName + "'");
    return Join(PersistentDataPath(), fileName);
}

}  // namespace korv
