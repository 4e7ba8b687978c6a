/*
 * Builds all outputs of a source folder in memory and writes them only if no step reported an
 * error. The registry tables come first, in registry order, and each takes its source out of the
 * set of names found; what is left is matched to the other kinds by fixed name or suffix. Errors
 * are collected along the way, so one run can report several faulty sources.
 */
#include "tools/data/DataBuild.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "core/Stream.h"
#include "tools/data/DataFileKind.h"

namespace fs = std::filesystem;

namespace korv::dataexport {

namespace {

// The text must be longer than the suffix: a file named just ".json" does not match, as it would
// leave an empty output name.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The names of the regular files in a folder, sorted.
std::vector<std::string> SourceNames(const std::string& folder) {
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false and ends in this exception
    // too.
    if (!fs::is_directory(folder, ec)) throw IOException("Source folder not found: " + folder);
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.is_regular_file()) names.push_back(item.path().filename().string());
    // Directory iteration has no specified order; sorting makes the list the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// The kind outside the registry that builds a source: the kind of that fixed
// source name, else a kind of the source's suffix.
const DataFileKind* KindOfSource(const std::string& sourceName) {
    const DataFileKind* bySuffix = nullptr;
    for (const DataFileKind& kind : DataFileKinds()) {
        // Kinds with a fileName are passed over here.
        if (kind.fileName) continue;
        if (kind.fixedFileName) {
            // An exact fixed name wins at once, even over a suffix match found earlier; among
            // suffix matches the last kind listed wins.
            if (sourceName == std::string(kind.fixedFileName) + kind.sourceSuffix) return &kind;
        } else if (EndsWith(sourceName, kind.sourceSuffix)) {
            bySuffix = &kind;
        }
    }
    return bySuffix;
}

}  // namespace

std::vector<std::string> BuildDataFolder(const std::string& sourceDir, const std::string& outputDir) {
    std::vector<std::string> errors;
    HashSet<std::string> sources;
    for (const std::string& name : SourceNames(sourceDir)) sources.Add(name);
    HashSet<std::string> registryFiles;
    for (const DataTableEntry& entry : DataTables()) registryFiles.Add(entry.fileName);

    Dictionary<std::string, Bytes> outputs;
    // Turns an exception into an error line and leaves the output unset, so the remaining sources
    // are still tried.
    auto build = [&](const DataFileKind& kind, const DataTableEntry* entry, const std::string& sourceName,
                     const std::string& outputName) {
        try {
            Bytes source = ReadAllBytes((fs::path(sourceDir) / sourceName).string());
            outputs.Set(outputName, kind.build(entry, source, sourceName));
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    };

    // The order matters: building one table can need rows an earlier one left loaded, as decks
    // need the cards.
    for (const DataTableEntry& entry : DataTables()) {
        const DataFileKind* kind = KindOfEntry(entry);
        const std::string sourceName = entry.fileName + std::string(kind ? kind->sourceSuffix : ".json");
        // Removed even when no kind is found below, so the same source is not reported again by
        // the second loop.
        const bool hasSource = sources.Remove(sourceName);
        if (!kind) {
            errors.push_back(std::string(entry.fileName) + ": no file kind of the data tool builds table " +
                             entry.tableClass);
            continue;
        }
        if (hasSource) {
            build(*kind, &entry, sourceName, entry.fileName);
        } else {
            try {
                outputs.Set(entry.fileName, kind->empty(entry));
            } catch (const std::exception& e) {
                errors.push_back(std::string(entry.fileName) + ": " + e.what());
            }
        }
    }

    for (const std::string& sourceName : sources) {
        const DataFileKind* kind = KindOfSource(sourceName);
        if (!kind) {
            errors.push_back(sourceName + ": no table or file kind of this name");
            continue;
        }
        // Without a fixed name, the source suffix is cut off and the output suffix, if any, is
        // added: a 12-character name with a 5-character suffix keeps its first 7.
        const std::string outputName = kind->fixedFileName
                                           ? std::string(kind->fixedFileName)
                                           : sourceName.substr(0, sourceName.size() - std::strlen(kind->sourceSuffix)) +
                                                 (kind->outputSuffix ? kind->outputSuffix : "");
        // Registry names are tested separately because a table whose build failed has no entry in
        // outputs, yet its name stays taken.
        if (registryFiles.Contains(outputName) || outputs.ContainsKey(outputName)) {
            errors.push_back(sourceName + ": its output \"" + outputName + "\" is the name of another data file");
            continue;
        }
        build(*kind, nullptr, sourceName, outputName);
    }

    if (!errors.empty()) return errors;
    // Throws if the folder cannot be created; such a failure does not appear in the returned list.
    fs::create_directories(outputDir);
    for (const auto& [name, bytes] : outputs) WriteAllBytes((fs::path(outputDir) / name).string(), bytes);
    return errors;
}

}  // namespace korv::dataexport
