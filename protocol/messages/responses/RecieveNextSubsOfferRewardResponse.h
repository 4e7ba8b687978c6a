/*
 * Returns the offer data together with a reward and two flags, under the
 * RecieveNextSubsOfferReward code.
 */
#pragma once
// The answer to the recieve next subs offer reward request.

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/AccountActiveSubsOfferData.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class RecieveNextSubsOfferRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(RecieveNextSubsOfferRewardResponse)

public:
    KorvaneCommon::AccountActiveSubsOfferData ActiveSubsOfferData;
    // Held by value, not as an optional, so a reward object exists even when none was filled in.
    GameUtils::CashAndCardsReward Reward;
    bool IsLastStep = false;
    bool IsRebuyable = false;

    RecieveNextSubsOfferRewardResponse() : AbstractResponse(OperationCodes::RecieveNextSubsOfferReward) {}
};

}  // namespace KorvaneServer::Operations
