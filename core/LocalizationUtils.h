#pragma once
// Texts of the current language made ready to show: arguments formatted in,
// nested "<key>" references expanded, numbered loading hints counted; and the
// fallback language and the device's language, by the names the translation
// files carry ("English", "German", ...).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "core/TextFormat.h"

class LocalizationUtils {
public:
    // The fallback language.
    static inline std::string DEFAULT_LANGUAGE = "English";

    // How many references one text may expand before it is taken as circular.
    static constexpr int MAX_NESTED_REFERENCES = 1000;

    // The current language's text of the key (the key itself when it has none).
    static std::string GetText(const std::string& key);
    // The key's text with the arguments formatted in ("{0}", ...; "{{" and "}}"
    // are single braces; an empty list formats too, no list does not), then
    // every "<key>" reference replaced by that key's text, innermost first and
    // again in what a reference brought in. A '>' without a '<' before it logs
    // "No matching opening brace in text: " and stops there; so does a text still
    // holding references after MAX_NESTED_REFERENCES expansions (a text that
    // refers to itself), logging "Too many nested references in text: ".
    static std::string LocalizeText(const std::string& key,
                                    std::optional<std::span<const korv::FormatArg>> args = std::nullopt);
    static std::string LocalizeText(const std::string& key, std::initializer_list<korv::FormatArg> args) {
        return LocalizeText(key, std::span<const korv::FormatArg>(args.begin(), args.size()));
    }
    // LocalizeText in upper case.
    static std::string LocalizeTextToUpper(const std::string& key,
                                           std::optional<std::span<const korv::FormatArg>> args = std::nullopt);
    // Every "{name}" of the text (the shortest run of one or more characters
    // other than a line break between the braces) replaced, braces included, by
    // what the function gives for the name.
    static std::string ReplaceBracedNames(const std::string& text,
                                          const std::function<std::string(const std::string&)>& value);
    // The text's last character as a decimal digit, or -1.
    static int32_t ConvertLastCharToInt(const std::string& text);
    // Whether 0 <= index < the array's length.
    static bool IndexInsideRange(int32_t index, std::span<const int32_t> array);
    // The highest n such that "loading_hint_0" … "loading_hint_<n>" all have
    // texts; -1 when "loading_hint_0" has none.
    static int32_t FindMaxLoadingHintId();

    // Tells the device's system language as a language name ("German", "English", ...).
    using SystemLanguageProvider = std::function<std::string()>;

    // The system language when it is one of Chinese, French, German, Italian,
    // Japanese, Korean, Russian or Spanish; any other gives DEFAULT_LANGUAGE.
    static std::string GetDefaultLanguageName();
    // Whether the language belongs to the set added after the first release.
    static bool IsNewLang(const std::string& langName);

    // Installs the system-language provider (null restores the one that reads
    // the environment); returns the previous one.
    static SystemLanguageProvider SetSystemLanguageProvider(SystemLanguageProvider provider);
    // The language named by the environment's locale (LC_ALL, then LC_MESSAGES,
    // then LANG), e.g. "de_DE.UTF-8" gives "German"; "Unknown" when none is set
    // or the language is not one the game names.
    static std::string SystemLanguageFromEnvironment();
    // The language name of a locale text such as "fr_CA.UTF-8" or "ja".
    static std::string LanguageNameOfLocale(const std::string& locale);
};
