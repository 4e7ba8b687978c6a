#include "data/economy/ShopResourcesDB.h"

namespace KorvaneServer::GameData {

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
