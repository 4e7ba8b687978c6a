/*
 * Indexes reward rows by group name and by group id, and decides whether a row may save or double
 * a card. ItemAdded files each row under both keys, the GetRewards lookups copy out a group's list
 * of pointers, and OnClear empties both maps. The lists point at the rows passed to ItemAdded, so
 * a copied list is usable only while those rows exist. The card checks only read the row and the
 * account's list; they return a card id or throw.
 */
#include "data/tables/RewardsDB.h"

#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextUtils.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

namespace {

// The rarity member's name, or the number for a value without a member.
std::string RarityName(int32_t rarity) { return korv::EnumToString(static_cast<CardData::Rarity>(rarity)); }

}  // namespace

const korv::ClassInfo& RewardItemData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<RewardItemData, AbstractData>("RewardItemData", "KorvaneServer.GameData.RewardItemData",
                                                         korv::SendableMarker::Own)
            .Field<&RewardItemData::questId>("questId", 1, "reward_name")
            .Field<&RewardItemData::rewardId>("rewardId", 2, "reward_id")
            .Field<&RewardItemData::type>("type", 3, "type")
            .Field<&RewardItemData::value>("value", 4, "value")
            .Field<&RewardItemData::valueMax>("valueMax", 5, "value_max")
            .Field<&RewardItemData::probabilityWeight>("probabilityWeight", 6, "probability")
            .Build();
    return info;
}

// The slot is the distance from Credits, so the cash kinds must keep consecutive numbers in slot
// order: CraftRunes gives 5 - 2 = 3.
int32_t RewardItemData::GetCashIndex() const {
    const auto kind = static_cast<int32_t>(type);
    if (kind >= static_cast<int32_t>(RewardType::Credits) && kind <= static_cast<int32_t>(RewardType::Boosters))
        return kind - static_cast<int32_t>(RewardType::Credits);
    return -1;
}

// The test for 0 or more rejects the marks -1 and -2 even when value is lower still: value -5 with
// valueMax -1 gives false. Energy and craft runes rows give false whatever their bounds.
bool RewardItemData::IsCashFromRange() const {
    return valueMax >= 0 && valueMax >= value && (IsCredits() || IsParts() || IsGold());
}

// A first entry of 0 means no card, the same as an empty list. The card's rarity must equal value
// exactly, while CardToDouble treats value as an upper limit.
int32_t RewardItemData::CardToSave(const std::vector<int32_t>& saveCard) const {
    const int32_t cardId = saveCard.empty() ? 0 : saveCard[0];
    if (cardId == 0) throw korv::Exception("User wants to save card but there is no card to save!");
    const CardData* card = CardsDB::Get(cardId);
    if (static_cast<int32_t>(card->rarity) == value) return card->id;
    throw korv::Exception("User wants to save " + RarityName(value) + " card but can save only " +
                          RarityName(static_cast<int32_t>(card->rarity)));
}

int32_t RewardItemData::CardToDouble(const std::vector<int32_t>& lastCraftedCard) const {
    // Both entries are read below, so the size is checked before either is touched.
    if (lastCraftedCard.size() < 2)
        throw korv::IndexOutOfRangeException("The account's last crafted card holds " +
                                             std::to_string(lastCraftedCard.size()) +
                                             " values, expected the card id and the times it was doubled");
    const int32_t cardId = lastCraftedCard[0];
    const int32_t doubled = lastCraftedCard[1];
    if (cardId == 0) throw korv::Exception("User wants to double card but there is no card to double!");
    // The message adds 1 in 64 bits because the sum would overflow int32_t at its highest value.
    if (doubled > GameParameters::maxCardToDouble)
        throw korv::Exception("User wants to double cards " + std::to_string(int64_t{doubled} + 1) +
                              " times but limit is " + std::to_string(GameParameters::maxCardToDouble));
    if (type != RewardType::DoubleCard)
        throw korv::Exception("User wants to double card but there is wrong reward (" + std::to_string(id) + ")!");
    // The count starts at 0, so with valueMax 2 the counts 0 and 1 pass and 2 is refused.
    if (doubled >= valueMax)
        throw korv::Exception("User wants to double card for " + std::to_string(doubled) +
                              " time but can double only for " + std::to_string(valueMax) + " time");
    const CardData* card = CardsDB::Get(cardId);
    // A row with value 2 accepts cards whose rarity number is 2 or lower.
    if (value >= static_cast<int32_t>(card->rarity)) return card->id;
    throw korv::Exception("User wants to double " + RarityName(value) + " card but can double only " +
                          RarityName(static_cast<int32_t>(card->rarity)));
}

// The name is tried before the number, so a group named "12" hides the group with id 12. Parsing
// happens only after the name lookup has failed.
RewardsDB::Group RewardsDB::GetRewards(const std::string& rewardName) {
    if (const Group* byName = _rewardsByName.Find(rewardName)) return *byName;
    const int32_t id = korv::ParseInt32(rewardName);
    if (const Group* byId = _rewardsById.Find(id)) return *byId;
    const std::string message = "Reward " + std::to_string(id) + " not found in RewardsDB!";
    Log::Error(message);
    throw korv::Exception(message);
}

RewardsDB::Group RewardsDB::GetRewardsByType(const std::string& rewardName, RewardType type) {
    Group selected;
    for (const RewardItemData* row : GetRewards(rewardName))
        if (row->type == type) selected.push_back(row);
    return selected;
}

RewardsDB::Group RewardsDB::GetRewards(int32_t rewardId) {
    const Group* group = _rewardsById.Find(rewardId);
    if (!group)
        throw korv::KeyNotFoundException("Reward group " + std::to_string(rewardId) + " not found in RewardsDB");
    return *group;
}

RewardsDB::Group RewardsDB::TryGetRewards(int32_t rewardId) {
    const Group* group = _rewardsById.Find(rewardId);
    return group ? *group : Group{};
}

bool RewardsDB::IsRewardExists(int32_t rewardId) { return _rewardsById.ContainsKey(rewardId); }

korv::Dictionary<int32_t, const RewardsDB::Group*> RewardsDB::GetAllRewards() {
    korv::Dictionary<int32_t, const Group*> all;
    // The loop binds by reference so that &group is the address of the table's own list; a copy
    // would leave the pointer dangling after each step.
    for (const auto& [id, group] : _rewardsById) all.Add(id, &group);
    return all;
}

// Rows keep their load order in both lists. The two keys are independent: rows with one name but
// different ids share a name group and sit in separate id groups.
void RewardsDB::ItemAdded(RewardItemData& item) {
    _rewardsByName[item.questId].push_back(&item);
    _rewardsById[item.rewardId].push_back(&item);
}

void RewardsDB::OnClear() {
    _rewardsById.Clear();
    _rewardsByName.Clear();
}

}  // namespace KorvaneServer::GameData
