/*
 * Describes the redeem request and answers it locally as valid, with the fixed reward from
 * LocalAnswers.
 */
#include "protocol/messages/operations/RedeemPromoCodeRequest.h"

#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/RedeemPromoCodeResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RedeemPromoCodeRequest::StaticClassInfo() {
    using C = RedeemPromoCodeRequest;
    // Both fields are registered as optional, although promoType is a plain value in the class and
    // promoCode a std::optional.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "RedeemPromoCodeRequest", "KorvaneServer.Operations.RedeemPromoCodeRequest")
            .Optional<&C::promoType>("promoType", 0)
            .Optional<&C::promoCode>("promoCode", 1)
            .Build();
    return info;
}

void RedeemPromoCodeRequest::ExecuteImpl() {
    auto answer = std::make_unique<RedeemPromoCodeResponse>();
    // Neither field is read, so a missing code is accepted in the same way as a given one.
    answer->isValid = true;
    answer->reward = LocalAnswers::FixedReward();
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
