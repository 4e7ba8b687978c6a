#pragma once
// Asks whether to show an advertisement after a battle.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ReceiveADVRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ReceiveADVRequest)

public:
    bool isPvp = false;
    bool isUserWin = false;

    ReceiveADVRequest() : AbstractOperation(OperationCodes::ReceiveADV) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
