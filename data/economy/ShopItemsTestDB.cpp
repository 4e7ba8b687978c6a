/*
 * Picks the marker key of a currency pack from a test group's row. The five separate columns are
 * gathered into an array on the first lookup, so that a product number can serve as an index.
 */
#include "data/economy/ShopItemsTestDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& ShopItemsTestData::StaticClassInfo() {
    using D = ShopItemsTestData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("ShopItemsTestData", "KorvaneServer.GameData.ShopItemsTestData")
            .Field<&D::cashPack1MarkerId>("cashPack1MarkerId", 1, "cashpack1_marker_id")
            .Field<&D::cashPack2MarkerId>("cashPack2MarkerId", 2, "cashpack2_marker_id")
            .Field<&D::cashPack3MarkerId>("cashPack3MarkerId", 3, "cashpack3_marker_id")
            .Field<&D::cashPack4MarkerId>("cashPack4MarkerId", 4, "cashpack4_marker_id")
            .Field<&D::cashPack5MarkerId>("cashPack5MarkerId", 5, "cashpack5_marker_id")
            .Build();
    return info;
}

std::string ShopItemsTestData::GetCashPackMarkerIdByItem(int32_t product) const {
    // The array holds copies and is built once per row object, so the five fields must have their
    // final values before the first lookup.
    if (!_cashPackMarkers)
        _cashPackMarkers = std::array<std::string, 5>{cashPack1MarkerId, cashPack2MarkerId, cashPack3MarkerId,
                                                      cashPack4MarkerId, cashPack5MarkerId};
    // Both bounds are tested before the cast to size_t, which would turn -1 into a huge index.
    // Product 4 gives pack 5; product 5 gives the empty text.
    if (product < 0 || product >= static_cast<int32_t>(_cashPackMarkers->size())) return "";
    return (*_cashPackMarkers)[static_cast<size_t>(product)];
}

}  // namespace KorvaneServer::GameData
