#pragma once
// Reading zip archives held in memory.

#include <cstddef>
#include <span>

#include "core/Stream.h"

namespace korv {

// The inflated content of the archive's first entry. Throws InvalidDataException
// naming the fault when the bytes are no zip archive, the archive has no entry,
// the entry cannot be inflated (unknown method, encryption, bad checksum), or it
// inflates to more than maxSize bytes.
Bytes ReadFirstZipEntry(std::span<const uint8_t> archive, size_t maxSize);

}  // namespace korv
