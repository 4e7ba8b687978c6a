#pragma once
// The get account rank data request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetAccountRankDataRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetAccountRankDataRequest)

public:
    GetAccountRankDataRequest() : AbstractOperation(OperationCodes::GetAccountRankData) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
