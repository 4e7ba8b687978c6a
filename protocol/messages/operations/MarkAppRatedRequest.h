#pragma once
// Reports the stars the player gave the application.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class MarkAppRatedRequest : public AbstractOperation {
    KORV_SERIALIZABLE(MarkAppRatedRequest)

public:
    int32_t rating = 0;

    MarkAppRatedRequest() : AbstractOperation(OperationCodes::MarkAppRated) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
