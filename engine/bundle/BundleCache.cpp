/*
 * Keeps downloaded bundles on disk and hands one back only while its bytes still hash to the name
 * of its file. The file name is the content hash, so a name and a hash together give the path, and
 * VersionFile refuses to build one from a name that is not plain. Nothing is held in memory: each
 * call looks at the folder afresh.
 */
#include "engine/bundle/BundleCache.h"

#include <filesystem>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/HttpSettings.h"
#include "core/Log.h"

namespace korv::engine {

namespace fs = std::filesystem;

std::string Caching::Folder() { return Files::PersistentFile(kFolderName); }

bool Caching::IsPlainBundleName(const std::string& name) {
    if (name.empty()) return false;
    size_t start = 0;
    // The test is "<=" so that a trailing slash is caught: for "units/" the second round starts at
    // 6, the size, and finds an empty segment. For "units" the start moves to 6, past the size of
    // 5, and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        // Read as unsigned, so the bytes of UTF-8 letters count as 128 and up and pass, where a
        // signed char would be negative and fall below 32.
        for (unsigned char c : segment)
            if (c < 32 || c == 127 || c == '\\') return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Caching::VersionFile(const std::string& name, const Hash128& hash) {
    if (!IsPlainBundleName(name)) return std::nullopt;
    return Folder() + "/" + name + "/" + hash.ToString();
}

bool Caching::IsVersionCached(const std::string& name, const Hash128& hash) {
    auto file = VersionFile(name, hash);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

// A file over the size limit or with the wrong hash is deleted, so the next download can replace
// it. Any other read error leaves it in place, since that says nothing about its content.
std::optional<Bytes> Caching::ReadVerified(const std::string& name, const Hash128& hash) {
    auto file = VersionFile(name, hash);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) return std::nullopt;
    Bytes bytes;
    try {
        // No download is larger than a response body may be: a larger file is no bundle the cache wrote.
        bytes = ReadFileIfExists(*file, HttpSettings::MaxBodyBytes(), "the cached bundle " + name).value_or(Bytes());
    } catch (const InvalidDataException& e) {
        Log::Warning(std::string(e.what()) + "; removed");
        fs::remove(*file, error);
        return std::nullopt;
    } catch (const std::exception& e) {
        Log::Warning("Cannot read the cached bundle " + name + ": " + e.what());
        return std::nullopt;
    }
    if (Hash128::OfContent(bytes) == hash) return bytes;
    Log::Warning("The cached bundle " + name + " does not match its hash " + hash.ToString() + "; removed");
    fs::remove(*file, error);
    return std::nullopt;
}

void Caching::Store(const std::string& name, const Hash128& hash, const Bytes& bytes) {
    auto file = VersionFile(name, hash);
    if (!file) throw ArgumentException("Not a plain bundle name: " + name);
    fs::create_directories(fs::path(*file).parent_path());
    AtomicFileOutputStream output(*file);
    output.Write(bytes);
    output.Close();
}

bool Caching::ClearCachedVersion(const std::string& name, const Hash128& hash) {
    auto file = VersionFile(name, hash);
    std::error_code error;
    return file && fs::remove(*file, error);
}

bool Caching::ClearAllCachedVersions(const std::string& name) {
    if (!IsPlainBundleName(name)) return false;
    std::error_code error;
    fs::path folder = Folder() + "/" + name;
    bool any = false;
    // A missing folder gives an empty walk and so false. Names may nest, as "units" and "units/hd"
    // do, so only files named by a hash go and subfolders stay. The removal stands left of "||" so
    // that it runs for each file, even after one has succeeded.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && Hash128::Parse(entry.path().filename().string()))
            any = fs::remove(entry.path(), error) || any;
    return any;
}

bool Caching::ClearCache() {
    std::error_code error;
    return fs::remove_all(Folder(), error) > 0;
}

}  // namespace korv::engine
