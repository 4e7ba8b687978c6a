#pragma once
// Rewrites a deck: its cards (card id to copies) and its name.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ModifyDeckRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ModifyDeckRequest)

public:
    int32_t deckId = 0;
    std::optional<korv::Dictionary<int32_t, int32_t>> deckCards;
    std::optional<std::string> deckName;

    ModifyDeckRequest() : AbstractOperation(OperationCodes::ModifyDeck) {}
};

}  // namespace KorvaneServer::Operations
