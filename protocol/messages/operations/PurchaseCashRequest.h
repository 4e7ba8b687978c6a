#pragma once
// A purchase of an in-app product row, paid with real money.

#include <cstdint>
#include <string>

#include "protocol/messages/operations/AbstractPaidOperation.h"

namespace KorvaneServer::Operations {

class PurchaseCashRequest : public AbstractPaidOperation {
    KORV_SERIALIZABLE(PurchaseCashRequest)

public:
    int32_t selectedProduct = 0;

    PurchaseCashRequest() : AbstractPaidOperation(OperationCodes::PurchaseCash) {}

    // The store's product id of an in-app row; an unknown row throws the table's error.
    static std::string GetPurchaseStoreId(int32_t productRowId);
};

}  // namespace KorvaneServer::Operations
