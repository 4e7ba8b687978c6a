#pragma once
// Asks for the league season's end and the previous league and rank.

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
