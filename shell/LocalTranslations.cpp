/*
 * Turns the translations asset into one string set per language and answers text lookups from it.
 * Parsing is strict: a missing or wrongly typed member throws with the path of the place. Instance
 * loads the asset once, then picks the current set and the English fallback, which GetString
 * searches in that order. The chosen sets are copies, so lookups don't touch the full list.
 */
#include "shell/LocalTranslations.h"

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/platform/SystemInfo.h"

using korv::engine::DeviceLanguage;

namespace {

// The result refers into the given object, which must outlive it. The object check comes first, so
// a list or a number in its place gets the same exception as a missing name.
const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name))
        throw korv::InvalidDataException(where + ": missing \"" + name + "\"");
    return object.at(name);
}

std::string Text(const nlohmann::json& object, const char* name, const std::string& where) {
    const nlohmann::json& value = Member(object, name, where);
    if (!value.is_string()) throw korv::InvalidDataException(where + "." + name + ": not a text");
    return value.get<std::string>();
}

const nlohmann::json& Array(const nlohmann::json& object, const char* name, const std::string& where) {
    const nlohmann::json& value = Member(object, name, where);
    if (!value.is_array()) throw korv::InvalidDataException(where + "." + name + ": not a list");
    return value;
}

LocalizationLanguage ReadLanguage(const nlohmann::json& entry, const std::string& where) {
    LocalizationLanguage language;
    language.langName = Text(entry, "langName", where);
    const nlohmann::json& lang = Member(entry, "lang", where);
    // Compared as 64-bit before narrowing: 4294967296 would turn into 0 if it were read as a
    // 32-bit int first. A fraction such as 3.0 is refused too.
    if (!lang.is_number_integer() || lang.get<int64_t>() < 0 ||
        lang.get<int64_t>() > static_cast<int64_t>(DeviceLanguage::Unknown))
        throw korv::InvalidDataException(where + ".lang: not a device language");
    language.lang = static_cast<DeviceLanguage>(lang.get<int>());
    const nlohmann::json& strings = Array(entry, "strings", where);
    for (size_t i = 0; i < strings.size(); ++i) {
        // Builds the path used in error messages, for example
        // "LocalTranslations.asset.json.fields.localizations[0].strings[2]".
        const std::string at = where + ".strings[" + std::to_string(i) + "]";
        language.strings.push_back({Text(strings[i], "key", at), Text(strings[i], "value", at)});
    }
    return language;
}

}  // namespace

std::unique_ptr<LocalTranslations> LocalTranslations::Parse(const std::string& text, const std::string& source) {
    return FromJson(korv::ParseJsonText(text, source), source);
}

std::unique_ptr<LocalTranslations> LocalTranslations::FromJson(const nlohmann::json& root, const std::string& source) {
    // Checked before the fields, so another kind of asset is reported as such and not as one with
    // missing members.
    if (Text(root, "type", source) != ASSET_NAME)
        throw korv::InvalidDataException(source + ": not a " + ASSET_NAME + " asset");
    const nlohmann::json& list = Array(Member(root, "fields", source), "localizations", source + ".fields");
    auto asset = std::make_unique<LocalTranslations>();
    for (size_t i = 0; i < list.size(); ++i)
        asset->localizations.push_back(ReadLanguage(list[i], source + ".fields.localizations[" + std::to_string(i) + "]"));
    return asset;
}

LocalTranslations& LocalTranslations::Instance() {
    if (!_instance) {
        const std::string file = ASSET_NAME + ".asset.json";
        auto json = korv::engine::ResourceStore::ReadJson(file);
        if (json) {
            // When this throws, no instance is stored and the next call reads the asset again. A
            // missing asset, by contrast, leaves an empty instance in place and is logged once.
            _instance = FromJson(*json, file);
        } else {
            Log::Error("The asset " + ASSET_NAME + " is missing: no local translations");
            _instance = std::make_unique<LocalTranslations>();
        }
        // The flag is class-wide, not per object; if it were still set, InitLocalization would
        // return at once and leave both sets of the new instance empty.
        _languageFound = false;
        _instance->_targetLanguage = korv::engine::ApplicationInfo::systemLanguage();
        _instance->InitLocalization();
    }
    return *_instance;
}

void LocalTranslations::InitLocalization() {
    if (_languageFound) return;
    bool matched = false;
    for (const LocalizationLanguage& localization : localizations) {
        if (localization.lang == _targetLanguage) {
            // No break here, so a later entry for the same language replaces an earlier one.
            _currentLocalization = localization;
            matched = true;
        }
        // Kept even when the target language is found, because GetString falls back key by key.
        if (localization.lang == DeviceLanguage::English) defaultLocalization = localization;
    }
    // Decided after the loop, so the English entry may stand anywhere in the list. With no English
    // entry either, the current set stays without strings and lookups give empty texts.
    if (!matched) _currentLocalization = defaultLocalization;
    _languageFound = true;
}

void LocalTranslations::SetLanguage(DeviceLanguage language) {
    // Cleared first, since InitLocalization does nothing while the flag is set.
    _languageFound = false;
    _targetLanguage = language;
    InitLocalization();
}

std::string LocalTranslations::GetString(const std::string& key) const {
    std::string text = GetStringByLocalization(key, _currentLocalization);
    // An entry with an empty value counts as missing here, so an untranslated key shows its
    // English text.
    return text.empty() ? GetStringByLocalization(key, defaultLocalization) : text;
}

std::string LocalTranslations::GetStringByLocalization(const std::string& key, const LocalizationLanguage& localization) {
    for (const LocalizationString& entry : localization.strings)
        if (entry.key == key) return entry.value;
    return "";
}

void LocalTranslations::ResetForTests() {
    _instance.reset();
    _languageFound = false;
}
