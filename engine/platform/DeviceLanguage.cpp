/*
 * Maps device languages to their names and back through one table, where a name's position is its
 * enum value.
 */
#include "engine/platform/DeviceLanguage.h"

#include <array>

namespace korv::engine {

namespace {

// The order must match the enum: English is entry 10 and value 10. Leaving out a name would shift
// the later ones and end the array with a null pointer.
constexpr std::array<const char*, 42> kNames = {
    "Afrikaans",  "Arabic",     "Basque",    "Belarusian", "Bulgarian", "Catalan",       "Chinese",
    "Czech",      "Danish",     "Dutch",     "English",    "Estonian",  "Faroese",       "Finnish",
    "French",     "German",     "Greek",     "Hebrew",     "Hungarian", "Icelandic",     "Indonesian",
    "Italian",    "Japanese",   "Korean",    "Latvian",    "Lithuanian", "Norwegian",    "Polish",
    "Portuguese", "Romanian",   "Russian",   "SerboCroatian", "Slovak", "Slovenian",     "Spanish",
    "Swedish",    "Thai",       "Turkish",   "Ukrainian",  "Vietnamese", "ChineseSimplified", "ChineseTraditional",
};

}  // namespace

std::string DeviceLanguageName(DeviceLanguage language) {
    int value = static_cast<int>(language);
    // Unknown is 42, one past the last entry, so it takes the fallback as a negative value does.
    return value >= 0 && value < static_cast<int>(kNames.size()) ? kNames[value] : "Unknown";
}

DeviceLanguage DeviceLanguageOfName(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<DeviceLanguage>(i);
    return DeviceLanguage::Unknown;
}

}  // namespace korv::engine
