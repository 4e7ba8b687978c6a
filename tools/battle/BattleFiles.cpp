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

Bytes ReadInput(const std::string& path, const char* missing) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw BattleClient::CommandRefused{path, "is a folder, not a file"};
    std::optional<Bytes> bytes = ReadFileIfExists(path);
    if (!bytes) throw BattleClient::CommandRefused{path, missing};
    return std::move(*bytes);
}

// The first problem, which starts with the file's name.
void RefuseFirst(const std::vector<std::string>& problems, const std::string& path) {
    if (problems.empty()) return;
    const std::string& first = problems.front();
    throw BattleClient::CommandRefused{path, first.substr(std::min(first.size(), path.size() + 2))};
}

}  // namespace

BattleFiles BattleFilesOf(const std::string& dataDir, const std::string& stateDir, const std::string& sceneName) {
    return {(fs::path(dataDir) / sceneName).string(), (fs::path(dataDir) / (sceneName + "_events")).string(),
            (fs::path(stateDir) / KorvaneServer::ServerRequest::SavedGameFileName(sceneName)).string()};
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

void CheckBattleFiles(const BattleFiles& files, bool resume) {
    // The battle reads the level itself; it is read on its own here only to tell a
    // fault of the level first, before the script's or the saved battle's.
    ReadInput(files.level, "no such level file");
    try {
        const Bytes script =
            ReadInput(files.script, "missing: a battle without its mission script can end only in a defeat");
        RefuseFirst(dataexport::MissionScriptProblems(script, files.script, LOCAL_BATTLE_TEAMS), files.script);
        if (resume) {
            const Bytes saved = ReadInput(files.savedBattle, "no saved battle to resume");
            RefuseFirst(dataexport::SavedBattleProblems(saved, files.savedBattle, script), files.savedBattle);
        }
    } catch (const BattleClient::CommandRefused&) {
        CheckLevelFile(files);
        throw;
    }
}

}  // namespace korv::battle
