/*
 * Resolves a reward row to a card id according to its type. Specific and random cards are handled
 * here, while the save and double variants pass the account to the row's own methods.
 */
#include "account/RewardCardDraw.h"

#include "account/CraftUtils.h"
#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"

namespace KorvaneServer {

using GameData::AccountData;
using GameData::CardsDB;
using GameData::CraftUtils;
using GameData::RewardItemData;
using GameData::RewardType;

int32_t RewardCardDraw::GetCard(const RewardItemData& item, const AccountData& account) {
    switch (item.type) {
        case RewardType::SpecificCard:
            // The returned card is not used; the lookup is there for its check of the id before
            // that id is handed out.
            CardsDB::Get(item.value);
            return item.value;
        case RewardType::RandomCard:
            return CraftUtils::CraftCard(item.value, account, false, {}, true);
        default:
            throw korv::InvalidOperationException("Reward is not a card type!");
    }
}

int32_t RewardCardDraw::GetCardToSave(const RewardItemData& item, const AccountData& account) {
    return item.GetCardToSave(account);
}

int32_t RewardCardDraw::GetCardToDouble(const RewardItemData& item, const AccountData& account) {
    return item.GetCardToDouble(account);
}

}  // namespace KorvaneServer
