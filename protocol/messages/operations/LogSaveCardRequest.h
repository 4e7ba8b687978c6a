#pragma once
// Logs a saved card. It has no local answer.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class LogSaveCardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(LogSaveCardRequest)

public:
    int32_t cardId = 0;
    int32_t cardRarity = 0;
    bool isPurchase = false;

    LogSaveCardRequest() : AbstractOperation(OperationCodes::LogSaveCard) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
