/*
 * Maps file names to paths through korv::Files and reads, writes, lists and deletes what is there.
 * Resource loading reports failure by logging and returning null, while most persistent-file calls
 * throw IOException, so callers of the two groups handle errors differently. The filesystem calls
 * take an error_code, which lets each function decide whether a missing file or folder is a
 * failure. The copy buffer and its lock are the only state shared between calls.
 */
#include "core/UtilitesFiles.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"

namespace fs = std::filesystem;

namespace {

// Guards g_buffer, which all callers of CopyStream share.
std::mutex g_bufferLock;
std::array<uint8_t, 32768> g_buffer;

}  // namespace

std::unique_ptr<korv::MemoryStream> UtilitesFiles::LoadBinary(const std::string& filePath) {
    if (filePath.empty()) return nullptr;
    // Exactly one separator is dropped: "/Export/a" becomes "Export/a", and a lone "/" becomes
    // empty and gives null below.
    std::string path = (filePath[0] == '/' || filePath[0] == '\\') ? filePath.substr(1) : filePath;
    if (path.empty()) return nullptr;
    std::optional<std::string> file = korv::Files::ResourceFile(path);
    if (!file) {
        Log::Error("Resource path leaves the resources folder: '" + filePath + "'");
        return nullptr;
    }
    try {
        std::optional<korv::Bytes> bytes = korv::ReadFileIfExists(*file);
        return bytes ? std::make_unique<korv::MemoryStream>(std::move(*bytes)) : nullptr;
    } catch (const korv::IOException& e) {
        // The caller gets the same null as for a missing resource; only the log tells the two
        // apart.
        Log::Error("Could not read resource '" + filePath + "'", &e);
        return nullptr;
    }
}

std::unique_ptr<korv::MemoryStream> UtilitesFiles::GetMissionQuestData(const std::string& sceneName) {
    return LoadBinary("/Export/" + sceneName + "_events");
}

std::optional<korv::Bytes> UtilitesFiles::ReadPersistentFile(const std::string& fileName) {
    const std::string file = korv::Files::PersistentFile(fileName);
    try {
        return korv::ReadFileIfExists(file, MAX_PERSISTENT_FILE_BYTES, fileName);
    } catch (const korv::IOException& e) {
        throw korv::IOException(fileName + ": " + e.what());
    }
}

std::string UtilitesFiles::MovePersistentFileAside(const std::string& fileName) {
    korv::MoveFileAside(korv::Files::PersistentFile(fileName));
    return fileName + ".corrupt";
}

std::unique_ptr<korv::Stream> UtilitesFiles::OpenPersistentFileInput(const std::string& fileName) {
    std::string file = korv::Files::PersistentFile(fileName);
    std::error_code ec;
    // A folder of that name also gives null, as does a file whose type cannot be read.
    if (!fs::is_regular_file(file, ec)) return nullptr;
    return std::make_unique<korv::FileInputStream>(file);
}

std::unique_ptr<korv::Stream> UtilitesFiles::OpenPersistentFileOutput(const std::string& fileName) {
    std::string file = korv::Files::PersistentFile(fileName);
    std::error_code ec;
    const fs::path folder = fs::path(file).parent_path();
    // An existing folder is no error here. A file name with a subfolder has that subfolder created
    // too.
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) throw korv::IOException("Could not create the folder of '" + file + "': " + ec.message());
    return std::make_unique<korv::AtomicFileOutputStream>(file);
}

std::optional<korv::HashSet<std::string>> UtilitesFiles::ListPersistentFiles() {
    const fs::path folder = korv::Files::PersistentDataPath();
    korv::HashSet<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        // A folder that does not exist yet simply holds no files; other errors must not look like
        // an empty folder.
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return names;
        return std::nullopt;
    }
    // A failed increment turns the iterator into the end iterator and sets ec, so the loop stops
    // normally and the check after it keeps a partial list from being returned.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) names.Add(it->path().filename().string());
    if (ec) return std::nullopt;
    return names;
}

void UtilitesFiles::DeletePersistentFile(const std::string& fileName) {
    std::string file = korv::Files::PersistentFile(fileName);
    std::error_code ec;
    // Tested first because fs::remove would also delete an empty folder.
    if (fs::is_directory(file, ec)) throw korv::IOException("Cannot delete '" + file + "': it is a folder");
    // Removing a missing file returns false without setting ec, so it passes as done.
    fs::remove(file, ec);
    if (ec) throw korv::IOException("Could not delete '" + file + "': " + ec.message());
}

void UtilitesFiles::DeleteAllPersistentFiles(const korv::HashSet<std::string>& kept) {
    const fs::path folder = korv::Files::PersistentDataPath();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // List first, then delete, so that the listing does not see its own changes.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that a failed type query on one entry does not end the listing;
        // such an entry counts as a file.
        std::error_code typeEc;
        if (!it->is_directory(typeEc) && !kept.Contains(it->path().filename().string())) files.push_back(it->path());
    }
    if (ec) throw korv::IOException("Could not list '" + folder.string() + "': " + ec.message());
    for (const auto& file : files) {
        fs::remove(file, ec);
        // Stops at the first failure; the files before it in the list are already gone.
        if (ec) throw korv::IOException("Could not delete '" + file.string() + "': " + ec.message());
    }
}

void UtilitesFiles::CopyStream(korv::Stream& input, korv::Stream& output) {
    // Held until the copy ends, so copies run one after another. The mutex is not recursive: a
    // stream whose reading or writing called this function again would deadlock.
    std::lock_guard<std::mutex> lock(g_bufferLock);
    korv::CopyStream(input, output, g_buffer);
}
