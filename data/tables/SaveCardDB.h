#pragma once
// Card saving: what saving a card broken in a failed craft costs, per try.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class SaveCardData : public AbstractData {
public:
    int32_t abTestGroup = 0;
    int32_t tryIndex = 0;
    // Costs of saving an epic and a legendary card.
    int32_t eCardCost = 0;
    int32_t lCardCost = 0;
    int32_t successChance = 0;

    KORV_SERIALIZABLE(SaveCardData)
};

class SaveCardDB : public AbstractDB<SaveCardDB, SaveCardData> {
public:
    static constexpr std::string_view CLASS_NAME = "SaveCardDB";

    std::string GetTableName() override { return "card_save_price"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
