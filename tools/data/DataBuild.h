#pragma once
// `korvane-data build`: compiles a folder of sources into the data files the
// client reads.

#include <string>
#include <vector>

namespace korv::dataexport {

// Builds every registry table whose class exists (from its source, or an empty
// file of its own format when it has none) and every source of a kind outside
// the registry. Returns the errors, each naming its file (and row and column);
// when there is any, nothing is written. Each output file is written atomically.
std::vector<std::string> BuildDataFolder(const std::string& sourceDir, const std::string& outputDir);

}  // namespace korv::dataexport
