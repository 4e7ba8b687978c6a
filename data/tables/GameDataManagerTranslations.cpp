// Translations and the choice of language.

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/LanguagesDB.h"
#include "data/tables/TranslationFile.h"

using KorvaneServer::GameData::LanguageData;
using KorvaneServer::GameData::LanguagesDB;

namespace {
constexpr const char* SELECTED_LANGUAGE_KEY = "selected_language";
constexpr const char* AUTO_LANGUAGE_KEY = "auto_language";
}  // namespace

void GameDataManager::LoadTranslations() {
    // Reading every translation file records its digest for the server; the
    // files stay at hand for the choice of language below.
    TranslationFiles files;
    // The guard means a name that occurs twice in LanguagesDB is read once, and its first result
    // is kept.
    for (const LanguageData* language : LanguagesDB::Iterator())
        if (!files.read.ContainsKey(language->name)) files.read.Set(language->name, ReadFile(language->name));

    auto& preferences = korv::Preferences::Current();
    std::string device = LocalizationUtils::GetDefaultLanguageName();
    // The device language is only the default here: a stored choice wins unless the block below
    // replaces it.
    std::string chosen = preferences.GetString(SELECTED_LANGUAGE_KEY, device);
    // A device language of the later-added set replaces an earlier stored choice once.
    if (LocalizationUtils::IsNewLang(device) && preferences.GetInt(AUTO_LANGUAGE_KEY, 0) != 1) {
        if (device != chosen) chosen = device;
        // The flag is set even when device and chosen already agree. Otherwise a player who later
        // picks another language would have that choice replaced at the next load.
        preferences.SetInt(AUTO_LANGUAGE_KEY, 1);
        preferences.Save();
    }
    // Sharing files spares the retry a second read of the default language.
    if (!SetCurrentLanguage(chosen, files)) SetCurrentLanguage(LocalizationUtils::DEFAULT_LANGUAGE, files);
}

bool GameDataManager::SetCurrentLanguage(const std::string& langName) {
    TranslationFiles files;
    return SetCurrentLanguage(langName, files);
}

// Nothing is published or stored until both dictionaries have loaded, so a false result leaves the
// current texts and the saved preference as they were.
bool GameDataManager::SetCurrentLanguage(const std::string& langName, TranslationFiles& files) {
    if (langName.empty()) return false;
    std::optional<Translations> texts = GetLanguageDictionary(langName, files);
    if (!texts) return false;
    // The default language is its own fallback: nothing to add then.
    const LanguageData* chosen = LanguagesDB::GetLanguageData(langName);
    const LanguageData* fallbackLanguage = LanguagesDB::GetLanguageData(LocalizationUtils::DEFAULT_LANGUAGE);
    if (chosen != fallbackLanguage) {
        std::optional<Translations> fallback = GetLanguageDictionary(LocalizationUtils::DEFAULT_LANGUAGE, files);
        if (!fallback) return false;
        // The default texts go in second and only fill gaps: a key that the chosen language
        // already has keeps its own text.
        for (const auto& [key, text] : *fallback) texts->TryAdd(key, text);
    }

    // The move leaves texts unusable, so the fallback merge has to be finished by now.
    korv::LocalizationStore::SetCurrent(langName, std::move(*texts));
    auto& preferences = korv::Preferences::Current();
    preferences.SetString(SELECTED_LANGUAGE_KEY, langName);
    preferences.Save();
    return true;
}

std::optional<GameDataManager::Translations> GameDataManager::GetLanguageDictionary(const std::string& langName) {
    TranslationFiles files;
    return GetLanguageDictionary(langName, files);
}

std::optional<GameDataManager::Translations> GameDataManager::GetLanguageDictionary(const std::string& langName,
                                                                                   TranslationFiles& files) {
    const LanguageData* language = LanguagesDB::GetLanguageData(langName);
    if (!language) return std::nullopt;
    // A null result is stored too, so a file that could not be read is not tried again through the
    // same TranslationFiles.
    if (!files.read.ContainsKey(language->name)) files.read.Set(language->name, ReadFile(language->name));
    const std::unique_ptr<korv::MemoryStream>& file = files.read.At(language->name);
    // Without its file a language's texts show as their keys: said once, naming the file.
    std::optional<std::string> fault =
        file ? KorvaneServer::GameData::TranslationFile::Fault(file->Buffer()) : std::optional<std::string>("not found");
    if (fault) {
        // If the default file is unusable, LoadTranslations can reach this twice, first for the
        // fallback and then for the retry. The shared set keeps the second pass quiet.
        if (files.reported.Add(language->name))
            Log::Error("The translation file " + DataFileLocation(language->name) + " cannot be used: " + *fault);
        return std::nullopt;
    }
    // Parse runs only on a buffer in which Fault found nothing.
    return KorvaneServer::GameData::TranslationFile::Parse(file->Buffer());
}
