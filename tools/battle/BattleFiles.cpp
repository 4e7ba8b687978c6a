#include "tools/battle/BattleFiles.h"

#include <filesystem>

#include "core/Log.h"
#include "core/Stream.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"
#include "tools/battle/BattleClient.h"
#include "tools/data/BattleFileChecks.h"

namespace korv::battle {

namespace {

namespace fs = std::filesystem;

// A local battle: the player's team and the enemies'.
constexpr int32_t LOCAL_BATTLE_TEAMS = 2;

// A folder is told as one; the path is looked at for that only when it gives no file's bytes
// (a folder reads as no regular file, or fails to open).
Bytes ReadInput(const std::string& path, const char* missing) {
    auto refuseFolder = [&path] {
        std::error_code ec;
        if (fs::is_directory(path, ec)) throw BattleClient::CommandRefused{path, "is a folder, not a file"};
    };
    std::optional<Bytes> bytes;
    try {
        bytes = ReadFileIfExists(path);
    } catch (const std::exception&) {
        refuseFolder();
        throw;
    }
    if (!bytes) {
        refuseFolder();
        throw BattleClient::CommandRefused{path, missing};
    }
    return std::move(*bytes);
}

// The first problem, which starts with the file's name.
void RefuseFirst(const std::vector<std::string>& problems, const std::string& path) {
    if (problems.empty()) return;
    const std::string& first = problems.front();
    throw BattleClient::CommandRefused{path, first.substr(std::min(first.size(), path.size() + 2))};
}

// A plain file name in a folder, joined as a path's "/" joins them (one "/" between).
std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

}  // namespace

BattleFiles BattleFilesOf(const std::string& dataDir, const std::string& stateDir, const std::string& sceneName) {
    return {InFolder(dataDir, sceneName), InFolder(dataDir, sceneName + "_events"),
            InFolder(stateDir, KorvaneServer::ServerRequest::SavedGameFileName(sceneName))};
}

void CheckLevelFile(const BattleFiles& files) {
    const Bytes level = ReadInput(files.level, "no such level file");
    try {
        KorvaneServer::GameData::LevelData board(nullptr, nullptr, nullptr, -1);
        MemoryStream stream(level);
        board.Init(stream, true);  // the placed units are read, not made: no draw of the generator
    } catch (const std::exception& e) {
        throw BattleClient::CommandRefused{files.level, Log::ToString(e)};
    }
}

BattleFileBytes CheckBattleFiles(const BattleFiles& files, bool resume) {
    // The battle is built from the level read here; it is parsed on its own only when
    // another file is refused, so that a fault of the level is told first.
    BattleFileBytes bytes{ReadInput(files.level, "no such level file"), {}};
    try {
        bytes.script = ReadInput(files.script, "missing: a battle without its mission script can end only in a defeat");
        RefuseFirst(dataexport::MissionScriptProblems(bytes.script, files.script, LOCAL_BATTLE_TEAMS), files.script);
        if (resume) {
            const Bytes saved = ReadInput(files.savedBattle, "no saved battle to resume");
            RefuseFirst(dataexport::SavedBattleProblems(saved, files.savedBattle, bytes.script), files.savedBattle);
        }
    } catch (const BattleClient::CommandRefused&) {
        CheckLevelFile(files);
        throw;
    }
    return bytes;
}

}  // namespace korv::battle
