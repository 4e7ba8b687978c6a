/*
 * Has no fields of its own: the number of cards comes from the game parameters, not from the
 * request.
 */
#pragma once
// Opens a booster of cards.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class OpenBoosterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(OpenBoosterRequest)

public:
    OpenBoosterRequest() : AbstractOperation(OperationCodes::OpenBooster) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
