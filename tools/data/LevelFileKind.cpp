/*
 * Turns a level source into level bytes, prints level bytes as JSON, and checks a level file with
 * the board's reader. Building and dumping go through LevelRecord, while the check loads a real
 * LevelData, so its verdict is that reader's. The check reads first and prints afterwards: a
 * level, data folder or account that does not load ends it before the summary lines.
 */
#include "tools/data/LevelFileKind.h"

#include <memory>

#include "account/AccountData.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "tools/data/BattleFileChecks.h"
#include "tools/data/DataCheck.h"
#include "tools/data/DataFileKind.h"
#include "rules/board/LevelData.h"
#include "tools/data/LevelRecord.h"

namespace korv::dataexport {

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::LevelData;

// The selected mates of the account that a player spawner of the board cannot
// place, one error line each; false when there is one.
bool CheckSquads(const LevelData& board, const AccountData& account, const std::string& fileName,
                 const std::string& accountPath, std::ostream& out) {
    // One flag for the whole board, so the loops go on after the first missing mate and list them
    // all.
    bool placed = true;
    for (const auto& spawner : board.spawners) {
        if (!spawner.isPlayerSpawn) continue;
        // Only the unlisted part of the result is used. A mate missing from two player spawners
        // gives two lines, one for each spawner.
        for (AccountData::PlayerUnits mate : LevelData::PlaceSquad(account, spawner, nullptr, 0).unlisted) {
            out << "error: " << fileName << ": player spawner " << spawner.id << " (questObjectId "
                << spawner.questObjectId << ") does not list the selected mate " << EnumToString(mate)
                << " (unit " << account.GetPlayerUnitDataId(mate) << ") of " << accountPath
                << ", which a battle leaves out\n";
            placed = false;
        }
    }
    return placed;
}

}  // namespace

Bytes BuildLevel(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    try {
        return WriteLevelRecord(LevelFromJson(ParseJsonSource(source, sourceName)));
    } catch (const InvalidDataException& e) {
        // The errors of LevelFromJson name a place such as "level.size[0]" but no file, so the
        // source name is put in front here.
        throw InvalidDataException(sourceName + ": " + e.what());
    }
}

Json DumpLevel(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&) {
    return LevelToJson(ReadLevelRecord(bytes));
}

bool CheckLevel(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                std::ostream& out) {
    // Must exist before Init runs: the errors logged while the board loads are printed below as
    // warnings and do not fail the check.
    CapturingLogSink log;
    LevelData board(nullptr, nullptr, nullptr, -1);
    std::vector<std::string> oddities;
    size_t read = 0;
    try {
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        board.Init(stream, true, &oddities);
        // How far the reader got, for the leftover test at the end.
        read = static_cast<size_t>(stream.Position());
    } catch (const std::exception& e) {
        return CheckFailed(out, fileName + ": " + Log::ToString(e));
    }
    // The squad of an account: its mates' units come from the data folder's parameters.
    std::unique_ptr<AccountData> account;
    const std::string* accountPath = options.Find("--account");
    if (accountPath) {
        const std::string dataDir = options.ValueOr("--data", "Export/");
        const std::string dataProblem = DataFolderProblem(dataDir);
        if (!dataProblem.empty()) return CheckFailed(out, dataProblem);
        try {
            MemoryStream stream(ReadAllBytes(*accountPath));
            account = std::make_unique<AccountData>(stream);
        } catch (const std::exception& e) {
            return CheckFailed(out, "account " + *accountPath + ": " + Log::ToString(e));
        }
    }
    out << "version " << static_cast<int>(LevelData::VERSION) << "\n";
    out << "grid " << board.map.cellNumI << " x " << board.map.cellNumJ << "\n";
    out << "cells " << board.FileCells().size() << "\n";
    out << "spawners " << board.spawners.size() << "\n";
    out << "trigger zones " << board.triggerZones.size() << "\n";
    for (const std::string& line : log.Messages(LogLevel::Error)) out << "warning: " << line << "\n";
    for (const std::string& oddity : oddities) out << "warning: " << oddity << "\n";
    if (account) {
        try {
            // A missing mate ends the check here, so leftover bytes are then not looked at.
            if (!CheckSquads(board, *account, fileName, *accountPath, out)) {
                out << "FAILED\n";
                return false;
            }
        } catch (const std::exception& e) {
            return CheckFailed(out, "account " + *accountPath + ": " + Log::ToString(e));
        }
    }
    // With a file of 120 bytes and a reader that stopped at 116, four bytes are left over; that is
    // an error, not a warning.
    if (auto leftover = LeftoverProblem(fileName, bytes.size(), read)) return CheckFailed(out, *leftover);
    out << "OK\n";
    return true;
}

}  // namespace korv::dataexport
