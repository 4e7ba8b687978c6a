#pragma once
// Asks for the account's battle-pass points, premium and claims.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetAccountBattlePassProgressRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetAccountBattlePassProgressRequest)

public:
    GetAccountBattlePassProgressRequest() : AbstractOperation(OperationCodes::GetAccountBattlePassProgress) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
