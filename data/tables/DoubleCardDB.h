#pragma once
// The in-app product offered for doubling a freshly crafted card, by the
// card's rarity, level and doubling index.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/CardData.h"

namespace KorvaneServer::GameData {

class DoubleCardData : public AbstractData {
public:
    CardData::Rarity rarity = CardData::Rarity::Common;
    int32_t minCardLevel = 0;
    int32_t maxCardLevel = 0;
    int32_t minIndex = 0;
    int32_t maxIndex = 0;
    // Id of the in-app product to offer.
    int32_t product = 0;

    KORV_SERIALIZABLE(DoubleCardData)
};

class DoubleCardDB : public AbstractDB<DoubleCardDB, DoubleCardData> {
public:
    static constexpr std::string_view CLASS_NAME = "DoubleCardDB";

    std::string GetTableName() override { return "double_card_prices"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
