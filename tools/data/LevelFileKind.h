#pragma once
// The data tool's "level" kind: "<scene>.level.json" builds the level file
// "<scene>"; `dump --kind level` prints one; `check --kind level FILE` reads it
// with the board's reader as a resumed battle does (no data folder needed), and
// with `--account FILE` also checks that every player spawner lists the
// account's selected mates (their units named by the `--data DIR` parameters).

#include <ostream>
#include <span>
#include <string>

#include "tools/data/DataFileKind.h"

namespace korv::dataexport {

// `build` of a "<scene>.level.json" source and `dump` of a level file.
Bytes BuildLevel(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName);
Json DumpLevel(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&);

// `check --kind level`: prints the grid, counts and every oddity the reader
// keeps, or the reader's error; with --account, an error for each selected mate
// a player spawner does not list; false on an error.
bool CheckLevel(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                  std::ostream& out);

}  // namespace korv::dataexport
