/*
 * Carries two lists of subs offers with different record types, so active and available offers are
 * read separately and not told apart by a flag.
 */
#pragma once
// The answer to the get account subs offers request.

#include <vector>

#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/AccountActiveSubsOfferData.h"
#include "protocol/messages/responses/AccountShownSubsOfferData.h"

namespace KorvaneServer::Operations {

class GetAccountSubsOffersResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetAccountSubsOffersResponse)

public:
    std::vector<KorvaneCommon::AccountActiveSubsOfferData> ActiveSubsOffers;
    // Independent of ActiveSubsOffers: either vector may be empty, and nothing here removes an
    // offer that appears in both.
    std::vector<KorvaneCommon::AccountShownSubsOfferData> AvailableSubsOffers;

    GetAccountSubsOffersResponse() : AbstractResponse(OperationCodes::GetAccountSubsOffers) {}
};

}  // namespace KorvaneServer::Operations
