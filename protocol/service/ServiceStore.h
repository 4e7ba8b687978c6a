#pragma once
// Where the game service keeps one account: a folder holding its files, or
// nothing (the account lives in memory only). Every file is written whole to a
// new file in the folder and then renamed over the old one, so a crash leaves
// the old file or the new one, never a part.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/Stream.h"

namespace KorvaneServer::Service {

class ServiceStore {
public:
    // Kept in memory only.
    ServiceStore() = default;
    // Kept in the folder (made when missing, at the first write).
    explicit ServiceStore(std::string folder) : folder_(std::move(folder)) {}

    bool InMemory() const { return folder_.empty(); }
    const std::string& Folder() const { return folder_; }
    // The path of the file in the folder, for messages.
    std::string PathOf(const std::string& name) const;

    // The file's bytes; nullopt when there is no such file (always in memory).
    // IOException when it is there but cannot be read, InvalidDataException when
    // it is larger than a file of the data folder may be (64 MiB).
    std::optional<korv::Bytes> Read(const std::string& name) const;
    // Nothing in memory; IOException when the file cannot be written.
    void Write(const std::string& name, std::span<const uint8_t> bytes) const;
    // Renames a damaged file to NAME + ".corrupt" (over an older one), so that a
    // fresh file can take its place and its bytes are kept; the new path, or the
    // empty text when it could not be moved.
    std::string SetAside(const std::string& name) const;

private:
    std::string folder_;
};

}  // namespace KorvaneServer::Service
