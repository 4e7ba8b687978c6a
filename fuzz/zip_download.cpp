// The data-download path: received zip archives stored as downloaded data files.
// Input: two name choices, the first archive's length (two bytes, little-endian),
// then the two archives. After each input
// the persistent folder holds only downloaded data files of accepted names, and
// nothing else exists in the temporary folder around it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/GameDataManager.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// Names a server may send: tables, languages, and names that must be refused.
const std::vector<std::string> kNames = {
    "LanguagesDB", "GameParameters", "Cards", "MissionsDB", "English", "German", "Klingon", "cards", "account",
    "prefs", "fake_account_data", "Level1_saved_game", "..", "../English", "prefs/preferences.json", "", "English\n",
};

bool IsDataFileName(const std::string& file) {
    const std::string extension = GameDataManager::DATA_EXTENSION;
    if (!file.ends_with(extension)) return false;
    const std::string name = file.substr(0, file.size() - extension.size());
    for (const DataTableEntry& entry : DataTables())
        if (name == entry.fileName) return true;
    return GameDataManager::IsTranslationFileName(name);
}

void ExpectOnlyDataFiles(const korv::fuzz::TempFolders& folders) {
    for (const auto& entry : fs::directory_iterator(folders.Root())) {
        const fs::path& path = entry.path();
        korv::fuzz::Expect(path == folders.Persistent() || path == folders.Resources(),
                           "a file outside the persistent folder: " + path.string());
    }
    korv::fuzz::Expect(fs::is_empty(folders.Resources()), "a file in the resources folder");
    for (const auto& entry : fs::directory_iterator(folders.Persistent())) {
        const std::string name = entry.path().filename().string();
        korv::fuzz::Expect(entry.is_regular_file() && IsDataFileName(name), "an unexpected persistent file: " + name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    korv::fuzz::QuietLog quiet;
    static korv::fuzz::TempFolders folders;
    const std::string& first = kNames[data[0] % kNames.size()];
    const std::string& second = kNames[data[1] % kNames.size()];
    const uint8_t* rest = data + 4;
    const size_t restSize = size - 4;
    const size_t split = std::min<size_t>(restSize, data[2] | data[3] << 8);

    GameDataManager::ReceivedFiles files;
    files.Set(first, korv::Bytes(rest, rest + split));
    if (second != first) files.Set(second, korv::Bytes(rest + split, rest + restSize));
    GameDataManager::SaveData(files);

    ExpectOnlyDataFiles(folders);
    for (const auto& entry : fs::directory_iterator(folders.Persistent())) fs::remove_all(entry.path());
    return 0;
}
