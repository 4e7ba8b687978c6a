/*
 * Describes the redeem promo code answer: validity, then reward and error through Optional.
 */
#include "protocol/messages/responses/RedeemPromoCodeResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RedeemPromoCodeResponse::StaticClassInfo() {
    using C = RedeemPromoCodeResponse;
    // redeemError starts as None, so leaving it unset and setting None give the same value.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "RedeemPromoCodeResponse", "KorvaneServer.Operations.RedeemPromoCodeResponse")
            .Field<&C::isValid>("isValid", 0)
            .Optional<&C::reward>("reward", 1)
            .Optional<&C::redeemError>("redeemError", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
