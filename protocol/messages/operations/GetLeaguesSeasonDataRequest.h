#pragma once
// The get leagues season data request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetLeaguesSeasonDataRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetLeaguesSeasonDataRequest)

public:
    GetLeaguesSeasonDataRequest() : AbstractOperation(OperationCodes::GetLeaguesSeasonData) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
