#pragma once
// `korvane-data check`: loads a data folder as the client does and reports on
// every table of the registry and every language; or reads one file of a kind
// with a check of its own.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tools/data/DataFileKind.h"

namespace korv::dataexport {

// Loads the folder with GameDataManager::CheckDataIsLoaded, the folder standing
// for the shipped "/Export/" resources and a fresh empty persistent folder
// standing for the downloaded copies, then prints one line per registry entry
// (number, file name, version, row count and MD5, or the error) and one per language (its translation file's MD5). When the load
// failed or logged an error, each table is loaded once more on its own to tell
// which file the error belongs to; when it succeeded, each table's Validate()
// reports the rows the client would reject only when it uses them. Returns false on any error, also on one the
// client only logs, and on a language without a translation file.
bool CheckDataFolder(const std::string& dataDir, std::ostream& out);

// The error of a file that holds bytes after its last record.
std::string LeftoverError(const std::string& fileName, size_t count);

// After a load that failed: every table loaded once more on its own, in load
// order, then the translations and the steps after the load. The errors of each
// table's file (by registry entry, as GameDataManager::Tables()) and the others.
struct TableLoadErrors {
    std::vector<std::vector<std::string>> byEntry;
    std::vector<std::string> other;
};
TableLoadErrors LoadEachTable();
// The end of a check of one file that failed: the error line, then "FAILED";
// false, the check's result.
bool CheckFailed(std::ostream& out, const std::string& error);

// Loads the data folder as CheckDataFolder does, without reporting on it: the
// tables stay loaded for a check of one file that needs them. Returns the
// errors of the load (none when it succeeded).
std::vector<std::string> LoadDataFolder(const std::string& dataDir);

// Loads the data folder for a check of one file: empty when it loaded, else
// "data folder DIR: " and the first error.
std::string DataFolderProblem(const std::string& dataDir);

// Checks one file of a kind that has a check of its own ("account"): reads it as
// the client does and prints what the kind's check prints. The options are the
// command line's (--kind and the kind's checkOptions); options the kind does not
// take, or a required one missing, throw a CommandLineError. Returns false on an
// error in the file; a kind without such a check, or a file that cannot be read,
// throw with a message saying which.
bool CheckDataFile(const std::string& path, const std::string& kind, const ToolOptions& options, std::ostream& out);

}  // namespace korv::dataexport
