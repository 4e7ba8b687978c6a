#pragma once
// Appends text to a file in one go (O_APPEND, so concurrent writers do not
// interleave within a write), creating the file when it is missing.

#include <optional>
#include <string>

namespace korv {

// Nothing on success, else why: "cannot open PATH: ..." or "cannot write PATH: ...".
std::optional<std::string> AppendToFile(const std::string& path, const std::string& text);

}  // namespace korv
