/*
 * Builds, dumps and checks saved local battles. Building and dumping pass straight to the record
 * converter, while the check restores the bytes into a real engine. It goes from the data folder
 * to the mission, the account, the engine's users, the level and at last the saved state, each
 * step relying on those before it. After the restore it looks for problems and leftover bytes, and
 * prints a summary of the battle. Each failure returns at once through CheckFailed, so "OK" is
 * printed only when all steps have passed.
 */
#include "tools/data/SavedGameKind.h"

#include <filesystem>
#include <memory>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextUtils.h"
#include "data/tables/Constants.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/BattleSession.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/ServerGameLogic.h"
#include "tools/data/BattleFileChecks.h"
#include "tools/data/DataCheck.h"
#include "tools/data/SavedGameRecord.h"

namespace korv::dataexport {

namespace {

// The path join adds a separator only where one is needed, so "Export" and "Export/" both work as
// the folder.
std::string InFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

Bytes BuildSavedGame(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    return SavedGameFromJson(ParseJsonSource(source, sourceName), sourceName);
}

Json DumpSavedGame(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&) {
    return SavedGameToJson(bytes);
}

bool IsSavedGameFile(const std::string& path) { return path.ends_with(SAVED_GAME_SUFFIX); }

bool CheckSavedGame(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                    std::ostream& out) {
    using KorvaneServer::GameData::AccountData;
    const std::string dataDir = options.ValueOr("--data", "Export/");
    // Comes before the mission lookup, which searches the tables of this folder. An empty text
    // means no problem.
    const std::string dataProblem = DataFolderProblem(dataDir);
    if (!dataProblem.empty()) return CheckFailed(out, dataProblem);

    const std::string missionText = options.ValueOr("--mission", "");
    const KorvaneServer::GameData::MissionData* mission = nullptr;
    try {
        // Two failures are told apart: an exception from the parsing or the lookup is reported
        // here, and a number without a row gives null, reported below.
        mission = KorvaneServer::GameData::MissionsDB::TryGet(ParseInt32(missionText));
    } catch (const std::exception& e) {
        return CheckFailed(out, "--mission " + missionText + ": " + Log::ToString(e));
    }
    if (!mission) return CheckFailed(out, "mission " + missionText + " is not in the missions table of " + dataDir);

    const std::string accountPath = options.ValueOr("--account", InFolder(dataDir, Constants::FAKE_ACCOUNT_FILE));
    try {
        MemoryStream account(ReadAllBytes(accountPath));
        // The account is handed to BattleSession and not to the users or the engine below, so it
        // is set before they are made.
        KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>(account));
    } catch (const std::exception& e) {
        return CheckFailed(out, "account " + accountPath + ": " + Log::ToString(e));
    }

    // As a local battle: the player and the enemies, the level of the mission's scene.
    const std::string levelPath = options.ValueOr("--level", InFolder(dataDir, mission->sceneName));
    KorvaneServer::ServerGameLogic engine(mission, KorvaneServer::GameType::UNDEFINED, false, -1);
    // The player registers with true, the enemies with false. Both go in before EndRegistration,
    // and Init runs after it.
    engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
    engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
    engine.EndRegistration();
    Bytes levelBytes;
    // Read apart from Init, so that an unreadable level file is reported as such and not as a
    // saved game that failed to restore.
    try {
        levelBytes = ReadAllBytes(levelPath);
    } catch (const std::exception& e) {
        return CheckFailed(out, "level " + levelPath + ": " + Log::ToString(e));
    }
    try {
        MemoryStream level(std::move(levelBytes));
        // The stream gets its own copy; `bytes` itself is needed again for the checks after the
        // restore.
        MemoryStream saved(Bytes(bytes.begin(), bytes.end()));
        engine.Init(level, nullptr, &saved);
    } catch (const std::exception& e) {
        return CheckFailed(out, fileName + " on level " + levelPath + ": " + Log::ToString(e));
    }
    // What no battle can go on from; the mission's own script, when the data folder has it, tells
    // a saved battle of another mission.
    const Bytes script = ReadFileIfExists(InFolder(dataDir, mission->sceneName + "_events")).value_or(Bytes());
    size_t read = 0;
    const std::vector<std::string> problems = SavedBattleProblems(bytes, fileName, script, &read);
    if (!problems.empty()) {
        // The last problem is left for CheckFailed: of three, this loop prints the first two.
        for (size_t n = 0; n + 1 < problems.size(); ++n) out << "error: " << problems[n] << "\n";
        return CheckFailed(out, problems.back());
    }
    // `read` was filled in by SavedBattleProblems and is compared with the file size only once
    // that has found no problem.
    if (auto leftover = LeftoverProblem(fileName, bytes.size(), read)) return CheckFailed(out, *leftover);

    const auto* board = engine.GetLevel();
    // The version is the first byte of the file. Without the cast it would be printed as a
    // character.
    out << "version " << (bytes.empty() ? 0 : static_cast<int>(bytes[0])) << "\n";
    out << "mission " << mission->id << " (" << mission->sceneName << ")\n";
    out << "units " << board->units.size() << "\n";
    out << "round " << board->currentTurn() << "\n";
    const KorvaneServer::ServerUnit* current = engine.GetCurrentUnit();
    out << "current unit " << (current ? std::to_string(current->id) : std::string("none")) << "\n";
    out << "started " << (engine.IsStarted() ? "yes" : "no") << "\n";
    if (engine.IsGameEnded()) out << "ended, winner team " << engine.WinnerTeam() << "\n";
    out << "OK\n";
    return true;
}

}  // namespace korv::dataexport
