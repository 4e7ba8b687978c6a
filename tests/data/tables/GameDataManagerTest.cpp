/*
 * Drives GameDataManager through the temporary folders of DataFolderTest: loading shipped files,
 * preferring downloaded copies, falling back after a failed load and storing received zip
 * archives. Tests typically ship a small data set, call CheckDataIsLoaded and read the outcome
 * from LanguagesDB, the digests, the log and the files on disk. A finished load is not repeated
 * until SaveData has stored a file, so some tests change a shipped file afterwards to detect an
 * unwanted reload. The last test compares the table registry with the table classes.
 */
#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/LanguagesDB.h"

using KorvaneServer::GameData::LanguagesDB;
using korv::Bytes;
using korv::testing::LanguagesFile;
using korv::testing::Md5;
using korv::testing::ToBytes;

namespace {

class GameDataManagerTest : public korv::testing::DataFolderTest {
protected:
    // The names in table order tell which languages file was loaded, since the tests give each
    // file a different set.
    static std::vector<std::string> LanguageNames() {
        std::vector<std::string> names;
        for (const auto* row : LanguagesDB::Iterator()) names.push_back(row->name);
        return names;
    }
};

TEST_F(GameDataManagerTest, LoadsTheShippedFilesAndRecordsTheirDigests) {
    ShipMinimalData();
    // Replaces the languages file just shipped and adds Korean, for which there is no translation
    // file.
    Ship("LanguagesDB", LanguagesFile({{1, "English", "English"}, {2, "German", "Deutsch"}, {3, "Korean", "Hangug-eo"}}));
    GameDataManager::CheckDataIsLoaded();

    EXPECT_EQ(GameDataManager::LastLoadError(), "");
    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "German", "Korean"}));
    const auto& digests = GameDataManager::GetDataHashes();
    // The digests keep the order of loading: the languages table, the translations it names, the
    // two parameter files, then the other tables in registry order.
    std::vector<std::string> files = {"LanguagesDB", "English", "German", "GameParameters", "GameParametersStr"};
    for (const DataTableEntry& table : GameDataManager::Tables())
        if (table.number > 3) files.push_back(table.fileName);
    EXPECT_EQ(digests.Keys(), files);
    // The digest covers the bytes of the file as stored on disk.
    EXPECT_EQ(digests.At("LanguagesDB"), Md5(korv::ReadAllBytes((resources_ / "Export/LanguagesDB").string())));
    EXPECT_EQ(digests.At("English"), Md5(ToBytes("hello = Hello\nbye = Goodbye\n")));
    EXPECT_EQ(digests.At("GameParameters"), Md5(Bytes(4, 0)));
    // Korean has no translation file anywhere, so no digest.
    EXPECT_FALSE(digests.ContainsKey("Korean"));
    EXPECT_FALSE(log_->Contains("Loading downloaded data: "));
}

TEST_F(GameDataManagerTest, DownloadedCopyWinsAndIsLogged) {
    ShipMinimalData();
    // The downloaded table has French but not German. The result must be exactly its rows, so the
    // two copies are not merged. French has no translation file, which does not stop the load.
    Bytes downloaded = LanguagesFile({{1, "English", "English"}, {7, "French", "Francais"}});
    Download("LanguagesDB", downloaded);
    GameDataManager::CheckDataIsLoaded();

    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "French"}));
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "Loading downloaded data: LanguagesDB"));
    // The choice is made for each file: one without a downloaded copy still comes from the shipped
    // folder.
    EXPECT_FALSE(log_->Contains("Loading downloaded data: GameParameters"));
    EXPECT_EQ(GameDataManager::GetDataHashes().At("LanguagesDB"), Md5(downloaded));
}

TEST_F(GameDataManagerTest, SecondCheckDoesNothing) {
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();
    // Acts as a probe: a second load would replace the two languages with Spanish.
    Ship("LanguagesDB", LanguagesFile({{9, "Spanish", "Espanol"}}));
    log_->Clear();

    GameDataManager::CheckDataIsLoaded();
    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "German"}));
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(GameDataManagerTest, WrongVersionFallsBackToTheShippedCopyAndKeepsOtherFiles) {
    ShipMinimalData();
    Download("LanguagesDB", LanguagesFile({{1, "English", "English"}}, 2));
    // This download is valid, yet it is deleted too: after a failure the retry drops the
    // downloaded copies of the data files, not just the one that failed.
    Download("GameParameters", Bytes(4, 0));
    WritePersistent("account", ToBytes("account record"));
    WritePersistent("Level1_saved_game", ToBytes("saved battle"));
    WritePersistent("prefs/preferences.json", ToBytes("{}"));
    GameDataManager::CheckDataIsLoaded();

    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "German"}));
    EXPECT_TRUE(log_->Contains(LogLevel::Error,
                               "Exception on loading data: InvalidDataException: KorvaneServer.GameData.LanguagesDB: "
                               "data file has wrong version(2), expected: 1"));
    // One error means that the first attempt failed and the second succeeded, which also leaves
    // LastLoadError empty.
    EXPECT_EQ(log_->Messages(LogLevel::Error).size(), 1u);
    EXPECT_EQ(GameDataManager::LastLoadError(), "");
    // The downloaded data files are gone; the account and the saved battle stay.
    EXPECT_EQ(PersistentFiles(), (std::vector<std::string>{"Level1_saved_game", "account"}));
    // PersistentFiles lists only the top level, so the file in the subfolder is checked on its
    // own.
    EXPECT_TRUE(PersistentExists("prefs/preferences.json"));
    EXPECT_EQ(GameDataManager::GetDataHashes().At("LanguagesDB"),
              Md5(korv::ReadAllBytes((resources_ / "Export/LanguagesDB").string())));
}

TEST_F(GameDataManagerTest, RetryDeletesDownloadedTranslationsOfKnownLanguages) {
    ShipMinimalData();
    // The German file is not the one that fails. It is deleted because the languages table, read
    // before the parameter file breaks the load, names German as a language.
    Download("German", ToBytes("hello = Servus\n"));
    Download("GameParametersStr", Bytes{1, 0, 0, 0});  // a count with no entry behind it
    GameDataManager::CheckDataIsLoaded();

    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Exception on loading data: "));
    EXPECT_TRUE(PersistentFiles().empty());
    // The digest of the first attempt must be replaced by that of the shipped copy read on the
    // retry.
    EXPECT_EQ(GameDataManager::GetDataHashes().At("German"), Md5(ToBytes("hello = Hallo\n")));
}

TEST_F(GameDataManagerTest, FailedSecondAttemptStaysLoadedAndKeepsTheError) {
    ShipMinimalData();
    // There is no downloaded copy to drop here, so the retry reads the same shipped file and fails
    // with the same message.
    Ship("LanguagesDB", LanguagesFile({{1, "English", "English"}}, 5));
    GameDataManager::CheckDataIsLoaded();

    auto errors = log_->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], errors[1]);
    EXPECT_EQ(GameDataManager::LastLoadError(),
              "InvalidDataException: KorvaneServer.GameData.LanguagesDB: data file has wrong version(5), expected: 1");

    // Nothing is loaded again until new files arrive.
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();
    // Still empty although good files are now in place, because the failed load counts as done.
    EXPECT_EQ(LanguagesDB::Count(), 0);
    EXPECT_EQ(log_->Messages(LogLevel::Error).size(), 2u);
}

TEST_F(GameDataManagerTest, MissingFileIsALoadError) {
    ShipMinimalData();
    // The file is now in neither folder, so the retry cannot find it either.
    std::filesystem::remove(resources_ / "Export/GameParametersStr");
    GameDataManager::CheckDataIsLoaded();
    EXPECT_EQ(GameDataManager::LastLoadError(), "IOException: Data file not found: GameParametersStr");
}

TEST_F(GameDataManagerTest, LoadDataEmptiesTheTableFirst) {
    ShipMinimalData();
    GameDataManager::LoadData(LanguagesDB::Instance());
    // The same two rows are read again, and the count stays at 2 because the earlier rows are
    // dropped first.
    GameDataManager::LoadData(LanguagesDB::Instance());
    EXPECT_EQ(LanguagesDB::Count(), 2);
}

TEST_F(GameDataManagerTest, ReadFileOfAFileThatExistsNowhereIsNull) {
    // A missing file gives null here rather than an exception, and no digest is recorded for it.
    EXPECT_EQ(GameDataManager::ReadFile("Nowhere"), nullptr);
    EXPECT_FALSE(GameDataManager::GetDataHashes().ContainsKey("Nowhere"));
}

TEST_F(GameDataManagerTest, DeleteSavedDataRemovesTheDownloadedCopy) {
    // One byte is no valid table, but the deletion goes by file name and does not depend on the
    // content.
    Download("LanguagesDB", Bytes{1});
    Download("German", Bytes{1});
    GameDataManager::DeleteSavedData(LanguagesDB::Instance());
    EXPECT_EQ(PersistentFiles(), (std::vector<std::string>{"German.bytes"}));
}

TEST_F(GameDataManagerTest, SavedZipIsStoredAndTheNextLoadUsesIt) {
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();

    Bytes newer = LanguagesFile({{1, "English", "English"}, {4, "Italian", "Italiano"}});
    GameDataManager::ReceivedFiles files;
    // The table is stored under the key it was received with, and the second entry of the archive
    // leaves no file.
    files.Set("LanguagesDB", korv::testing::ZipArchive({{"LanguagesDB.bytes", newer}, {"other", Bytes{1, 2}}}));
    // A name received without content writes nothing.
    files.Set("GameParameters", std::nullopt);
    GameDataManager::SaveData(files);

    EXPECT_EQ(PersistentFiles(), (std::vector<std::string>{"LanguagesDB.bytes"}));
    EXPECT_EQ(ReadPersistent("LanguagesDB.bytes"), newer);
    // Unlike a plain second check, this one loads again, because SaveData has stored a file.
    GameDataManager::CheckDataIsLoaded();
    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "Italian"}));
    EXPECT_TRUE(log_->Contains("Loading downloaded data: LanguagesDB"));
}

TEST_F(GameDataManagerTest, SavedFileReplacesALongerOneWhole) {
    Download("English", ToBytes("a long old translation file = with a tail"));
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();

    GameDataManager::ReceivedFiles files;
    // The new text is much shorter than the old one, so a write that did not cut the file would
    // leave the old tail behind "a = b".
    files.Set("English", korv::testing::ZipArchive({{"English", ToBytes("a = b")}}));
    GameDataManager::SaveData(files);
    EXPECT_EQ(ReadPersistent("English.bytes"), ToBytes("a = b"));
}

TEST_F(GameDataManagerTest, RejectedFileNamesChangeNothing) {
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();
    // A reload would show this table.
    Ship("LanguagesDB", LanguagesFile({{9, "Spanish", "Espanol"}}));
    // The archive itself is well formed, so a refusal can only come from the name it is received
    // under.
    Bytes archive = korv::testing::ZipArchive({{"x", LanguagesFile({{1, "English", "English"}})}});
    // The list covers an empty name, names with path parts, names with control characters, a known
    // name in the wrong case, a language that is not in the table, and names of other saved files.
    // The length 8 keeps the zero character inside "Eng\0lish"; without it the string would end at
    // "Eng".
    const std::vector<std::string> names = {
        "",           "..",          "../LanguagesDB", "LanguagesDB/..", "Export/LanguagesDB", "a\\LanguagesDB",
        "/LanguagesDB", "English\n",  std::string("Eng\0lish", 8),     "\x01LanguagesDB",   "Unknown",
        "languagesdb", "Klingon",    "account",        "Level1_saved_game",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log_->Clear();
        GameDataManager::ReceivedFiles files;
        files.Set(name, archive);
        GameDataManager::SaveData(files);

        EXPECT_TRUE(PersistentFiles().empty());
        EXPECT_EQ(log_->Messages(LogLevel::Error).size(), 1u);
        // The data still counts as loaded: nothing is read again.
        GameDataManager::CheckDataIsLoaded();
        EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "German"}));
    }
    // Taken from the persistent folder, "../LanguagesDB" would end up directly in the root folder.
    EXPECT_FALSE(std::filesystem::exists(root_.Path() / "LanguagesDB.bytes"));
    EXPECT_FALSE(std::filesystem::exists(resources_ / "Export/LanguagesDB.bytes"));
}

TEST_F(GameDataManagerTest, LanguageOfAnIncomingLanguagesTableIsAccepted) {
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();
    GameDataManager::ReceivedFiles files;
    // The translation comes before the table that names its language.
    files.Set("Klingon", korv::testing::ZipArchive({{"Klingon", ToBytes("hello = nuqneH")}}));
    // Klingon is missing from the loaded table and becomes a known language only through this one.
    files.Set("LanguagesDB", korv::testing::ZipArchive(
                                 {{"LanguagesDB", LanguagesFile({{1, "English", "English"}, {8, "Klingon", "tlhIngan"}})}}));
    // German is no longer in the incoming table but is in the loaded one, so a language named by
    // either table is accepted.
    files.Set("German", korv::testing::ZipArchive({{"German", ToBytes("hello = Guten Tag")}}));
    GameDataManager::SaveData(files);

    EXPECT_EQ(PersistentFiles(), (std::vector<std::string>{"German.bytes", "Klingon.bytes", "LanguagesDB.bytes"}));
}

TEST_F(GameDataManagerTest, LanguageNamedLikeARegistryOrReservedFileIsRefused) {
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();
    // The first two differ from the registry's "Cards" and "GameParameters" only in case, so this
    // comparison must ignore case. The others are names of saved files and folders.
    const std::vector<std::string> names = {"cards", "GAMEPARAMETERS", "account", "fake_account_data", "prefs",
                                            "Level1_saved_game"};
    std::vector<korv::testing::LanguageRow> rows = {{1, "English", "English"}};
    // English has id 1, so the six names get the ids 2 to 7.
    for (const std::string& name : names) rows.push_back({static_cast<int>(rows.size() + 1), name, name});
    GameDataManager::ReceivedFiles files;
    files.Set("LanguagesDB", korv::testing::ZipArchive({{"LanguagesDB", LanguagesFile(rows)}}));
    for (const std::string& name : names) files.Set(name, korv::testing::ZipArchive({{name, ToBytes("a = b")}}));
    GameDataManager::SaveData(files);

    // The languages table itself is stored, although it names refused languages; only their
    // translations are turned away.
    EXPECT_EQ(PersistentFiles(), (std::vector<std::string>{"LanguagesDB.bytes"}));
    for (const std::string& name : names) {
        // Each name gives two errors: one for its row in the languages table and one for the file
        // received under it.
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "names language '" + name + "'")) << name;
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "Received data file '" + name + "' is not a known data file"))
            << name;
    }
}

TEST_F(GameDataManagerTest, BrokenArchivesAreLoggedAndTheOthersStored) {
    GameDataManager::ReceivedFiles files;
    // The first archive cannot be opened and the second has no entries. The good one comes last,
    // so it is stored only if the errors before it do not end the loop.
    files.Set("LanguagesDB", ToBytes("not a zip archive"));
    files.Set("GameParameters", korv::testing::ZipArchive({}));
    files.Set("GameParametersStr", korv::testing::ZipArchive({{"GameParametersStr", Bytes(4, 0)}}));
    GameDataManager::SaveData(files);

    EXPECT_EQ(PersistentFiles(), (std::vector<std::string>{"GameParametersStr.bytes"}));
    EXPECT_EQ(log_->Messages(LogLevel::Error).size(), 2u);
}

TEST_F(GameDataManagerTest, OversizedEntryIsRefused) {
    ShipMinimalData();
    GameDataManager::CheckDataIsLoaded();
    GameDataManager::ReceivedFiles files;
    // One byte above the limit, the smallest size that has to be refused.
    files.Set("English", korv::testing::ZipArchive({{"English", Bytes(GameDataManager::MAX_RECEIVED_FILE_SIZE + 1, ' ')}}));
    GameDataManager::SaveData(files);

    EXPECT_TRUE(PersistentFiles().empty());
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Received data file 'English' not stored"));
}

TEST_F(GameDataManagerTest, RegistryEntriesMatchTheirClasses) {
    const auto& tables = GameDataManager::Tables();
    // An assertion that stops the test, because the fixed indexes below go up to 77.
    ASSERT_EQ(tables.size(), 78u);
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(tables[i].tableClass);
        // Numbers start at 1, so index 12 below is table number 13.
        EXPECT_EQ(tables[i].number, static_cast<int>(i) + 1);
        ASSERT_NE(tables[i].database, nullptr);
        EXPECT_EQ(tables[i].database()->GetTableName(), tables[i].tableName);
        EXPECT_EQ(tables[i].database()->GetFileName(), tables[i].fileName);
        // The data tool builds and dumps a generic table through its row class,
        // and the check reports every table's rows but the parameter files'.
        EXPECT_EQ(tables[i].rowClass != nullptr, tables[i].version.has_value());
        // Indexes 1 and 2 are the two parameter files, numbers 2 and 3.
        EXPECT_EQ(tables[i].rowCount == nullptr, i == 1 || i == 2);
    }
    EXPECT_EQ(tables[0].rowClass().fullName, "KorvaneServer.GameData.LanguageData");
    EXPECT_STREQ(tables[12].fileName, "MissionsDB");
    EXPECT_EQ(tables[12].version, 2);
    EXPECT_STREQ(tables[19].fileName, "Cards");
    // No version marks a table with its own file format, for which EmptyFileOf lets the table
    // write its empty file.
    EXPECT_FALSE(tables[19].version.has_value());
    EXPECT_STREQ(tables[77].tableName, "personal_tournaments_slots_connections");
}

}  // namespace
