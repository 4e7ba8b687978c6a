#pragma once
// The fallback language and the device's language, by the names the
// translation files carry ("English", "German", ...).

#include <functional>
#include <string>

class LocalizationUtils {
public:
    // The fallback language.
    static inline std::string DEFAULT_LANGUAGE = "English";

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
