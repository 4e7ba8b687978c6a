#pragma once
// How many revolving offers a player in a campaign window gets per day.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class RevolverSuggestionsCount : public AbstractData {
public:
    // The two challenge ids of the campaign window.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    int32_t countPerDay = 0;
    int32_t freeCountPerDay = 0;

    KORV_SERIALIZABLE(RevolverSuggestionsCount)
};

class RevolverSuggestionsCountDB : public AbstractDB<RevolverSuggestionsCountDB, RevolverSuggestionsCount> {
public:
    static constexpr std::string_view CLASS_NAME = "RevolverSuggestionsCountDB";

    std::string GetTableName() override { return "revolver_suggestions_count"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
