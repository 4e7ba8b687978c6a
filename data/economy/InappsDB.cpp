/*
 * Describes the product rows and keeps an index from product id to row, filled as rows are added,
 * so a lookup needs no scan of the table.
 */
#include "data/economy/InappsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& InappData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<InappData, AbstractData>("InappData", "KorvaneServer.GameData.InappData")
            .Field<&InappData::productId>("productId", 1, "product_id")
            .Field<&InappData::ammount>("ammount", 2, "ammount")
            .Field<&InappData::rewardId>("rewardId", 3, "reward_id")
            .Build();
    return info;
}

const InappData* InappsDB::Get(const std::string& productId) {
    // Find gives the address of the stored pointer, hence the second dereference below once the id
    // is known to exist.
    const InappData* const* row = _inappsByProductId.Find(productId);
    return row ? *row : nullptr;
}

void InappsDB::ItemAdded(InappData& item) { _inappsByProductId.Set(item.productId, &item); }

void InappsDB::OnClear() { _inappsByProductId.Clear(); }

}  // namespace KorvaneServer::GameData
