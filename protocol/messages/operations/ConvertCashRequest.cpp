#include "protocol/messages/operations/ConvertCashRequest.h"

namespace KorvaneServer::Operations {

const ::korv::EnumNameTable<ConvertCashRequest::CashConversionPack>& EnumNamesOf(
    ConvertCashRequest::CashConversionPack) {
    using P = ConvertCashRequest::CashConversionPack;
    static const ::korv::EnumNameTable<P> table{{
        {P::BoosterPack1, "BoosterPack1"},         {P::BoosterPack2, "BoosterPack2"},
        {P::BoosterPack3, "BoosterPack3"},         {P::BoosterPack4, "BoosterPack4"},
        {P::BoosterPack5, "BoosterPack5"},         {P::CraftRunesPack1, "CraftRunesPack1"},
        {P::CraftRunesPack2, "CraftRunesPack2"},   {P::CraftRunesPack3, "CraftRunesPack3"},
        {P::ReviveRunesPack1, "ReviveRunesPack1"}, {P::ReviveRunesPack2, "ReviveRunesPack2"},
        {P::ReviveRunesPack3, "ReviveRunesPack3"},
    }};
    return table;
}

}  // namespace KorvaneServer::Operations
