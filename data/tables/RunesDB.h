#pragma once
// The runes: their texts and pictures.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class RunesData : public AbstractData {
public:
    std::string localizationKey;
    // iconKey and symbolKey share protocol key 2: in a protocol table the later
    // field's value is the one that travels.
    std::string iconKey;
    std::string symbolKey;

    KORV_SERIALIZABLE(RunesData)
};

class RunesDB : public AbstractDB<RunesDB, RunesData> {
public:
    static constexpr std::string_view CLASS_NAME = "RunesDB";

    std::string GetTableName() override { return "runes"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
