#pragma once
// Converts credits into another slot of the cash array through one of the fixed
// conversion packs. Its amounts and prices are OperationsCalculator::GetCashConversionPack.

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
