#pragma once
// The conversion packs of the cash-conversion request, which the account's
// operations name too; ConvertCashRequest names them as
// ConvertCashRequest::CashConversionPack.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Operations {

struct ConvertCashRequestEnums {
    KORV_NESTED_ENUM(CashConversionPack, int32_t,
        BoosterPack1 = 0, BoosterPack2 = 1, BoosterPack3 = 2, BoosterPack4 = 3, BoosterPack5 = 4,
        CraftRunesPack1 = 5, CraftRunesPack2 = 6, CraftRunesPack3 = 7,
        ReviveRunesPack1 = 8, ReviveRunesPack2 = 9, ReviveRunesPack3 = 10,
    )
};

}  // namespace KorvaneServer::Operations
