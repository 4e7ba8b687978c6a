#pragma once
// The sample content's texts made the current language, as the sample's
// pictures show them ("key = text" lines of content/sample/data/English.txt).

#include <fstream>
#include <string>
#include <utility>

#include "core/LocalizationStore.h"

namespace korv::test {

// The texts of one of the sample's languages ("English", "German").
inline void UseSampleTexts(const std::string& language) {
    korv::LocalizationStore::Texts texts;
    std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/content/sample/data/" + language + ".txt");
    for (std::string line; std::getline(file, line);)
        if (const size_t at = line.find(" = "); at != std::string::npos) texts.Set(line.substr(0, at), line.substr(at + 3));
    korv::LocalizationStore::SetCurrent(language, std::move(texts));
}

inline void UseSampleEnglishTexts() { UseSampleTexts("English"); }

}  // namespace korv::test
