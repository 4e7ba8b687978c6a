#include "account/RewardCardDraw.h"

#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"

namespace KorvaneServer {

using GameData::AccountData;
using GameData::CardsDB;
using GameData::RewardItemData;
using GameData::RewardType;

int32_t RewardCardDraw::GetCard(const RewardItemData& item, const AccountData& account) {
    (void)account;
    switch (item.type) {
        case RewardType::SpecificCard:
            CardsDB::Get(item.value);
            return item.value;
        case RewardType::RandomCard:
            // Random reward cards are drawn by the craft rules, which are not part of this build yet.
            throw korv::NotSupportedException("Crafting a random reward card (craft level " +
                                              std::to_string(item.value) + ") is not available");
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
