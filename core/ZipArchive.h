#pragma once
// Reading zip archives held in memory.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Stream.h"

namespace korv {

// The inflated content of the archive's first entry. Throws InvalidDataException
// naming the fault when the bytes are no zip archive, the archive has no entry,
// the entry cannot be inflated (unknown method, encryption, bad checksum), or it
// inflates to more than maxSize bytes.
Bytes ReadFirstZipEntry(std::span<const uint8_t> archive, size_t maxSize);

// An archive read in place from bytes it keeps. Construction throws
// InvalidDataException when the bytes are no zip archive.
class ZipReader {
public:
    explicit ZipReader(Bytes archive);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const Bytes& ArchiveBytes() const;
    std::vector<std::string> EntryNames() const;
    bool HasEntry(const std::string& name) const;
    // The entry's inflated bytes; throws InvalidDataException when it is
    // missing, cannot be inflated or inflates past maxSize bytes.
    Bytes ReadEntry(const std::string& name, size_t maxSize) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// An archive of the entries in the given order, deflated, every entry dated
// 1 January 1980: the same entries always give the same bytes.
Bytes WriteZipArchive(const std::vector<std::pair<std::string, Bytes>>& entries);

}  // namespace korv
