/*
 * Holds the result of disassembling cards: a card id, an amount and the cash values given for
 * them.
 */
#pragma once
// The answer to the disassemble cards request.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class DisassembleCardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(DisassembleCardsResponse)

public:
    int32_t CardId = 0;
    int32_t Amount = 0;
    // A vector, not a single sum, so readers must cope with zero, one or several entries.
    std::vector<int32_t> RewardedCash;

    DisassembleCardsResponse() : AbstractResponse(OperationCodes::DisassembleCard) {}
};

}  // namespace KorvaneServer::Operations
