#pragma once
// The get account battle pass progress request (no fields).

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
