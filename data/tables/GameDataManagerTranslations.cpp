// Translations and the choice of language.

#include "core/LocalizationStore.h"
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
    // Reading every translation file records its digest for the server.
    for (const LanguageData* language : LanguagesDB::Iterator()) ReadFile(language->name);

    auto& preferences = korv::Preferences::Current();
    std::string device = LocalizationUtils::GetDefaultLanguageName();
    std::string chosen = preferences.GetString(SELECTED_LANGUAGE_KEY, device);
    // A device language of the later-added set replaces an earlier stored choice once.
    if (LocalizationUtils::IsNewLang(device) && preferences.GetInt(AUTO_LANGUAGE_KEY, 0) != 1) {
        if (device != chosen) chosen = device;
        preferences.SetInt(AUTO_LANGUAGE_KEY, 1);
        preferences.Save();
    }
    if (!SetCurrentLanguage(chosen)) SetCurrentLanguage(LocalizationUtils::DEFAULT_LANGUAGE);
}

bool GameDataManager::SetCurrentLanguage(const std::string& langName) {
    if (langName.empty()) return false;
    std::optional<Translations> texts = GetLanguageDictionary(langName);
    if (!texts) return false;
    std::optional<Translations> fallback = GetLanguageDictionary(LocalizationUtils::DEFAULT_LANGUAGE);
    if (!fallback) return false;
    for (const auto& [key, text] : *fallback) texts->TryAdd(key, text);

    korv::LocalizationStore::SetCurrent(langName, std::move(*texts));
    auto& preferences = korv::Preferences::Current();
    preferences.SetString(SELECTED_LANGUAGE_KEY, langName);
    preferences.Save();
    return true;
}

std::optional<GameDataManager::Translations> GameDataManager::GetLanguageDictionary(const std::string& langName) {
    const LanguageData* language = LanguagesDB::GetLanguageData(langName);
    if (!language) return std::nullopt;
    std::unique_ptr<korv::MemoryStream> file = ReadFile(language->name);
    if (!file) return std::nullopt;
    return KorvaneServer::GameData::TranslationFile::Parse(file->Buffer());
}
