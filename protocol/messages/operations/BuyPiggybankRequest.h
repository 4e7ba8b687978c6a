/*
 * Carries the ids of the piggybanks to buy, a list that is empty until filled, and overrides how
 * its answer is made.
 */
#pragma once
// Buys piggybanks.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class BuyPiggybankRequest : public AbstractOperation {
    KORV_SERIALIZABLE(BuyPiggybankRequest)

public:
    std::vector<int32_t> PiggiesIds;

    BuyPiggybankRequest() : AbstractOperation(OperationCodes::BuyPiggybank) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
