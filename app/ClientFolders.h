#pragma once
// Where the client reads its shipped resources and design data. The resources
// root is --resources, else $KORVANE_RESOURCES, else the executable's own
// folder (a build folder holds Export/, Scenes/ and the configuration assets
// beside the executable). The design data is --data, else <resources>/Export.
// A data folder elsewhere is joined to the resources through a folder of links.
// The content bundles a build makes lie in <resources>/bundles.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/ClientOptions.h"

namespace korv::app {

// Missing or unusable resources, named (exit status 2).
class SetupError : public std::runtime_error {
public:
    explicit SetupError(const std::string& what) : std::runtime_error(what) {}
};

// The folder the client reads as its resources root while it lives: the
// resources themselves, or (with another data folder) a temporary folder of
// links to every entry of the resources but Export/, and Export/ linked to the
// data folder, removed at the end.
class ClientFolders {
public:
    // Throws SetupError naming a missing folder (resources, their Scenes/, the data folder).
    ClientFolders(const ClientOptions& options, const std::filesystem::path& executableFolder);
    ~ClientFolders();
    ClientFolders(const ClientFolders&) = delete;
    ClientFolders& operator=(const ClientFolders&) = delete;

    const std::filesystem::path& resources() const { return resources_; }
    const std::filesystem::path& data() const { return data_; }
    // The built content bundles (which may be missing).
    std::filesystem::path bundles() const { return resources_ / "bundles"; }
    // The root the client reads: resources() or the folder of links.
    const std::filesystem::path& root() const { return root_; }

private:
    void MakeLinkedRoot();

    std::filesystem::path resources_, data_, root_;
    bool ownsRoot_ = false;
};

// The folder of the running executable (from /proc/self/exe, else argv[0]).
std::filesystem::path ExecutableFolder(const char* argv0);

}  // namespace korv::app
