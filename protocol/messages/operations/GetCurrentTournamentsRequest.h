#pragma once
// The get current tournaments request (no fields).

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
