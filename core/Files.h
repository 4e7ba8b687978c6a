#pragma once
// Where the shipped resources and the persistent data live.
//
// A resource path such as "Export/Cards" names the file <resources root>/Export/Cards.
// A persistent file name is joined to the persistent data folder with "/".
// Both folders are settable; by default the resources root is $KORVANE_RESOURCES
// or the current folder, and the persistent folder is $KORVANE_DATA, else
// $XDG_DATA_HOME/korvane, else ~/.local/share/korvane. Further resource folders
// may be named: a resource the root lacks is then taken from the first of them
// that has it (a build's generated pictures beside the shipped ones).

#include <optional>
#include <string>
#include <vector>

namespace korv {

class Files {
public:
    static std::string ResourcesRoot();
    static void SetResourcesRoot(const std::string& folder);
    // Searched in order for a resource file the root lacks; none by default.
    static std::vector<std::string> ResourceFallbacks();
    static void SetResourceFallbacks(const std::vector<std::string>& folders);
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& folder);
    // Forgets folders (and fallbacks) that were set, so the defaults above apply again.
    static void ResetForTests();

    // Points both folders elsewhere while it lives, then puts back what was
    // there before (a folder that was not set is unset again), the resource
    // fallbacks included.
    class ScopedFolders {
    public:
        ScopedFolders(const std::string& resourcesRoot, const std::string& persistentDataPath);
        ~ScopedFolders();
        ScopedFolders(const ScopedFolders&) = delete;
        ScopedFolders& operator=(const ScopedFolders&) = delete;

    private:
        std::optional<std::string> previousResourcesRoot_;
        std::optional<std::string> previousPersistentDataPath_;
        std::vector<std::string> previousResourceFallbacks_;
    };

    // True for a relative path that stays inside its folder: not empty, not
    // absolute, no ".." part ("/" and "\" both separate parts), no NUL.
    static bool IsContainedPath(const std::string& path);

    // The file of a resource path; nullopt when the path would leave the resources root. With
    // fallbacks, a file the root lacks is the first fallback's that exists (else still the root's).
    static std::optional<std::string> ResourceFile(const std::string& resourcePath);
    // The file of a persistent file name; throws ArgumentException for a name
    // that would leave the persistent data folder.
    static std::string PersistentFile(const std::string& fileName);
};

}  // namespace korv
