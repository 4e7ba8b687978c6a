/*
 * Settles which folders the client reads and checks them before anything else starts. The
 * constructor picks the resources, then the data folder, and throws SetupError at the first that
 * is no folder. When the data folder is not the resources' own Export, MakeLinkedRoot builds a
 * temporary folder of links, which the object owns and removes. ExecutableFolder gives callers the
 * last-resort resources folder.
 */
#include "app/ClientFolders.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace korv::app {

namespace {

// A path that cannot be resolved comes back merely absolute, so callers get an absolute path
// either way.
fs::path Canonical(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(path), ec);
    return ec ? fs::absolute(path) : canonical;
}

void RequireFolder(const fs::path& folder, const std::string& what) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw SetupError(what + " " + folder.string() + " is not a folder");
}

}  // namespace

ClientFolders::ClientFolders(const ClientOptions& options, const fs::path& executableFolder) {
    const char* fromEnvironment = std::getenv("KORVANE_RESOURCES");
    if (options.resources) resources_ = Canonical(*options.resources);
    else if (fromEnvironment && *fromEnvironment) resources_ = Canonical(fromEnvironment);
    else resources_ = Canonical(executableFolder);
    RequireFolder(resources_, "the resources folder");
    RequireFolder(resources_ / "Scenes", "the resources have no scenes:");
    data_ = options.data ? Canonical(*options.data) : resources_ / "Export";
    RequireFolder(data_, "the design data folder");
    root_ = resources_;
    // Both sides are resolved, so a --data that names the resources' own Export by another
    // spelling makes no links.
    if (Canonical(resources_ / "Export") != data_) MakeLinkedRoot();
}

ClientFolders::~ClientFolders() {
    std::error_code ec;
    // Only the links go: remove_all does not follow them.
    if (ownsRoot_) fs::remove_all(root_, ec);
}

void ClientFolders::MakeLinkedRoot() {
    std::string pattern = (fs::temp_directory_path() / "korvane-resources-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer ending in a null.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw SetupError("no temporary folder for the resources with the data folder");
    root_ = buffer.data();
    ownsRoot_ = true;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(resources_))
            if (entry.path().filename() != "Export") fs::create_symlink(entry.path(), root_ / entry.path().filename());
        fs::create_directory_symlink(data_, root_ / "Export");
    } catch (const fs::filesystem_error& e) {
        // The constructor is about to fail and its destructor will not run, so the half-filled
        // folder is removed here.
        std::error_code ec;
        fs::remove_all(root_, ec);
        ownsRoot_ = false;
        throw SetupError(std::string("cannot join the data folder to the resources: ") + e.what());
    }
}

fs::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::canonical("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path();
}

}  // namespace korv::app
