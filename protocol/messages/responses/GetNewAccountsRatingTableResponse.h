#pragma once
// The answer to the get new accounts rating table request.

#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/AccountPvpData.h"

namespace KorvaneServer::Operations {

class GetNewAccountsRatingTableResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetNewAccountsRatingTableResponse)

public:
    korv::List<KorvaneCommon::AccountPvpData> ratingsData;

    GetNewAccountsRatingTableResponse() : AbstractResponse(OperationCodes::GetNewRatingTable) {}
};

}  // namespace KorvaneServer::Operations
