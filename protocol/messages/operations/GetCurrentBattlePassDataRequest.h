#pragma once
// Asks for the running battle-pass season and the account's progress.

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
