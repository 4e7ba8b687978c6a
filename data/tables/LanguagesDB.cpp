/*
 * Looks a language up by scanning the table's rows, comparing names exactly, letter case included.
 */
#include "data/tables/LanguagesDB.h"

namespace KorvaneServer::GameData {

const LanguageData* LanguagesDB::GetLanguageData(const std::string& langName) {
    for (const LanguageData* language : Iterator())
        if (language->name == langName) return language;
    return nullptr;
}

}  // namespace KorvaneServer::GameData
