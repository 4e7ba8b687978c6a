#pragma once
// Upgrades copies of a card to its next level.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpgradeCardsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpgradeCardsRequest)

public:
    int32_t cardId = 0;
    int32_t count = 0;
    bool cardsUseCheckIsSkipped = false;

    UpgradeCardsRequest() : AbstractOperation(OperationCodes::UpgradeCards) {}
};

}  // namespace KorvaneServer::Operations
