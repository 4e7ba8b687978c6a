#pragma once
// Disassembles copies of a card into cash.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class DisassembleCardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(DisassembleCardRequest)

public:
    int32_t cardId = 0;
    int32_t count = 0;
    bool cardsUseCheckIsSkipped = false;

    DisassembleCardRequest() : AbstractOperation(OperationCodes::DisassembleCard) {}
};

}  // namespace KorvaneServer::Operations
