/*
 * Reward elements record what they are asked to show, and a small panel passes one reward group to
 * all its elements.
 */
#include "ui/settings/RewardsPresentation.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void RewardElement::RegisterType() { engine::ComponentTypes::Register<RewardElement>("RewardElement"); }

// Rows are appended, so two calls leave two entries; the range and the click action are ignored.
void RewardElement::SetRewards(const KorvaneServer::GameData::RewardsDB::Group& rows, int, int, std::function<void()>) {
    shownRows.push_back(rows);
}

void SmallRewardsPanel::RegisterType() {
    engine::ComponentTypes::Register<SmallRewardsPanel>("SmallRewardsPanel").Field("_rewardsUI", &SmallRewardsPanel::_rewardsUI);
}

void SmallRewardsPanel::SetupRewards(int rewardId) {
    // The group is looked up once, and each element that is set receives the same rows.
    const auto rows = KorvaneServer::GameData::RewardsDB::GetRewards(rewardId);
    for (const auto& element : _rewardsUI) {
        if (element) element->SetRewards(rows, 0, 0, nullptr);
    }
}

void RewardElement::SetRewards(const Rewards& rewards, bool isComplete, bool isReusable, const Rewards& precalcRewards) {
    objectiveRewards.push_back({rewards, isComplete, isReusable, precalcRewards});
}

}  // namespace KorvaneCommon::UI
