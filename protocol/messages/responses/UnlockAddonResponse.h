/*
 * Carries what an addon unlock gave and cost; both values start unset, so a default-built answer
 * is distinct from one holding an empty price list.
 */
#pragma once
// The answer to the unlock addon request.

#include <cstdint>
#include <optional>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class UnlockAddonResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UnlockAddonResponse)

public:
    std::optional<GameUtils::CashAndCardsReward> reward;
    std::optional<std::vector<int32_t>> price;

    UnlockAddonResponse() : AbstractResponse(OperationCodes::UnlockAddon) {}
};

}  // namespace KorvaneServer::Operations
