#pragma once
// A folder held open while many of its files are read: each file is then found
// by its name alone instead of walking the folder's whole path again.

#include <optional>
#include <string>

#include "core/Stream.h"

namespace korv {

class OpenFolder {
public:
    // Opens the folder; Valid() is false when it cannot be opened.
    explicit OpenFolder(std::string path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool Valid() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

    // A name of a file right inside a folder: not empty, not "." or "..", and
    // without path separator or NUL byte.
    static bool IsPlainName(const std::string& name);

    // The bytes of the folder's file of that plain name, read as
    // ReadFileIfExists reads a path: nullopt when there is no such file (or it
    // is no regular file); any other failure throws IOException naming the path.
    std::optional<Bytes> ReadFileIfExists(const std::string& name) const;

private:
    std::string path_;
    int fd_;
};

}  // namespace korv
