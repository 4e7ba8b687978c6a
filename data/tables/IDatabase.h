#pragma once
// The common interface of every design table.

#include <string>

#include "core/Stream.h"
#include "data/serialization/ValuesMap.h"

namespace KorvaneServer::GameData {

class IDatabase {
public:
    virtual ~IDatabase() = default;
    // The design table's name ("cards", "game_parameters", ...).
    virtual std::string GetTableName() = 0;
    virtual void Clear() = 0;
    // Fills one row from the named values of a design-table row (the data export).
    virtual void AddItem(const ValuesMap& map) = 0;
    // Writes the table's file.
    virtual void Save(korv::Stream& stream) = 0;
    // Reads the table's file; does not empty the table first.
    virtual void Load(korv::Stream& stream) = 0;
    // The file name the loader reads the table from ("Cards", "MissionsDB", ...).
    virtual std::string GetFileName() = 0;
    // Checks the loaded rows for values the game would only reject when it uses
    // them (a malformed date text, an index too large to size a list by), so
    // that the data tools refuse such files; the game's loader does not call it.
    // Throws InvalidDataException naming the row and the column. Nothing by default.
    virtual void Validate() {}
};

}  // namespace KorvaneServer::GameData
