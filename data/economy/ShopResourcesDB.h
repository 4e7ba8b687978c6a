#pragma once
// The items of the resource shop.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/economy/AdditionalMarker.h"
#include "data/economy/PriceType.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ShopResourcesData : public AbstractData {
public:
    // ShopSubCategoriesData id.
    int32_t subCategoryId = 0;
    int32_t lotOrder = 0;
    // Reward group sold.
    int32_t rewardId = 0;
    std::string display;
    std::string image;
    PriceType priceType = PriceType::INAPP;
    int32_t priceValue = 0;
    // InappData id when paid in real money.
    int32_t inAppId = 0;
    bool enabled = false;
    // Discount shown.
    int32_t discount = 0;
    AdditionalMarker additionalMarker = AdditionalMarker::NONE;

    // An in-game price less a discount from 1 to 99: P + (d ÷ −100) × P in
    // single precision, truncated toward zero (100 at 15 is 85, 100 at 60 is 39);
    // any other discount leaves the price whole.
    static int32_t DiscountedPrice(int32_t price, int32_t discount);

    KORV_SERIALIZABLE(ShopResourcesData)
};

class ShopResourcesDB : public AbstractDB<ShopResourcesDB, ShopResourcesData> {
public:
    static constexpr std::string_view CLASS_NAME = "ShopResourcesDB";

    std::string GetTableName() override { return "shop_resources"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
