/*
 * Declares a request that pairs a kind of promotion with a code that may be absent.
 */
#pragma once
// Redeems a promo code (or a social bonus).

#include <optional>
#include <string>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class RedeemPromoCodeRequest : public AbstractOperation {
    KORV_SERIALIZABLE(RedeemPromoCodeRequest)

public:
    // The numbers are explicit, so reordering the names does not change their values.
    KORV_NESTED_ENUM(PromoType, int32_t, PromoCode = 0, Facebook = 1, Twitter = 2)

    PromoType promoType{};
    // Unset differs from an empty string.
    std::optional<std::string> promoCode;

    RedeemPromoCodeRequest() : AbstractOperation(OperationCodes::RedeemPromoCode) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
