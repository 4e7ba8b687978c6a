/*
 * Holds the table of file kinds the data tool handles, each with its names, its extension and the
 * functions that build and dump it, and the look-ups over that table. KindOfEntry leads from a
 * data table entry to its kind, FindKind from a kind's name, and FindEntry from a file, class or
 * table name to the entry.
 */
#include <cstring>

#include "data/export/CardsSource.h"
#include "data/export/DataFileKind.h"
#include "data/export/DecksSource.h"
#include "data/export/GenericTableFile.h"
#include "data/export/ParameterSources.h"
#include "data/export/TranslationSource.h"

namespace korv::dataexport {

const std::vector<DataFileKind>& DataFileKinds() {
    static const std::vector<DataFileKind> kinds = {
        {"table", EVERY_GENERIC_TABLE, ".json", &BuildGenericTable, &DumpGenericTable, &EmptyGenericTable, nullptr},
        {"GameParameters", "GameParameters", ".json", &BuildGameParameters, &DumpGameParameters,
         &EmptyParameterFile, nullptr},
        {"GameParametersStr", "GameParametersStr", ".json", &BuildGameParametersStr, &DumpGameParametersStr,
         &EmptyParameterFile, nullptr},
        {"Cards", "Cards", ".json", &BuildCards, &DumpCards, &EmptyCards, nullptr},
        {"Decks", "Decks", ".json", &BuildDecks, &DumpDecks, &EmptyDecks, nullptr},
        {"translation", nullptr, ".txt", &BuildTranslation, &DumpTranslation, nullptr, &IsTranslationFile},
    };
    return kinds;
}

const DataFileKind* KindOfEntry(const DataTableEntry& entry) {
    const DataFileKind* generic = nullptr;
    for (const DataFileKind& kind : DataFileKinds()) {
        // The translation kind has a null file name, which strcmp must not receive; no entry leads
        // to that kind, only FindKind does.
        if (!kind.fileName) continue;
        if (std::strcmp(kind.fileName, entry.fileName) == 0) return &kind;
        // The generic kind is only remembered, since a later row may match exactly: for "Cards"
        // the loop passes the generic row first and still returns the Cards row.
        if (std::strcmp(kind.fileName, EVERY_GENERIC_TABLE) == 0) generic = &kind;
    }
    // The version matters only for this fallback; an exact match has already returned without
    // looking at it.
    return entry.version ? generic : nullptr;
}

const DataFileKind* FindKind(const std::string& name) {
    for (const DataFileKind& kind : DataFileKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

const DataTableEntry* FindEntry(const std::string& fileOrTableName) {
    for (const DataTableEntry& entry : DataTables())
        if (fileOrTableName == entry.fileName || fileOrTableName == entry.tableClass ||
            fileOrTableName == entry.tableName)
            return &entry;
    return nullptr;
}

}  // namespace korv::dataexport
