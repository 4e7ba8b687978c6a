#include "data/tables/RewardsDB.h"

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextUtils.h"

namespace KorvaneServer::GameData {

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

int32_t RewardItemData::GetCashIndex() const {
    const auto kind = static_cast<int32_t>(type);
    if (kind >= static_cast<int32_t>(RewardType::Credits) && kind <= static_cast<int32_t>(RewardType::Boosters))
        return kind - static_cast<int32_t>(RewardType::Credits);
    return -1;
}

bool RewardItemData::IsCashFromRange() const {
    return valueMax >= 0 && valueMax >= value && (IsCredits() || IsParts() || IsGold());
}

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
    for (const auto& [id, group] : _rewardsById) all.Add(id, &group);
    return all;
}

void RewardsDB::ItemAdded(RewardItemData& item) {
    _rewardsByName[item.questId].push_back(&item);
    _rewardsById[item.rewardId].push_back(&item);
}

void RewardsDB::OnClear() {
    _rewardsById.Clear();
    _rewardsByName.Clear();
}

}  // namespace KorvaneServer::GameData
