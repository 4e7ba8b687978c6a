/*
 * Turns keys into text to show: a lookup in LocalizationStore, then argument formatting, then a
 * loop that expands references. GetText answers an unknown key with the key itself, and the other
 * methods build on that: an unknown reference becomes its bare name, and the hint count stops at
 * the first key that comes back unchanged. The language methods take a provider's answer or the
 * environment's locale and reduce it to one of a fixed set of English language names.
 */
#include "core/LocalizationUtils.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/TextUtils.h"

namespace {

// A static inside the function exists from the first call on, whatever the order in which other
// files' statics are built. An empty function means that the environment is read.
LocalizationUtils::SystemLanguageProvider& Provider() {
    static LocalizationUtils::SystemLanguageProvider provider;
    return provider;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LocalizationUtils::GetText(const std::string& key) {
    const std::string* text = korv::LocalizationStore::CurrentTexts().Find(key);
    return text ? *text : key;
}

std::string LocalizationUtils::LocalizeText(const std::string& key,
                                            std::optional<std::span<const korv::FormatArg>> args) {
    std::string text = GetText(key);
    // Formatting comes before expansion, so a "<key>" inside an argument is expanded too, while
    // placeholders in a text that a reference brings in stay as they are.
    if (args) text = korv::FormatArgs(text, *args);
    for (int expansions = 0;; ++expansions) {
        const size_t close = text.find('>');
        if (close == std::string::npos || close == 0) break;
        // The first '>' paired with the nearest '<' before it is an innermost reference. In
        // "<a<b>>" the '>' at 4 pairs with the '<' at 2; if b's text is "1", the next round finds
        // "<a1>".
        const size_t open = text.rfind('<', close);
        if (open == std::string::npos) {
            Log::Error("No matching opening brace in text: " + text);
            break;
        }
        // Tested once a further reference has been found, so a text that needs exactly
        // MAX_NESTED_REFERENCES expansions still comes out whole.
        if (expansions == MAX_NESTED_REFERENCES) {
            Log::Error("Too many nested references in text: " + text);
            break;
        }
        text = text.substr(0, open) + GetText(text.substr(open + 1, close - open - 1)) + text.substr(close + 1);
    }
    return text;
}

std::string LocalizationUtils::LocalizeTextToUpper(const std::string& key,
                                                   std::optional<std::span<const korv::FormatArg>> args) {
    return korv::ToUpperText(LocalizeText(key, args));
}

std::string LocalizationUtils::ReplaceBracedNames(const std::string& text,
                                                  const std::function<std::string(const std::string&)>& value) {
    std::string out;
    size_t i = 0;
    // A scan for a closing brace that reached a line end or the text's end
    // without one: no brace opened before that point closes either, so later
    // braces there are not scanned again (the walk stays linear).
    size_t unclosedUntil = 0;
    while (i < text.size()) {
        size_t close = std::string::npos;
        if (text[i] == '{' && i >= unclosedUntil && i + 1 < text.size() && text[i + 1] != '\n') {
            // The search starts two past the opening brace because a name has at least one
            // character: "{}}" holds the name "}".
            size_t j = i + 2;
            for (; j < text.size(); ++j) {
                if (text[j] == '\n') break;
                if (text[j] == '}') {
                    close = j;
                    break;
                }
            }
            if (close == std::string::npos) unclosedUntil = j;
        }
        if (close == std::string::npos) {
            out += text[i++];
            continue;
        }
        out += value(text.substr(i + 1, close - i - 1));
        // The walk goes on behind the closing brace, so braces within a replacement are not
        // replaced in turn.
        i = close + 1;
    }
    return out;
}

int32_t LocalizationUtils::ConvertLastCharToInt(const std::string& text) {
    if (text.empty()) return -1;
    const char last = text.back();
    return last >= '0' && last <= '9' ? last - '0' : -1;
}

bool LocalizationUtils::IndexInsideRange(int32_t index, std::span<const int32_t> array) {
    // The sign is tested first, as a negative index would become a huge size_t in the cast.
    return index >= 0 && static_cast<size_t>(index) < array.size();
}

int32_t LocalizationUtils::FindMaxLoadingHintId() {
    int32_t id = 0;
    for (;; ++id) {
        const std::string key = "loading_hint_" + std::to_string(id);
        // A text equal to its own key counts as missing. With hints 0, 1 and 2 present the loop
        // stops at 3 and the result is 2.
        if (GetText(key) == key) break;
    }
    return id - 1;
}

std::string LocalizationUtils::GetDefaultLanguageName() {
    static const std::array<const char*, 8> known = {"Chinese", "French",  "German",  "Italian",
                                                      "Japanese", "Korean", "Russian", "Spanish"};
    std::string system = Provider() ? Provider()() : SystemLanguageFromEnvironment();
    // Names are compared whole and by case. "English" and "Unknown" are not in the list and take
    // the fallback.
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
        // An empty variable is passed over like an unset one. The first with a value decides, even
        // if it gives "Unknown": LC_ALL=C hides a LANG of "de_DE.UTF-8".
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
    // The whole code must match: "deu" is not taken for "de".
    for (const auto& [c, name] : names)
        if (code == c) return name;
    return "Unknown";
}
