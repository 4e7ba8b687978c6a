#pragma once
// The design tables in the order the loader reads them.

#include <optional>
#include <vector>

#include "data/tables/IDatabase.h"

struct DataTableEntry {
    int number;              // place in the load order, from 1
    const char* tableClass;  // the table class's name
    const char* tableName;   // what its GetTableName() returns
    const char* fileName;    // what its GetFileName() returns
    // The file version of a generic table; empty for a table with its own file format.
    std::optional<int> version;
    // The table object to load, or null while its table class is not built:
    // the loader skips such an entry.
    KorvaneServer::GameData::IDatabase* (*database)();

    bool IsBuilt() const { return database != nullptr; }
};

// All 78 tables, in load order.
const std::vector<DataTableEntry>& DataTables();

// Steps run once every table has loaded, in this order (the cards table links
// its rows to the other tables here).
const std::vector<void (*)()>& DataPostLoadSteps();
