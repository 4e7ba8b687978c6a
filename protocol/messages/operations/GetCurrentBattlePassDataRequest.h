#pragma once
// The get current battle pass data request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetCurrentBattlePassDataRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetCurrentBattlePassDataRequest)

public:
    GetCurrentBattlePassDataRequest() : AbstractOperation(OperationCodes::GetCurrentBattlePassData) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
