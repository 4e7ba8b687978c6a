#pragma once
// The convert cash request.

#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/operations/ConvertCashRequestEnums.h"

namespace KorvaneServer::Operations {

class ConvertCashRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ConvertCashRequest)

public:
    using CashConversionPack = ConvertCashRequestEnums::CashConversionPack;

    CashConversionPack conversionPack{};

    ConvertCashRequest() : AbstractOperation(OperationCodes::ConvertCash) {}
};

}  // namespace KorvaneServer::Operations
