/*
 * Supplies the class info for a request whose one field is an enum; a default-built request holds
 * value 0, which is BoosterPack1.
 */
#include "protocol/messages/operations/ConvertCashRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ConvertCashRequest::StaticClassInfo() {
    using C = ConvertCashRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("ConvertCashRequest", "KorvaneServer.Operations.ConvertCashRequest")
            .Field<&C::conversionPack>("conversionPack", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
