#pragma once
// A fixture for the data loader: a fresh temporary folder per test holding the
// shipped resources (<root>/Export/...) and the persistent data folder, an
// in-memory preference store, a fixed system language, a capturing log, and the
// loader's and tables' static state reset before and after.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace korv::testing {

// One language row of a languages-table file.
struct LanguageRow {
    int id;
    std::string name;
    std::string localizedName;
};

// A languages-table file with these rows.
Bytes LanguagesFile(const std::vector<LanguageRow>& rows, int32_t version = 1);
// The file of a generic table without rows.
Bytes EmptyTableFile(int32_t version);
// The file of a table with no rows, in the table's own format.
Bytes EmptyFileOf(const DataTableEntry& table);
Bytes ToBytes(const std::string& text);
// The MD5 digest of the bytes, computed here independently of the project.
Bytes Md5(const Bytes& bytes);

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest();
    ~DataFolderTest() override;
    void SetUp() override;
    void TearDown() override;

    // Writes a shipped data file (<root>/Export/<name>).
    void Ship(const std::string& name, const Bytes& bytes);
    // Writes a downloaded data file (<persistent>/<name>.bytes).
    void Download(const std::string& name, const Bytes& bytes);
    // Writes any file into the persistent data folder.
    void WritePersistent(const std::string& relativePath, const Bytes& bytes);
    bool PersistentExists(const std::string& relativePath) const;
    Bytes ReadPersistent(const std::string& relativePath) const;
    // Names of the files directly in the persistent data folder, sorted.
    std::vector<std::string> PersistentFiles() const;

    // Ships a complete small data set: English and German, both parameter
    // files (empty), an English and a German translation, and an empty file of
    // every other table that is built.
    void ShipMinimalData();

    void SetSystemLanguage(const std::string& name);
    // The in-memory preference store in use.
    korv::Preferences& Prefs();

    korv::test::TempDir root_;
    std::filesystem::path resources_;
    std::filesystem::path persistent_;
    std::unique_ptr<CapturingLogSink> log_;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace korv::testing
