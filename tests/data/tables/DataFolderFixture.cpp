/*
 * Builds a throwaway data folder for the loader's tests and swaps the process-wide state that the
 * loader works with. SetUp points Files at two temporary folders, installs an in-memory preference
 * store and a language provider, and resets the static tables; TearDown puts these back. In
 * between, tests write shipped or downloaded files into the folders and run the loader over them.
 * The free functions make the bytes of such files, using the project's own writer where a table
 * format is needed.
 */
#include "data/tables/DataFolderFixture.h"

#include <algorithm>
#include <fstream>
#include <openssl/evp.h>

#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/Files.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"
#include "data/tables/LanguagesDB.h"

namespace fs = std::filesystem;

namespace korv::testing {

// The header is three int32 values: the version, a zero and the row count. Two rows at version 1
// start with 1, 0, 2, and the rows follow in the given order.
Bytes LanguagesFile(const std::vector<LanguageRow>& rows, int32_t version) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write(version);
    writer.Write(int32_t{0});
    writer.Write(static_cast<int32_t>(rows.size()));
    for (const LanguageRow& r : rows) {
        KorvaneServer::GameData::LanguageData row;
        row.id = r.id;
        row.name = r.name;
        row.localizedName = r.localizedName;
        row.Save(writer);
    }
    return stream.ToArray();
}

Bytes EmptyTableFile(int32_t version) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    for (int32_t field : {version, 0, 0}) writer.Write(field);
    return stream.ToArray();
}

Bytes EmptyFileOf(const DataTableEntry& table) {
    if (table.version) return EmptyTableFile(*table.version);
    // A table with its own file format writes its empty file itself.
    KorvaneServer::GameData::IDatabase& db = *table.database();
    // This is the table's shared instance, so rows already loaded into it are lost.
    db.Clear();
    MemoryStream file;
    db.Save(file);
    return file.ToArray();
}

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Md5(const Bytes& bytes) {
    Bytes digest(16);
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

// Holds what the tests install and the previous values that TearDown restores. It lives on the
// heap, so the addresses handed out in SetUp stay valid until state_ is reset.
struct DataFolderTest::State {
    MemoryPreferences preferences;
    Preferences* previousPreferences = nullptr;
    LocalizationUtils::SystemLanguageProvider previousProvider;
    std::string systemLanguage = "English";
};

namespace {
// Tables and parameters are static, so without this the rows of one test would show up in the
// next.
void ResetStatics() {
    GameDataManager::ResetForTests();
    for (const DataTableEntry& table : DataTables())
        table.database()->Clear();
    GameParameters::ResetForTests();
    GameParametersStr::ResetForTests();
    LocalizationStore::ResetForTests();
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

// Defined here because State is incomplete in the header and unique_ptr needs the full type to
// delete it.
DataFolderTest::DataFolderTest() = default;
DataFolderTest::~DataFolderTest() = default;

void DataFolderTest::SetUp() {
    resources_ = root_.Path() / "resources";
    persistent_ = root_.Path() / "persistent";
    fs::create_directories(resources_ / "Export");
    fs::create_directories(persistent_);
    Files::SetResourcesRoot(resources_.string());
    Files::SetPersistentDataPath(persistent_.string());

    state_ = std::make_unique<State>();
    state_->previousPreferences = Preferences::SetCurrent(&state_->preferences);
    // The provider reads the language at each call, so SetSystemLanguage takes effect without
    // installing it again. It keeps a raw pointer to the state.
    state_->previousProvider =
        LocalizationUtils::SetSystemLanguageProvider([state = state_.get()] { return state->systemLanguage; });
    ResetStatics();
    // The log starts last, so messages from the resets stay out of the test's log.
    log_ = std::make_unique<CapturingLogSink>();
}

void DataFolderTest::TearDown() {
    log_.reset();
    ResetStatics();
    LocalizationUtils::SetSystemLanguageProvider(std::move(state_->previousProvider));
    Preferences::SetCurrent(state_->previousPreferences);
    Files::ResetForTests();
    // Must come last: until the lines above have run, the provider and the current preferences
    // still point into the state.
    state_.reset();
}

void DataFolderTest::Ship(const std::string& name, const Bytes& bytes) { WriteFile(resources_ / "Export" / name, bytes); }

void DataFolderTest::Download(const std::string& name, const Bytes& bytes) { WriteFile(persistent_ / (name + ".bytes"), bytes); }

void DataFolderTest::WritePersistent(const std::string& relativePath, const Bytes& bytes) {
    WriteFile(persistent_ / relativePath, bytes);
}

bool DataFolderTest::PersistentExists(const std::string& relativePath) const { return fs::exists(persistent_ / relativePath); }

Bytes DataFolderTest::ReadPersistent(const std::string& relativePath) const {
    return ReadAllBytes((persistent_ / relativePath).string());
}

std::vector<std::string> DataFolderTest::PersistentFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(persistent_))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified. The sort is by character code, so "Level1_saved_game" comes
    // before "account".
    std::sort(names.begin(), names.end());
    return names;
}

void DataFolderTest::ShipMinimalData() {
    Ship("LanguagesDB", LanguagesFile({{1, "English", "English"}, {2, "German", "Deutsch"}}));
    // Four zero bytes are an entry count of 0.
    Ship("GameParameters", Bytes(4, 0));
    Ship("GameParametersStr", Bytes(4, 0));
    // Tables 1 to 3 are the languages and the two parameter files written above.
    for (const DataTableEntry& table : DataTables())
        if (table.number > 3) Ship(table.fileName, EmptyFileOf(table));
    Ship("English", ToBytes("hello = Hello\nbye = Goodbye\n"));
    Ship("German", ToBytes("hello = Hallo\n"));
}

void DataFolderTest::SetSystemLanguage(const std::string& name) { state_->systemLanguage = name; }

Preferences& DataFolderTest::Prefs() { return state_->preferences; }

}  // namespace korv::testing
