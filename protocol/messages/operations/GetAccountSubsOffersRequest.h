#pragma once
// Asks for the account's bought and available subscription offers.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetAccountSubsOffersRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetAccountSubsOffersRequest)

public:
    GetAccountSubsOffersRequest() : AbstractOperation(OperationCodes::GetAccountSubsOffers) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
