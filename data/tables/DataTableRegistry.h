#pragma once
// The design tables in the order the loader reads them.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/serialization/Serializable.h"
#include "data/tables/IDatabase.h"

struct DataTableEntry {
    int number;              // place in the load order, from 1
    const char* tableClass;  // the table class's name
    const char* tableName;   // what its GetTableName() returns
    const char* fileName;    // what its GetFileName() returns
    // The file version of a generic table; empty for a table with its own file format.
    std::optional<int> version;
    // The table object to load.
    KorvaneServer::GameData::IDatabase* (*database)();
    // The row class of a generic table, whose field table gives the columns the
    // data tool reads and writes; null for the tables with their own file format.
    const korv::ClassInfo& (*rowClass)() = nullptr;
    // The number of rows the table holds; null where a file has no rows (the parameter files).
    int32_t (*rowCount)() = nullptr;
};

// All 78 tables, in load order.
const std::vector<DataTableEntry>& DataTables();

// Steps run once every table has loaded, in this order (the cards table links
// its rows to the other tables here).
const std::vector<void (*)()>& DataPostLoadSteps();
