/*
 * Holds the list of file kinds, one row of function pointers per format, and the lookups that the
 * rest of the tool uses to reach a row. A caller finds a kind by its name or through a registry
 * entry, then calls build, dump, empty or check through the row. The pointers handed out point
 * into one static list. The usage text and the option check are both worked out from the same
 * checkOptions, so a changed option shows in both.
 */
#include "tools/data/DataFileKind.h"

#include <cstring>

#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "tools/data/AccountCheck.h"
#include "tools/data/AccountSource.h"
#include "tools/data/CardsSource.h"
#include "tools/data/DecksSource.h"
#include "tools/data/GenericTableFile.h"
#include "tools/data/LevelFileKind.h"
#include "tools/data/MissionFileKind.h"
#include "tools/data/ParameterSources.h"
#include "tools/data/SavedGameKind.h"
#include "tools/data/TranslationSource.h"
#include "tools/data/UnitsFile.h"

namespace korv::dataexport {

namespace {

// The mission script is checked against its level and the data folder it draws rewards from (default "Export/").
constexpr KindOption MISSION_CHECK_OPTIONS[] = {{"--level", "FILE", true}, {"--data", "DIR"}};
// A saved battle is restored as a local battle of its mission: on the mission scene's level (default), with the
// account (default the data folder's "fake_account_data") and the data folder's tables (default "Export/").
// A level is read on its own; with an account, the data folder's parameters (default "Export/") name the units of
// its selected mates, which each player spawner must list.
constexpr KindOption LEVEL_CHECK_OPTIONS[] = {{"--account", "FILE"}, {"--data", "DIR"}};
constexpr KindOption SAVED_CHECK_OPTIONS[] = {
    {"--mission", "ID", true}, {"--level", "FILE"}, {"--account", "FILE"}, {"--data", "DIR"}};

const std::vector<DataFileKind>& Kinds() {
    // Built on the first call and not changed afterwards, so pointers to its elements stay valid
    // while the program runs. The rows are filled by position: a nullptr keeps the place of a
    // field the kind does not use, and a field added in the middle of DataFileKind shifts the
    // values after it in these rows.
    static const std::vector<DataFileKind> kinds = {
        {"table", EVERY_GENERIC_TABLE, ".json", &BuildGenericTable, &DumpGenericTable, &EmptyGenericTable, nullptr},
        {"GameParameters", "GameParameters", ".json", &BuildGameParameters, &DumpGameParameters,
         &EmptyParameterFile, nullptr},
        {"GameParametersStr", "GameParametersStr", ".json", &BuildGameParametersStr, &DumpGameParametersStr,
         &EmptyParameterFile, nullptr},
        {"units", "Units", ".json", &BuildUnitsFile, &DumpUnitsFile, &EmptyUnitsFile, nullptr},
        {"Cards", "Cards", ".json", &BuildCards, &DumpCards, &EmptyCards, nullptr},
        {"Decks", "Decks", ".json", &BuildDecks, &DumpDecks, &EmptyDecks, nullptr},
        {"translation", nullptr, ".txt", &BuildTranslation, &DumpTranslation, nullptr, &IsTranslationFile},
        {"account", nullptr, ".json", &BuildAccount, &DumpAccount, nullptr, nullptr, Constants::FAKE_ACCOUNT_FILE,
         &CheckAccount},
        {"level", nullptr, ".level.json", &BuildLevel, &DumpLevel, nullptr, nullptr, nullptr, &CheckLevel,
         nullptr, LEVEL_CHECK_OPTIONS},
        {"mission", nullptr, ".events.json", &BuildMission, &DumpMission, nullptr, &IsMissionFile, nullptr,
         &CheckMission, ::GameDataManager::FILENAME_QUEST_EVENTS_SUFFIX, MISSION_CHECK_OPTIONS},
        {"saved", nullptr, ".saved_game.json", &BuildSavedGame, &DumpSavedGame, nullptr, &IsSavedGameFile, nullptr,
         &CheckSavedGame, SAVED_GAME_SUFFIX, SAVED_CHECK_OPTIONS},
    };
    return kinds;
}

}  // namespace

const std::vector<DataFileKind>& DataFileKinds() { return Kinds(); }

// A kind that names the entry's file wins over the generic kind wherever the two stand in the
// list. "Units" passes the "*" row, which is only remembered, and returns the "units" row; a file
// that no row names falls back to "table".
const DataFileKind* KindOfEntry(const DataTableEntry& entry) {
    const DataFileKind* generic = nullptr;
    for (const DataFileKind& kind : DataFileKinds()) {
        // Kinds outside the registry have a null fileName, which strcmp must not be given.
        if (!kind.fileName) continue;
        if (std::strcmp(kind.fileName, entry.fileName) == 0) return &kind;
        if (std::strcmp(kind.fileName, EVERY_GENERIC_TABLE) == 0) generic = &kind;
    }
    // The generic kind reads the entry's version through its pointer, so an entry without one gets
    // no kind instead.
    return entry.version ? generic : nullptr;
}

// The match is exact, upper and lower case included: "units" is a kind, "Units" is not.
const DataFileKind* FindKind(const std::string& name) {
    for (const DataFileKind& kind : DataFileKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

// Names come in list order. A test for a null fileName gives "translation" or "account" or "level"
// or "mission" or "saved"; a test that picks nothing gives an empty string.
std::string QuotedKindNames(bool (*picks)(const DataFileKind& kind)) {
    std::string names;
    for (const DataFileKind& kind : DataFileKinds())
        if (picks(kind)) names += std::string(names.empty() ? "" : " or ") + "\"" + kind.name + "\"";
    return names;
}

// Optional options go in brackets, in the order of checkOptions. For "saved" the result is: check
// --kind saved FILE --mission ID [--level FILE] [--account FILE] [--data DIR].
std::string CheckUsage(const DataFileKind& kind) {
    std::string usage = std::string("check --kind ") + kind.name + " FILE";
    for (const KindOption& option : kind.checkOptions) {
        const std::string text = std::string(option.name) + " " + option.value;
        usage += " " + (option.required ? text : "[" + text + "]");
    }
    return usage;
}

// Reports one problem at a time, and an option the kind does not take comes before a missing one.
// For "mission" with --account and no --level, the message is about --account. "--kind" is
// accepted for every kind, since it is what chose the kind.
std::string CheckOptionsProblem(const DataFileKind& kind, const ToolOptions& options) {
    const auto taken = [&kind](const std::string& name) {
        for (const KindOption& option : kind.checkOptions)
            if (name == option.name) return true;
        return name == "--kind";
    };
    for (const auto& [name, value] : options.Options())
        if (!taken(name))
            return "check --kind " + std::string(kind.name) + " takes no option " + name + ": " + CheckUsage(kind);
    for (const KindOption& option : kind.checkOptions)
        if (option.required && !options.Find(option.name))
            return "check --kind " + std::string(kind.name) + " needs " + option.name + " " + option.value + ": " +
                   CheckUsage(kind);
    return {};
}

// The three names are compared entry by entry, so the first entry with a match on any of them is
// returned, even if a later entry has the text as its file name.
const DataTableEntry* FindEntry(const std::string& fileOrTableName) {
    for (const DataTableEntry& entry : DataTables())
        if (fileOrTableName == entry.fileName || fileOrTableName == entry.tableClass ||
            fileOrTableName == entry.tableName)
            return &entry;
    return nullptr;
}

}  // namespace korv::dataexport
