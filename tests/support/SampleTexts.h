#pragma once
// The sample content's English texts made the current language, as the
// sample's pictures show them ("key = text" lines of content/sample/data/English.txt).

#include <fstream>
#include <string>
#include <utility>

#include "core/LocalizationStore.h"

namespace korv::test {

inline void UseSampleEnglishTexts() {
    korv::LocalizationStore::Texts texts;
    std::ifstream english(std::string(KORVANE_SOURCE_DIR) + "/content/sample/data/English.txt");
    for (std::string line; std::getline(english, line);)
        if (const size_t at = line.find(" = "); at != std::string::npos) texts.Set(line.substr(0, at), line.substr(at + 3));
    korv::LocalizationStore::SetCurrent("English", std::move(texts));
}

}  // namespace korv::test
