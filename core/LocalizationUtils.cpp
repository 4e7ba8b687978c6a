#include "core/LocalizationUtils.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

LocalizationUtils::SystemLanguageProvider& Provider() {
    static LocalizationUtils::SystemLanguageProvider provider;
    return provider;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LocalizationUtils::GetDefaultLanguageName() {
    static const std::array<const char*, 8> known = {"Chinese", "French",  "German",  "Italian",
                                                      "Japanese", "Korean", "Russian", "Spanish"};
    std::string system = Provider() ? Provider()() : SystemLanguageFromEnvironment();
    for (const char* name : known)
        if (system == name) return system;
    return DEFAULT_LANGUAGE;
}

bool LocalizationUtils::IsNewLang(const std::string& langName) {
    static const std::array<const char*, 7> added = {"German", "Spanish", "Italian", "French",
                                                      "Chinese", "Korean", "Japanese"};
    for (const char* name : added)
        if (langName == name) return true;
    return false;
}

LocalizationUtils::SystemLanguageProvider LocalizationUtils::SetSystemLanguageProvider(SystemLanguageProvider provider) {
    return std::exchange(Provider(), std::move(provider));
}

std::string LocalizationUtils::SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageNameOfLocale(value);
    }
    return "Unknown";
}

std::string LocalizationUtils::LanguageNameOfLocale(const std::string& locale) {
    // The language code is the leading run of letters ("pt" of "pt_BR.UTF-8").
    std::string code;
    for (char c : locale) {
        if (!IsAsciiLetter(c)) break;
        code += ToLowerAscii(c);
    }
    static const std::array<std::pair<const char*, const char*>, 9> names = {{
        {"en", "English"}, {"zh", "Chinese"}, {"fr", "French"},  {"de", "German"},  {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"}, {"ru", "Russian"}, {"es", "Spanish"},
    }};
    for (const auto& [c, name] : names)
        if (code == c) return name;
    return "Unknown";
}
