#pragma once
// Fixtures of design tables built through the tables' own save path: rows go in
// with AddItem (or are assigned directly), the table writes its file, and the
// file is read back into the emptied table.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/IDatabase.h"

namespace korv::testing {

// A design-table row: column name -> value, in the order given.
inline ValuesMap Row(std::initializer_list<std::pair<std::string, RowValue>> columns) {
    ValuesMap row;
    for (const auto& [name, value] : columns) row.Set(name, value);
    return row;
}

// A design-table row of a row class: every column with the class's default
// value, then the given columns. A name that is no column of the class throws
// ArgumentException (the table would ignore it).
template <class RowClass>
ValuesMap RowOf(std::initializer_list<std::pair<std::string, RowValue>> columns) {
    const RowClass defaults{};
    ValuesMap row;
    for (const FieldInfo& field : RowClass::StaticClassInfo().fields)
        if (!field.column.empty()) row.Set(field.column, *field.toRow(defaults));
    for (const auto& [name, value] : columns) {
        if (!row.ContainsKey(name))
            throw korv::ArgumentException("No column " + name + " in " + RowClass::StaticClassInfo().name);
        row.Set(name, value);
    }
    return row;
}

// The table's file as it is now.
inline Bytes SaveToBytes(KorvaneServer::GameData::IDatabase& table) {
    MemoryStream stream;
    table.Save(stream);
    return stream.ToArray();
}

// Reads a file into the table without emptying it first.
inline void LoadFromBytes(KorvaneServer::GameData::IDatabase& table, const Bytes& bytes) {
    MemoryStream stream(bytes);
    table.Load(stream);
}

// Writes the table's file, empties the table and reads the file back; returns the file.
inline Bytes ReloadFromOwnFile(KorvaneServer::GameData::IDatabase& table) {
    Bytes bytes = SaveToBytes(table);
    table.Clear();
    LoadFromBytes(table, bytes);
    return bytes;
}

// Empties tables, at the start and the end of a test.
class ClearedTables {
public:
    ClearedTables(std::initializer_list<KorvaneServer::GameData::IDatabase*> tables) : tables_(tables) { ClearAll(); }
    ~ClearedTables() { ClearAll(); }
    ClearedTables(const ClearedTables&) = delete;
    ClearedTables& operator=(const ClearedTables&) = delete;

private:
    void ClearAll() {
        for (auto* table : tables_) table->Clear();
    }
    std::vector<KorvaneServer::GameData::IDatabase*> tables_;
};

}  // namespace korv::testing
