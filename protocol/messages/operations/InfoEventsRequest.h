#pragma once
// Asks for the lobby's news items.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class InfoEventsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(InfoEventsRequest)

public:
    InfoEventsRequest() : AbstractOperation(OperationCodes::InfoEvents) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
