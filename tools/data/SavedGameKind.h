#pragma once
// The data tool's "saved" kind: the local battle saved as "<scene>_saved_game".
// `dump --kind saved` prints it as JSON (SavedGameRecord.h gives the shape);
// `build` writes "<scene>.saved_game.json" (such a dump) back to
// "<scene>_saved_game"; `check --kind saved FILE --mission ID [--level FILE]
// [--account FILE] [--data DIR]` restores it into an engine built as for a
// local battle of that mission (the player and the enemies, the account for
// both) on the mission scene's level, with the tables of the data folder
// (default "Export/"; the account defaults to its "fake_account_data", the
// level to its file of the mission's scene), and reports the battle or the
// first failure.

#include <ostream>
#include <span>
#include <string>

#include "tools/data/DataFileKind.h"

namespace korv::dataexport {

// What follows the scene name in a saved battle's file name.
inline constexpr const char* SAVED_GAME_SUFFIX = "_saved_game";

Bytes BuildSavedGame(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName);
Json DumpSavedGame(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&);
bool IsSavedGameFile(const std::string& path);
bool CheckSavedGame(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                    std::ostream& out);

}  // namespace korv::dataexport
