#pragma once
// `korvane-data check --kind account FILE`: an account record read as the client
// reads it, with a short account of what it holds.

#include <ostream>
#include <span>
#include <string>

#include "tools/data/ToolOptions.h"

namespace korv::dataexport {

// Reads the record as the client reads its account file (UtilitesAccount::
// ReadAccountFile: an empty file and bytes after the record are errors too) and
// prints its version, name and id, its cards (kinds and copies) and its decks
// per armour, then "OK"; or the reader's error, then "FAILED". Returns false on an error.
bool CheckAccount(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                  std::ostream& out);

}  // namespace korv::dataexport
