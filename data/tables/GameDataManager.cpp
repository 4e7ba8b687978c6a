/*
 * Reads the design tables into memory and keeps each file's bytes until its digest is wanted.
 * CheckDataIsLoaded runs LoadAllTables, which puts each table through LoadData: empty the table,
 * fetch the bytes with ReadDataFile, hand them to the table's Load. GetDataHashes later turns the
 * kept bytes into MD5 digests. The state is static and shared by the whole process; Unload and
 * ResetForTests set it back to not loaded.
 */
#include "data/tables/GameDataManager.h"

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/FolderFiles.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/tables/LanguagesDB.h"
#include "data/tables/Utilites.h"

using KorvaneServer::GameData::IDatabase;
using KorvaneServer::GameData::LanguagesDB;

void GameDataManager::CheckDataIsLoaded() {
    if (_dataIsLoaded) return;
    // Set before the work, so a load that fails twice is not tried again on every call; Unload,
    // ResetForTests or a stored file in SaveData clears it.
    _dataIsLoaded = true;
    ++_loadsBegun;
    try {
        LoadAllTables();
        _lastLoadError.clear();
    } catch (const std::exception& e) {
        std::string failure = Log::ToString(e);
        if (!_reloadingAfterException) {
            // One more attempt, from the shipped files. It sets the outcome itself.
            _dataIsLoaded = false;
            // Tells the nested call that it is the retry: if that fails too, it records the error
            // instead of deleting and loading again. Such a load raises _loadsBegun by 2, and the
            // retry's failure is logged before the first one.
            _reloadingAfterException = true;
            DeleteDownloadedDataFiles();
            CheckDataIsLoaded();
            _reloadingAfterException = false;
        } else {
            _lastLoadError = failure;
        }
        Log::Error("Exception on loading data: " + failure);
    }
}

namespace {

// Lists the persistent data folder for the length of a load.
class PersistentListing {
public:
    explicit PersistentListing(std::optional<korv::HashSet<std::string>>& listing) : listing_(listing) {
        listing_ = Utilites::ListPersistentFiles();
    }
    // Runs on an exception too, so reads outside a full load look at the disk and not at an
    // outdated listing.
    ~PersistentListing() { listing_.reset(); }
    PersistentListing(const PersistentListing&) = delete;
    PersistentListing& operator=(const PersistentListing&) = delete;

private:
    std::optional<korv::HashSet<std::string>>& listing_;
};

// While all tables load: the folder of the shipped data files, held open.
std::unique_ptr<korv::OpenFolder> g_shippedFolder;

class ShippedFolder {
public:
    explicit ShippedFolder(const std::string& dataFolder) {
        // Drops the first and last slash: "/Export/" has 8 characters, and 6 from position 1 give
        // "Export".
        const std::string relative = dataFolder.substr(1, dataFolder.size() - 2);
        // Without such a folder the pointer stays null and ReadDataFile goes through
        // Utilites::LoadBinary.
        if (std::optional<std::string> folder = korv::Files::ResourceFile(relative))
            g_shippedFolder = std::make_unique<korv::OpenFolder>(*folder);
    }
    ~ShippedFolder() { g_shippedFolder.reset(); }
    ShippedFolder(const ShippedFolder&) = delete;
    ShippedFolder& operator=(const ShippedFolder&) = delete;
};

// The shipped file through the open folder; a failure is logged as the resource
// reader logs it.
std::optional<korv::Bytes> ReadShippedFile(const std::string& dataFolder, const std::string& fileName) {
    // The caller must have checked that the folder is open. A read failure becomes an empty
    // result, which LoadData turns into its own exception.
    try {
        return g_shippedFolder->ReadFileIfExists(fileName);
    } catch (const korv::IOException& e) {
        Log::Error("Could not read resource '" + dataFolder + fileName + "'", &e);
        return std::nullopt;
    }
}

}  // namespace

void GameDataManager::LoadAllTables() {
    // Both guards are gone before the catch in CheckDataIsLoaded runs, so the retry lists the
    // folder afresh after the downloaded copies were deleted.
    PersistentListing listing(_persistentFiles);
    ShippedFolder shipped(DATA_FOLDER);
    dataHashes.Clear();
    undigestedFiles.Clear();
    leftoverBytes.Clear();
    LoadData(LanguagesDB::Instance());
    LoadTranslations();
    for (const DataTableEntry& table : Tables()) {
        // The languages table (the first) is loaded above, before the translations.
        if (table.number == 1) continue;
        LoadData(*table.database());
    }
    for (auto step : DataPostLoadSteps()) step();
}

void GameDataManager::LoadData(IDatabase& db) {
    // Emptied before the file is sought, so a missing file leaves no rows of an earlier load.
    db.Clear();
    std::string fileName = db.GetFileName();
    std::optional<korv::Bytes> bytes = ReadDataFile(fileName);
    if (!bytes) throw korv::IOException("Data file not found: " + fileName);
    korv::MemoryStream stream(std::move(*bytes));
    try {
        db.Load(stream);
    } catch (...) {
        // The bytes are kept even when parsing fails, so the digest still covers the file that was
        // read.
        KeepForDigest(fileName, stream.TakeBytes());
        throw;
    }
    // Measured before TakeBytes hands the buffer over. A 100-byte file read up to position 96
    // records 4; a file read to its end loses the entry of an earlier load.
    if (const size_t left = stream.Length() - stream.Position(); left > 0) leftoverBytes.Set(fileName, left);
    else leftoverBytes.Remove(fileName);
    KeepForDigest(fileName, stream.TakeBytes());
}

std::unique_ptr<korv::MemoryStream> GameDataManager::ReadFile(const std::string& fileName) {
    std::optional<korv::Bytes> bytes = ReadDataFile(fileName);
    if (!bytes) return nullptr;
    // Its digest is computed when the digests are asked for, as a table's is.
    KeepForDigest(fileName, *bytes);
    // The digest store took a copy, so the buffer itself can move into the stream.
    return std::make_unique<korv::MemoryStream>(std::move(*bytes));
}

std::string GameDataManager::DataFileLocation(const std::string& fileName) {
    const std::string downloaded = korv::Files::PersistentFile(fileName + DATA_EXTENSION);
    if (fileName.find_first_of("/\\") == std::string::npos && korv::FileExists(downloaded)) return downloaded;
    return std::string(DATA_FOLDER).substr(1) + fileName;
}

// The file is read once, into a buffer of its size, as OpenDataStream chooses it.
std::optional<korv::Bytes> GameDataManager::ReadDataFile(const std::string& fileName) {
    const std::string persistentName = fileName + DATA_EXTENSION;
    // Skips the open only when a listing exists and lacks the name. Outside a full load there is
    // no listing, and a name with a separator could not appear in it, so both go to the disk.
    const bool listedAbsent = _persistentFiles && persistentName.find_first_of("/\\") == std::string::npos &&
                              !_persistentFiles->Contains(persistentName);
    if (std::optional<korv::Bytes> downloaded =
            listedAbsent ? std::nullopt : korv::ReadFileIfExists(korv::Files::PersistentFile(persistentName))) {
        Log::Debug("Loading downloaded data: " + fileName);
        return downloaded;
    }
    // The answer of the open folder is final: a file missing there is not sought again through
    // LoadBinary.
    if (g_shippedFolder && g_shippedFolder->Valid() && korv::OpenFolder::IsPlainName(fileName))
        return ReadShippedFile(DATA_FOLDER, fileName);
    std::unique_ptr<korv::MemoryStream> shipped = Utilites::LoadBinary(DATA_FOLDER + fileName);
    if (!shipped) return std::nullopt;
    return shipped->TakeBytes();
}

void GameDataManager::KeepForDigest(const std::string& fileName, korv::Bytes bytes) {
    // The empty digest holds the name's place in the order until GetDataHashes replaces it;
    // reading a file again discards its old digest.
    dataHashes.Set(fileName, korv::Bytes());
    undigestedFiles.Set(fileName, std::move(bytes));
}

std::unique_ptr<korv::Stream> GameDataManager::OpenDataStream(const std::string& fileName) {
    if (std::unique_ptr<korv::Stream> downloaded = Utilites::OpenPersistentFileInput(fileName + DATA_EXTENSION)) {
        Log::Debug("Loading downloaded data: " + fileName);
        return downloaded;
    }
    return Utilites::LoadBinary(DATA_FOLDER + fileName);
}

const GameDataManager::Digests& GameDataManager::GetDataHashes() {
    // Hashes only files read since the last call; a second call in a row finds nothing pending.
    for (const auto& [fileName, bytes] : undigestedFiles) dataHashes.Set(fileName, GameUtilsCore::CalculateMD5Hash(bytes));
    undigestedFiles.Clear();
    return dataHashes;
}

// The rows in memory and the loaded flag stay as they are, so the deletion shows at the next load.
void GameDataManager::DeleteSavedData(IDatabase& db) { Utilites::DeletePersistentFile(db.GetFileName() + DATA_EXTENSION); }

// Only the downloaded data files go: the persistent data folder also keeps the
// saved battle and the offline account.
void GameDataManager::DeleteDownloadedDataFiles() {
    std::vector<std::string> names;
    for (const DataTableEntry& table : Tables()) names.emplace_back(table.fileName);
    // Uses the language rows now in memory. The name check keeps a language named like the account
    // file from having that file deleted.
    for (const auto* language : LanguagesDB::Iterator())
        if (IsTranslationFileName(language->name)) names.push_back(language->name);
    for (const std::string& name : names) {
        // Caught per file, so one that cannot be deleted does not keep the others.
        try {
            Utilites::DeletePersistentFile(name + DATA_EXTENSION);
        } catch (const std::exception& e) {
            Log::Error("Downloaded data file '" + name + "' not deleted: " + Log::ToString(e));
        }
    }
}

void GameDataManager::Unload() {
    for (const DataTableEntry& table : Tables()) table.database()->Clear();
    ForgetLoadState();
}

void GameDataManager::ResetForTests() { ForgetLoadState(); }

// Leaves _loadsBegun alone: if it restarted, a holder of rows could mistake a new load for its
// own.
void GameDataManager::ForgetLoadState() {
    _dataIsLoaded = false;
    _reloadingAfterException = false;
    dataHashes.Clear();
    undigestedFiles.Clear();
    leftoverBytes.Clear();
    _lastLoadError.clear();
}
