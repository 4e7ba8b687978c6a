#pragma once
// The device's language as the platform names it: 0 to 41 in alphabetical
// order of their English names, then Unknown.

#include <string>

namespace korv::engine {

enum class DeviceLanguage {
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified = 40, ChineseTraditional = 41,
    Unknown = 42,
};

// "English" for English; "Unknown" for Unknown and values outside the enumeration.
std::string DeviceLanguageName(DeviceLanguage language);
// The value whose name equals the text (0 to 41); Unknown when none does.
DeviceLanguage DeviceLanguageOfName(const std::string& name);

}  // namespace korv::engine
