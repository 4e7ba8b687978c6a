#pragma once
// The few texts shown before or apart from the localisation tables (permission
// messages, the privacy and user-agreement dialogs): one set per device
// language in the configuration asset "LocalTranslations" of the shipped
// resources, English as the fallback.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/DeviceLanguage.h"

struct LocalizationString {
    std::string key;
    std::string value;
};

struct LocalizationLanguage {
    std::string langName;
    korv::engine::DeviceLanguage lang = korv::engine::DeviceLanguage::English;
    std::vector<LocalizationString> strings;
};

class LocalTranslations {
public:
    static inline const std::string ASSET_NAME = "LocalTranslations";

    std::vector<LocalizationLanguage> localizations;

    // The asset, loaded from "LocalTranslations.asset.json" of the shipped
    // resources on first use and set to the device language. A missing asset is
    // logged and gives no texts; a malformed one throws InvalidDataException
    // naming the place.
    static LocalTranslations& Instance();
    // Reads the asset's JSON form: {"type": "LocalTranslations", "fields":
    // {"localizations": [{"langName", "lang", "strings": [{"key", "value"}]}]}}.
    static std::unique_ptr<LocalTranslations> FromJson(const nlohmann::json& root, const std::string& source);
    // FromJson of a JSON text; InvalidDataException when it is not JSON.
    static std::unique_ptr<LocalTranslations> Parse(const std::string& text, const std::string& source);

    // Chooses the set of the target language (the last entry for it), else the English set.
    void InitLocalization();
    void SetLanguage(korv::engine::DeviceLanguage language);
    const std::string& GetCurrentLanguageName() const { return _currentLocalization.langName; }
    // The key's text in the current set, else in the English set, else empty.
    std::string GetString(const std::string& key) const;
    // The value of the set's first entry with the key (ordinal), or empty.
    static std::string GetStringByLocalization(const std::string& key, const LocalizationLanguage& localization);

    static void ResetForTests();

private:
    LocalizationLanguage _currentLocalization;
    korv::engine::DeviceLanguage _targetLanguage = korv::engine::DeviceLanguage::English;
    LocalizationLanguage defaultLocalization;
    static inline bool _languageFound = false;
    static inline std::unique_ptr<LocalTranslations> _instance;
};
