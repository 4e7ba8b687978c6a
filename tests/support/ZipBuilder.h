#pragma once
// Builds zip archives in memory for tests.

#include <string>
#include <utility>
#include <vector>

#include "core/Stream.h"

namespace korv::testing {

// A zip archive of the given entries (name, content), in order, deflated;
// with no entries, a valid empty archive.
Bytes ZipArchive(const std::vector<std::pair<std::string, Bytes>>& entries);

}  // namespace korv::testing
