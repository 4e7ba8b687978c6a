#pragma once
// Asks for the personal tournaments; locally the account's own list.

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
