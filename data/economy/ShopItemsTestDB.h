#pragma once
// The markers of the five currency packs, one row per A/B test group (the row id).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ShopItemsTestData : public AbstractData {
public:
    // Text keys of the markers of currency packs 1 to 5; an empty key shows no marker.
    std::string cashPack1MarkerId;
    std::string cashPack2MarkerId;
    std::string cashPack3MarkerId;
    std::string cashPack4MarkerId;
    std::string cashPack5MarkerId;

    // The marker of currency pack product + 1 for product 0 to 4, else the empty text.
    std::string GetCashPackMarkerIdByItem(int32_t product) const;

    KORV_SERIALIZABLE(ShopItemsTestData)

private:
    // The five markers in pack order, built on first use.
    mutable std::optional<std::array<std::string, 5>> _cashPackMarkers;
};

class ShopItemsTestDB : public AbstractDB<ShopItemsTestDB, ShopItemsTestData> {
public:
    static constexpr std::string_view CLASS_NAME = "ShopItemsTestDB";

    std::string GetTableName() override { return "shop_items_test"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
