#pragma once
// Asks for the player's league and rank.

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
