/*
 * Dumps one data file as JSON by settling on its DataFileKind and handing the bytes to that kind's
 * dump function. A registry table is settled as an entry first and its kind follows from
 * KindOfEntry; for other files the entry stays null and the kind is found directly. The choice is
 * made before the bytes are read, and errors of the decoding are thrown again with the path in
 * front.
 */
#include "tools/data/DataDump.h"

#include <cstring>
#include <filesystem>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "tools/data/DataFileKind.h"

namespace korv::dataexport {

namespace {

const DataTableEntry* EntryOfFileName(const std::string& fileName) {
    for (const DataTableEntry& entry : DataTables())
        if (fileName == entry.fileName) return &entry;
    return nullptr;
}

}  // namespace

Json DumpDataFile(const std::string& path, const std::string& kindName) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    const DataTableEntry* entry = nullptr;
    const DataFileKind* kind = nullptr;
    if (!kindName.empty()) {
        // The registry is asked first, so a name that fits both a table and a kind, such as
        // "GameParameters", means the table.
        entry = FindEntry(kindName);
        if (!entry) {
            kind = FindKind(kindName);
            // A kind with a fileName is refused here because no entry was found: the dump of
            // "table", for one, dereferences its entry.
            if (!kind || kind->fileName)
                throw ArgumentException(
                    "Unknown kind \"" + kindName + "\": give a file name or table name of the registry, or " +
                    QuotedKindNames([](const DataFileKind& k) { return k.fileName == nullptr; }));
        }
    } else {
        entry = EntryOfFileName(fileName);
        if (!entry) {
            // The search goes on after a match, so of two kinds that accept the name the later one
            // in DataFileKinds() is used.
            for (const DataFileKind& candidate : DataFileKinds())
                if (!candidate.fileName && ((candidate.fixedFileName && fileName == candidate.fixedFileName) ||
                                            (candidate.recognises && candidate.recognises(path))))
                    kind = &candidate;
            if (!kind)
                throw ArgumentException("Cannot tell the kind of \"" + fileName + "\" from its name; give --kind");
        }
    }
    if (entry) {
        kind = KindOfEntry(*entry);
        if (!kind)
            throw InvalidOperationException(std::string("No file kind of the data tool reads table ") + entry->tableClass);
    }
    // Stays outside the try: only errors of the decoding get the path added below.
    Bytes bytes = ReadAllBytes(path);
    try {
        return kind->dump(entry, bytes, fileName);
    } catch (const std::exception& e) {
        throw InvalidDataException(path + ": " + Log::ToString(e));
    }
}

std::string DumpDataFileText(const std::string& path, const std::string& kindName) {
    const Json json = DumpDataFile(path, kindName);
    try {
        // With its default error handler, dump() throws on bytes that are not UTF-8 instead of
        // replacing them.
        return json.dump(2);
    } catch (const nlohmann::json::exception&) {
        // The only failure of writing JSON text: a string whose bytes are not UTF-8.
        throw InvalidDataException(path + ": holds a text that is not UTF-8, which JSON cannot carry");
    }
}

}  // namespace korv::dataexport
