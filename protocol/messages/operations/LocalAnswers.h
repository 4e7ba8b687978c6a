#pragma once
// What the local answers of the requests share: the signed-in account they act
// on, and the fixed reward that stands in for a server-granted one.

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

struct LocalAnswers {
    // The session's account; without one throws InvalidOperationException.
    static GameData::AccountData& Account();
    // Cards 5600, 5610 and 5620 with 500 credits, 100 parts, 2 energy, 1 PvP
    // token and no gold; nothing else set.
    static GameUtils::CashAndCardsReward FixedReward();
};

}  // namespace KorvaneServer::Operations
