// Storing the data files that the server sends.

#include <algorithm>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextCompare.h"
#include "core/TextUtils.h"
#include "core/ZipArchive.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/LanguagesDB.h"
#include "data/tables/Utilites.h"

using KorvaneServer::GameData::LanguagesDB;

namespace {

// The file name ending of a saved battle in the persistent folder.
constexpr std::string_view SAVED_GAME_SUFFIX = "_saved_game";

// A name as it may appear in a log line: control bytes shown as \xNN.
std::string Printable(const std::string& name) {
    std::string out;
    // Read as unsigned, so bytes from 128 up, as in UTF-8 text, pass unchanged, while a tab (9)
    // becomes \x09.
    for (unsigned char c : name) {
        if (c < 32 || c == 127) {
            out += "\\x" + korv::HexText(std::span<const uint8_t>(&c, 1), true);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The languages of a languages-table file received in the same call; none when
// it is absent or cannot be read.
std::vector<std::string> IncomingLanguages(const GameDataManager::ReceivedFiles& dataBytes) {
    std::vector<std::string> names;
    const auto* archive = dataBytes.Find(std::string(LanguagesDB::CLASS_NAME));
    // The entry may be absent or present without an archive; both mean no new languages.
    if (!archive || !archive->has_value()) return names;
    korv::Bytes content;
    try {
        content = korv::ReadFirstZipEntry(**archive, GameDataManager::MAX_RECEIVED_FILE_SIZE);
    } catch (const std::exception&) {
        return names;  // storing the entry reports the fault
    }
    try {
        korv::MemoryStream file(std::move(content));
        // Names that cannot be translation files are dropped here, so they never reach the list
        // IsKnownDataFile searches.
        for (const auto& row : LanguagesDB::ParseFile(file)) {
            if (GameDataManager::IsTranslationFileName(row->name)) names.push_back(row->name);
            else Log::Error("Received languages table names language '" + Printable(row->name) +
                            "', which cannot be a translation file: refused");
        }
    } catch (const std::exception& e) {
        Log::Error("Received languages table cannot be read: " + Log::ToString(e));
    }
    return names;
}

}  // namespace

bool GameDataManager::IsPlainFileName(const std::string& name) {
    // Refuses two dots in a row anywhere, so "a..b" fails as well as "..".
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        // Plain char may be signed; without the cast a byte from 128 up could be negative, count
        // as below 32 and get a UTF-8 name refused.
        auto c = static_cast<unsigned char>(ch);
        return c < 32 || c == 127 || c == '/' || c == '\\';
    });
}

bool GameDataManager::IsTranslationFileName(const std::string& name) {
    if (!IsPlainFileName(name)) return false;
    // Letter case is ignored because some file systems treat "decks.bytes" and "Decks.bytes" as
    // one file, and a language would then overwrite a table.
    for (const DataTableEntry& table : Tables())
        if (korv::EqualsIgnoreCase(name, table.fileName)) return false;
    // What the persistent folder keeps besides the downloaded data files.
    const std::string preferencesFolder = korv::Preferences::DEFAULT_FILE_NAME.substr(
        0, korv::Preferences::DEFAULT_FILE_NAME.find('/'));
    for (const std::string& reserved : {Utilites::ACCOUNT_FILE_NAME, std::string(Constants::FAKE_ACCOUNT_FILE),
                                        preferencesFolder})
        if (korv::EqualsIgnoreCase(name, reserved)) return false;
    return !name.ends_with(SAVED_GAME_SUFFIX);
}

bool GameDataManager::IsKnownDataFile(const std::string& fileName, const std::vector<std::string>& incomingLanguages) {
    if (!IsPlainFileName(fileName)) return false;
    // Table names must match exactly. For the table file "Decks", the name "decks" fails here and
    // is then refused as a translation too, since that check ignores case.
    for (const DataTableEntry& table : Tables())
        if (fileName == table.fileName) return true;
    // Comes before the language lookups, so a row in the languages table is not enough to admit a
    // reserved name.
    if (!IsTranslationFileName(fileName)) return false;
    if (LanguagesDB::GetLanguageData(fileName)) return true;
    // Lets a new language and its texts arrive in the same call, before the table naming it is
    // loaded.
    return std::find(incomingLanguages.begin(), incomingLanguages.end(), fileName) != incomingLanguages.end();
}

bool GameDataManager::SaveData(const ReceivedFiles& dataBytes) {
    // Collected before the loop, since a translation may come ahead of the languages table in the
    // received files.
    std::vector<std::string> incomingLanguages = IncomingLanguages(dataBytes);
    bool stored = false;
    for (const auto& [fileName, archive] : dataBytes) {
        if (!archive) continue;
        if (!IsKnownDataFile(fileName, incomingLanguages)) {
            Log::Error("Received data file '" + Printable(fileName) + "' is not a known data file: not stored");
            continue;
        }
        try {
            // Unpacked before the output is opened, so a damaged or oversized archive leaves an
            // existing downloaded copy untouched.
            korv::Bytes content = korv::ReadFirstZipEntry(*archive, MAX_RECEIVED_FILE_SIZE);
            std::unique_ptr<korv::Stream> file = Utilites::OpenPersistentFileOutput(fileName + DATA_EXTENSION);
            file->Write(content);
            // Closed inside the try, so an error thrown on closing counts the file as not stored.
            file->Close();
        } catch (const std::exception& e) {
            // The name can be logged as it is: IsKnownDataFile has already refused control bytes.
            // The loop goes on with the remaining files.
            Log::Error("Received data file '" + fileName + "' not stored: " + Log::ToString(e));
            continue;
        }
        // Only marks the tables for loading; the rows in memory stay until the next
        // CheckDataIsLoaded. One stored file is enough, even if others failed.
        _dataIsLoaded = false;
        stored = true;
    }
    return stored;
}
