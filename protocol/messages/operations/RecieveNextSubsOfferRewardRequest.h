#pragma once
// Claims the next step of a bought subscription offer.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class RecieveNextSubsOfferRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(RecieveNextSubsOfferRewardRequest)

public:
    int32_t SubsOfferId = 0;

    RecieveNextSubsOfferRewardRequest() : AbstractOperation(OperationCodes::RecieveNextSubsOfferReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
