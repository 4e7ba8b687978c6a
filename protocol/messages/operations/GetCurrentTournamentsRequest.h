#pragma once
// Asks for the account's current tournaments and groups.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetCurrentTournamentsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetCurrentTournamentsRequest)

public:
    GetCurrentTournamentsRequest() : AbstractOperation(OperationCodes::GetCurrentTournaments) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
