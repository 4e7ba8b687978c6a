#pragma once
// The get account subs offers request (no fields).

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
