#pragma once
// The request that converts credits into another slot of the cash array
// through one of the fixed conversion packs. Its amounts and prices are
// OperationsCalculator::GetCashConversionPack.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Operations {

class ConvertCashRequest {
public:
    enum class CashConversionPack : int32_t {
        BoosterPack1 = 0, BoosterPack2 = 1, BoosterPack3 = 2, BoosterPack4 = 3, BoosterPack5 = 4,
        CraftRunesPack1 = 5, CraftRunesPack2 = 6, CraftRunesPack3 = 7,
        ReviveRunesPack1 = 8, ReviveRunesPack2 = 9, ReviveRunesPack3 = 10,
    };
};

const ::korv::EnumNameTable<ConvertCashRequest::CashConversionPack>& EnumNamesOf(
    ConvertCashRequest::CashConversionPack);

}  // namespace KorvaneServer::Operations
