/*
 * Reads, writes and sets aside an account's files by name in one folder. With an empty folder
 * text, those three return before touching the disk.
 */
#include "protocol/service/ServiceStore.h"

#include <filesystem>

#include "core/Exceptions.h"
#include "core/UtilitesFiles.h"

namespace KorvaneServer::Service {

namespace fs = std::filesystem;

std::string ServiceStore::PathOf(const std::string& name) const { return (fs::path(folder_) / name).string(); }

std::optional<korv::Bytes> ServiceStore::Read(const std::string& name) const {
    if (InMemory()) return std::nullopt;
    return korv::ReadFileIfExists(PathOf(name), UtilitesFiles::MAX_PERSISTENT_FILE_BYTES, PathOf(name));
}

void ServiceStore::Write(const std::string& name, std::span<const uint8_t> bytes) const {
    if (InMemory()) return;
    // The error is dropped on purpose of order: a folder that could not be made shows up as a
    // failure of the write below.
    std::error_code ec;
    fs::create_directories(folder_, ec);
    korv::WriteAllBytes(PathOf(name), bytes);
}

std::string ServiceStore::SetAside(const std::string& name) const {
    if (InMemory()) return {};
    try {
        return korv::MoveFileAside(PathOf(name));
    } catch (const korv::IOException&) {
        return {};
    }
}

}  // namespace KorvaneServer::Service
