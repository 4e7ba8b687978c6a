#pragma once
// The kinds of file the data tool builds from sources and dumps as JSON. Each
// kind is one entry of DataFileKinds(); a new file format is one more entry.
//
// A kind either builds files of the table registry, one per table, from the
// source <file name><sourceSuffix> ("MissionsDB.json"), or builds files outside
// the registry from every source ending in its suffix, the output named after
// the source without the suffix ("English.txt" -> "English"), or one file of a
// fixed name outside the registry from the source of that name and the suffix
// ("fake_account_data.json" -> "fake_account_data").

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"
#include "tools/data/ToolOptions.h"

namespace korv::dataexport {

// The fileName of a kind that serves every generic table of the registry.
inline constexpr const char* EVERY_GENERIC_TABLE = "*";

// An option that a kind's `check --kind` takes: its name ("--level"), what its
// value is ("FILE", for the usage), and whether it must be given.
struct KindOption {
    const char* name;
    const char* value;
    bool required = false;
};

struct DataFileKind {
    // The kind's name, as --kind takes it.
    const char* name;
    // The registry file name the kind builds, EVERY_GENERIC_TABLE, or null for a
    // kind of files outside the registry.
    const char* fileName;
    const char* sourceSuffix;
    // Compiles a source into the file's bytes; entry is null for files outside
    // the registry. Throws with a message that names the source, row and column.
    Bytes (*build)(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
    // The file as JSON in the shape of its source.
    Json (*dump)(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
    // The file of an entry's table with no rows; null for kinds outside the registry.
    Bytes (*empty)(const DataTableEntry& entry);
    // For kinds outside the registry: whether the file at a path is of this kind,
    // judged by its name (may be null).
    bool (*recognises)(const std::string& path);
    // For a kind outside the registry that builds one file of a fixed name: the
    // name. A file of that name is of this kind.
    const char* fixedFileName = nullptr;
    // `check --kind`: reads one file as the client does and prints what it holds,
    // or the error; false on an error. Null for kinds checked with their folder.
    // The options are those of checkOptions that were given.
    bool (*check)(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                  std::ostream& out) = nullptr;
    // For a kind that names its outputs after the source: what follows the name
    // ("_events"); none when null.
    const char* outputSuffix = nullptr;
    // The options `check --kind` takes for this kind, besides --kind itself.
    std::span<const KindOption> checkOptions = {};
};

const std::vector<DataFileKind>& DataFileKinds();

// The kind that builds a registry entry's file, or null.
const DataFileKind* KindOfEntry(const DataTableEntry& entry);
// The kind of that name, or null.
const DataFileKind* FindKind(const std::string& name);
// The names of the kinds a test picks, quoted and joined for messages: "\"translation\" or \"account\"".
std::string QuotedKindNames(bool (*picks)(const DataFileKind& kind));
// The command line of a kind's check: "check --kind mission FILE --level FILE [--data DIR]".
std::string CheckUsage(const DataFileKind& kind);
// What is wrong with the options given to a kind's check (one it does not take,
// a required one missing), or empty when nothing is.
std::string CheckOptionsProblem(const DataFileKind& kind, const ToolOptions& options);
// The registry entry of a file name, table class or table name, or null.
const DataTableEntry* FindEntry(const std::string& fileOrTableName);

}  // namespace korv::dataexport
