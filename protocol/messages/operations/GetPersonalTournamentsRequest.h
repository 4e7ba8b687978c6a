#pragma once
// The get personal tournaments request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetPersonalTournamentsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetPersonalTournamentsRequest)

public:
    GetPersonalTournamentsRequest() : AbstractOperation(OperationCodes::GetPersonalTournaments) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
