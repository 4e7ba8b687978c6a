/*
 * Builds, dumps and empties the files of generic tables with the table object that the registry
 * entry provides. That object is borrowed, so each use is wrapped in TableInUse, which clears it
 * before and after; whatever the table held earlier is gone afterwards. A build goes from JSON
 * rows through AddItem and Validate to Save. A dump loads the table just for its checks, then
 * reads the rows from the bytes itself.
 */
#include "tools/data/GenericTableFile.h"

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/Serializer.h"
#include "data/tables/TableFile.h"
#include "tools/data/RowJson.h"

namespace korv::dataexport {

using KorvaneServer::GameData::IDatabase;
using KorvaneServer::Utils::Serializer;

namespace {

const ClassInfo& RowClassOf(const DataTableEntry& entry) {
    if (!entry.rowClass)
        throw InvalidOperationException(std::string(entry.tableClass) + " has no row class in the table registry");
    return entry.rowClass();
}

// Empties the table when the tool is done with it, also on an error.
class TableInUse {
public:
    // Clearing at the start matters as much as at the end: rows left from an earlier load would be
    // saved along with the new ones.
    explicit TableInUse(IDatabase& table) : table_(table) { table_.Clear(); }
    ~TableInUse() { table_.Clear(); }
    TableInUse(const TableInUse&) = delete;
    TableInUse& operator=(const TableInUse&) = delete;
    IDatabase& operator*() { return table_; }
    IDatabase* operator->() { return &table_; }

private:
    IDatabase& table_;
};

}  // namespace

Bytes BuildGenericTable(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName) {
    // The row class supplies the columns, and RowFromJson reads each source row against them.
    const ValuesMap columns = RowColumns(RowClassOf(*entry));
    Json rows = ParseJsonSource(source, sourceName);
    if (!rows.is_array())
        throw InvalidDataException(sourceName + ": expected an array of rows, found " + JsonKindName(rows));

    TableInUse table(*entry->database());
    Dictionary<int32_t, size_t> rowOfId;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = sourceName + ": row " + std::to_string(i + 1);
        ValuesMap values = RowFromJson(rows[i], columns, where);
        // Tables without an "id" column skip the check for repeats. Where there is one, it must be
        // an int32_t for std::get to succeed.
        if (const RowValue* id = values.Find("id")) {
            int32_t key = std::get<int32_t>(*id);
            if (const size_t* first = rowOfId.Find(key))
                throw InvalidDataException(where + ": id " + std::to_string(key) + " repeats row " +
                                           std::to_string(*first));
            rowOfId.Add(key, i + 1);
        }
        try {
            table->AddItem(values);
        } catch (const std::exception& e) {
            throw InvalidDataException(where + ": " + e.what());
        }
    }
    try {
        // Runs once all rows are in, so its error can name the source but not a row.
        table->Validate();
    } catch (const std::exception& e) {
        throw InvalidDataException(sourceName + ": " + e.what());
    }
    MemoryStream out;
    table->Save(out);
    return out.ToArray();
}

Json DumpGenericTable(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName) {
    const ClassInfo& rowClass = RowClassOf(*entry);
    {
        // This first pass exists for its errors alone; the table is cleared again at the end of
        // the block. The second pass below reads the rows in file order, however the table
        // arranges them.
        TableInUse table(*entry->database());
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        table->Load(stream);
    }
    BinaryReader reader(bytes);
    // The reader only moves forward, so the header, the row count and the rows must be read in
    // this order.
    KorvaneServer::GameData::TableFile::ReadHeader(reader, fileName, *entry->version);
    int32_t count = KorvaneServer::GameData::TableFile::ReadRowCount(reader, fileName);
    Json rows = Json::array();
    for (int32_t i = 0; i < count; ++i) {
        // A new object per row, so no value of the previous row can carry over.
        std::unique_ptr<Serializable> row = rowClass.create();
        Serializer::Load(*row, reader);
        rows.push_back(RowToJson(Serializer::GetData(*row)));
    }
    return rows;
}

// Needs no row class, unlike the build and the dump.
Bytes EmptyGenericTable(const DataTableEntry& entry) {
    TableInUse table(*entry.database());
    MemoryStream out;
    table->Save(out);
    return out.ToArray();
}

}  // namespace korv::dataexport
