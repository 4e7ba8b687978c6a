#pragma once
// The languages table.

#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/LanguageData.h"

namespace KorvaneServer::GameData {

class LanguagesDB : public AbstractDB<LanguagesDB, LanguageData> {
public:
    static constexpr std::string_view CLASS_NAME = "LanguagesDB";

    std::string GetTableName() override { return "languages"; }
    int32_t GetVersion() override { return 1; }

    // The first row, in table order, whose name is langName exactly; null when none is.
    static const LanguageData* GetLanguageData(const std::string& langName);
};

}  // namespace KorvaneServer::GameData
