#pragma once
// The request that converts credits into another slot of the cash array
// through one of the fixed conversion packs. Its amounts and prices are
// OperationsCalculator::GetCashConversionPack.

#include "protocol/messages/operations/ConvertCashRequestEnums.h"

namespace KorvaneServer::Operations {

class ConvertCashRequest {
public:
    using CashConversionPack = ConvertCashRequestEnums::CashConversionPack;
};

}  // namespace KorvaneServer::Operations
