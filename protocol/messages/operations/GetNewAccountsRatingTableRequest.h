#pragma once
// Asks for the PvP accounts rating table.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetNewAccountsRatingTableRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetNewAccountsRatingTableRequest)

public:
    GetNewAccountsRatingTableRequest() : AbstractOperation(OperationCodes::GetNewRatingTable) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
