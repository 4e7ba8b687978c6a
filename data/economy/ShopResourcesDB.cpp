/*
 * Describes the resource shop's rows and computes a price after discount. The computation is
 * static and reads no row, so the caller passes in both price and discount.
 */
#include "data/economy/ShopResourcesDB.h"

#include "core/Numbers.h"

namespace KorvaneServer::GameData {

int32_t ShopResourcesData::DiscountedPrice(int32_t price, int32_t discount) {
    if (discount < 1 || discount > 99) return price;
    const float p = static_cast<float>(price);
    // Dividing before multiplying affects the result. For 100 at 60, -0.6 in single precision is
    // slightly too large in size, the sum falls just below 40 and truncation gives 39. For 100 at
    // 15 the sum rounds back to exactly 85.
    const float quotient = static_cast<float>(discount) / -100.0f;
    const float off = quotient * p;
    return korv::ToInt32(p + off);
}

// The column names keep their mixed case, and "addditionalMarker" its three d.
const korv::ClassInfo& ShopResourcesData::StaticClassInfo() {
    using D = ShopResourcesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("ShopResourcesData", "KorvaneServer.GameData.ShopResourcesData")
            .Field<&D::subCategoryId>("subCategoryId", 1, "categoryId")
            .Field<&D::lotOrder>("lotOrder", 2, "lotOrder")
            .Field<&D::rewardId>("rewardId", 3, "rewardId")
            .Field<&D::display>("display", 4, "display")
            .Field<&D::image>("image", 5, "image")
            .Field<&D::priceType>("priceType", 6, "priceType")
            .Field<&D::priceValue>("priceValue", 7, "priceValue")
            .Field<&D::inAppId>("inAppId", 8, "inAppID")
            .Field<&D::enabled>("enabled", 9, "enabled")
            .Field<&D::discount>("discount", 10, "discount")
            .Field<&D::additionalMarker>("additionalMarker", 11, "addditionalMarker")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
