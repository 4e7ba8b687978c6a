#pragma once
// The card that a card reward row gives to an account. A specific card is
// looked up; a random card is crafted at the row's craft level, with success
// assumed. SaveCard and DoubleCard rows give the card their row's checks name.

#include <cstdint>

#include "account/AccountData.h"
#include "data/tables/RewardsDB.h"

namespace KorvaneServer {

struct RewardCardDraw {
    // The card id of a card row: a SpecificCard's value once the card is known
    // (an unknown id throws KeyNotFoundException), a RandomCard's card crafted at its value's level;
    // any other row throws InvalidOperationException "Reward is not a card type!".
    static int32_t GetCard(const GameData::RewardItemData& item, const GameData::AccountData& account);
    // The card a SaveCard row saves for the account.
    static int32_t GetCardToSave(const GameData::RewardItemData& item, const GameData::AccountData& account);
    // The card a DoubleCard row doubles for the account.
    static int32_t GetCardToDouble(const GameData::RewardItemData& item, const GameData::AccountData& account);
};

}  // namespace KorvaneServer
