#pragma once
// The answer to a played card: the record of the use, the action code, a
// request for the client to send again (a move stopped by a melee overwatch)
// and whether the move can be interrupted.

#include <cstdint>
#include <memory>

#include "protocol/messages/AbstractResponse.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/UseCardRequest.h"

namespace KorvaneServer::Operations {

class UseCardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UseCardResponse)

public:
    std::shared_ptr<Utils::UseCardProcessor> useCardProcessor;
    int32_t actions = 0;
    std::unique_ptr<GameOperations::UseCardRequest> delayedRequest;
    bool isInterruptable = false;

    UseCardResponse() : AbstractResponse(OperationCodes::UseCard) {}
    UseCardResponse(std::shared_ptr<Utils::UseCardProcessor> useCardProcessor, int32_t actions,
                    std::unique_ptr<GameOperations::UseCardRequest> delayedRequest, bool isInterruptable)
        : AbstractResponse(OperationCodes::UseCard),
          useCardProcessor(std::move(useCardProcessor)),
          actions(actions),
          delayedRequest(std::move(delayedRequest)),
          isInterruptable(isInterruptable) {}
};

}  // namespace KorvaneServer::Operations
