#pragma once
// Loads every design table once per process, in a fixed order, from the
// downloaded copy of its file when there is one, else from the shipped copy;
// keeps the MD5 digest of every file read (the server compares them and sends
// newer files), stores the files the server sends, and loads the translations.
//
// The design tables are read-only between loads, and the rows they hand out
// live until the next load or Unload() empties their table. So a load must not
// run while a battle (or anything else) holds rows: load before a battle
// starts or after it ends, never during one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "data/tables/IDatabase.h"

class GameDataManager {
public:
    // Resource folder of the shipped data files.
    static constexpr const char* DATA_FOLDER = "/Export/";
    // Extension of downloaded data files in the persistent data folder.
    static constexpr const char* DATA_EXTENSION = ".bytes";
    // Suffix of a level's mission-script file.
    static constexpr const char* FILENAME_QUEST_EVENTS_SUFFIX = "_events";
    // The largest file accepted from a server archive.
    static constexpr size_t MAX_RECEIVED_FILE_SIZE = 64u * 1024 * 1024;

    using Digests = korv::Dictionary<std::string, korv::Bytes>;
    // File name -> zip archive of the file; an empty entry is skipped.
    using ReceivedFiles = korv::Dictionary<std::string, std::optional<korv::Bytes>>;
    using Translations = korv::Dictionary<std::string, std::string>;

    // Loads all tables unless they are loaded (or a load was attempted) already.
    // A failure is logged; it deletes the downloaded data files and loads once
    // more from the shipped ones.
    static void CheckDataIsLoaded();
    // Empties the table, then fills it from its file.
    static void LoadData(KorvaneServer::GameData::IDatabase& db);
    // The whole file in memory, positioned at 0, with its digest recorded; null
    // (and no digest) when no file of that name exists.
    static std::unique_ptr<korv::MemoryStream> ReadFile(const std::string& fileName);
    // The downloaded copy of a data file when it exists (logged), else the shipped one, else null.
    static std::unique_ptr<korv::Stream> OpenDataStream(const std::string& fileName);
    // File name -> MD5 digest of the bytes last read under that name, in the
    // order the names were first read. A table's digest is computed when first
    // asked for, from the bytes the table was loaded from (kept until then).
    static const Digests& GetDataHashes();
    // File name -> the bytes after the last record of the file last loaded under
    // that name, for the files that have any; the loader does not read them.
    static const korv::Dictionary<std::string, size_t>& GetLeftoverBytes() { return leftoverBytes; }

    // Stores the files the server sent (each the first entry of a zip archive)
    // as downloaded data files. Only plain names of known table files and of
    // languages (of the loaded languages table or of one received in the same
    // call) are accepted; anything else is logged and changes nothing. True when
    // it stored a file (the tables then load again at the next CheckDataIsLoaded).
    static bool SaveData(const ReceivedFiles& dataBytes);
    // A plain name that is no table's file name (in any letter case) and none of
    // the persistent folder's own files (the accounts, the preferences folder, a
    // saved battle): only such a language's "<name>.bytes" is written or deleted.
    static bool IsTranslationFileName(const std::string& name);
    // Deletes the downloaded copy of a table's file.
    static void DeleteSavedData(KorvaneServer::GameData::IDatabase& db);

    // Records the digest of every translation file and makes the chosen language current.
    static void LoadTranslations();
    // Makes a language current, its missing texts taken from the default
    // language, and stores the choice; false when either dictionary is missing.
    static bool SetCurrentLanguage(const std::string& langName);
    // A language's texts; empty when the language is unknown or its file is missing.
    static std::optional<Translations> GetLanguageDictionary(const std::string& langName);

    // The design tables in load order.
    static const std::vector<DataTableEntry>& Tables() { return DataTables(); }
    // Why the last load left the tables unloaded; empty when the tables are
    // loaded (at the first attempt or at the retry from the shipped files).
    static const std::string& LastLoadError() { return _lastLoadError; }
    // How many loads of the tables this process has begun: a holder of rows can tell
    // whether the tables are still those of its load.
    static uint64_t LoadsBegun() { return _loadsBegun; }

    // Empties every table and forgets the loading state, the last load error and
    // the digests, so that the next CheckDataIsLoaded() loads again from the
    // folders current then. Every row handed out before is gone.
    static void Unload();
    // Forgets the loading state and the digests (tables are cleared by their owners).
    static void ResetForTests();

private:
    // Translation files by name, each read once (null: no file of that name),
    // and the names whose file could not be used (logged once).
    struct TranslationFiles {
        korv::Dictionary<std::string, std::unique_ptr<korv::MemoryStream>> read;
        korv::HashSet<std::string> reported;
    };
    static bool SetCurrentLanguage(const std::string& langName, TranslationFiles& files);
    static std::optional<Translations> GetLanguageDictionary(const std::string& langName, TranslationFiles& files);

    static void LoadAllTables();
    // Where a data file is read from, for messages: its downloaded copy, or the shipped "Export/NAME".
    static std::string DataFileLocation(const std::string& fileName);
    // Reads the file as ReadFile chooses it, recording nothing.
    static std::optional<korv::Bytes> ReadDataFile(const std::string& fileName);
    // Records the file's place among the digests; the digest itself is computed
    // from the kept bytes when the digests are next asked for.
    static void KeepForDigest(const std::string& fileName, korv::Bytes bytes);
    static void ForgetLoadState();
    static void DeleteDownloadedDataFiles();
    // A name without path separator, "..", or control byte.
    static bool IsPlainFileName(const std::string& name);
    static bool IsKnownDataFile(const std::string& fileName, const std::vector<std::string>& incomingLanguages);

    static inline bool _dataIsLoaded = false;
    static inline bool _reloadingAfterException = false;
    static inline uint64_t _loadsBegun = 0;
    // Entries of files still in undigestedFiles hold an empty digest.
    static inline Digests dataHashes;
    static inline korv::Dictionary<std::string, korv::Bytes> undigestedFiles;
    static inline korv::Dictionary<std::string, size_t> leftoverBytes;
    static inline std::string _lastLoadError;
    // While all tables load: the entries of the persistent data folder, listed
    // once, so that a table without a downloaded copy costs no failed open.
    static inline std::optional<korv::HashSet<std::string>> _persistentFiles;
};
