#include "tools/data/LevelFileKind.h"

#include "core/Log.h"
#include "tools/data/BattleFileChecks.h"
#include "tools/data/DataFileKind.h"
#include "rules/board/LevelData.h"
#include "tools/data/LevelRecord.h"

namespace korv::dataexport {

Bytes BuildLevel(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    try {
        return WriteLevelRecord(LevelFromJson(ParseJsonSource(source, sourceName)));
    } catch (const InvalidDataException& e) {
        throw InvalidDataException(sourceName + ": " + e.what());
    }
}

Json DumpLevel(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&) {
    return LevelToJson(ReadLevelRecord(bytes));
}

bool CheckLevel(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions&,
                  std::ostream& out) {
    using KorvaneServer::GameData::LevelData;
    CapturingLogSink log;
    LevelData board(nullptr, nullptr, nullptr, -1);
    std::vector<std::string> oddities;
    size_t read = 0;
    try {
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        board.Init(stream, true, &oddities);
        read = static_cast<size_t>(stream.Position());
    } catch (const std::exception& e) {
        out << "error: " << fileName << ": " << Log::ToString(e) << "\n";
        out << "FAILED\n";
        return false;
    }
    out << "version " << static_cast<int>(LevelData::VERSION) << "\n";
    out << "grid " << board.map.cellNumI << " x " << board.map.cellNumJ << "\n";
    out << "cells " << board.FileCells().size() << "\n";
    out << "spawners " << board.spawners.size() << "\n";
    out << "trigger zones " << board.triggerZones.size() << "\n";
    for (const std::string& line : log.Messages(LogLevel::Error)) out << "warning: " << line << "\n";
    for (const std::string& oddity : oddities) out << "warning: " << oddity << "\n";
    if (auto leftover = LeftoverProblem(fileName, bytes.size(), read)) {
        out << "error: " << *leftover << "\n";
        out << "FAILED\n";
        return false;
    }
    out << "OK\n";
    return true;
}

}  // namespace korv::dataexport
