/*
 * Describes the paid request and its registered product field, and turns an in-app row id into the
 * store's product id.
 */
#include "protocol/messages/operations/PurchaseCashRequest.h"

#include "data/economy/InappsDB.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PurchaseCashRequest::StaticClassInfo() {
    using C = PurchaseCashRequest;
    // The base given here matches the class's real parent, AbstractPaidOperation, where the
    // sibling requests name AbstractOperation.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractPaidOperation>(
            "PurchaseCashRequest", "KorvaneServer.Operations.PurchaseCashRequest")
            .Field<&C::selectedProduct>("selectedProduct", 0)
            .Build();
    return info;
}

std::string PurchaseCashRequest::GetPurchaseStoreId(int32_t productRowId) {
    return GameData::InappsDB::Get(productRowId)->productId;
}

}  // namespace KorvaneServer::Operations
