#include "ui/settings/RewardsPresentation.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void RewardElement::RegisterType() { engine::ComponentTypes::Register<RewardElement>("RewardElement"); }

void RewardElement::SetRewards(const KorvaneServer::GameData::RewardsDB::Group& rows, int, int, std::function<void()>) {
    shownRows.push_back(rows);
}

void SmallRewardsPanel::RegisterType() {
    engine::ComponentTypes::Register<SmallRewardsPanel>("SmallRewardsPanel").Field("_rewardsUI", &SmallRewardsPanel::_rewardsUI);
}

void SmallRewardsPanel::SetupRewards(int rewardId) {
    const auto rows = KorvaneServer::GameData::RewardsDB::GetRewards(rewardId);
    for (const auto& element : _rewardsUI) {
        if (element) element->SetRewards(rows, 0, 0, nullptr);
    }
}

void RewardElement::SetRewards(const Rewards& rewards, bool isComplete, bool isReusable, const Rewards& precalcRewards) {
    objectiveRewards.push_back({rewards, isComplete, isReusable, precalcRewards});
}

namespace {
engine::Ref<RewardsScreenUI>& SceneRewardsScreen() {
    static engine::Ref<RewardsScreenUI> instance;
    return instance;
}
}  // namespace

void RewardsScreenUI::RegisterType() { engine::ComponentTypes::Register<RewardsScreenUI>("RewardsScreenUI"); }

RewardsScreenUI* RewardsScreenUI::Instance() { return SceneRewardsScreen().get(); }

void RewardsScreenUI::SetInstance(RewardsScreenUI* screen) { SceneRewardsScreen() = screen; }

void RewardsScreenUI::Show(const GameUtilsAccount::CashAndCardsReward& reward, const std::string& title, bool headerEffect) {
    showings.push_back({reward, title, headerEffect, {}});
    Opened();
}

void RewardsScreenUI::Show(const std::vector<KorvaneServer::GameData::RewardItemData>& rewards, const std::string& title) {
    showings.push_back({{}, title, false, rewards});
    Opened();
}

void RewardsScreenUI::Close() {
    ++closes;
    if (!_shown) return;
    _shown = false;
    Notify(false);
}

void RewardsScreenUI::Opened() {
    _shown = true;
    Notify(true);
}

void RewardsScreenUI::Notify(bool show) {
    const std::vector<IListener*> listeners = _listeners;
    for (IListener* listener : listeners)
        if (IsSubscribed(listener)) listener->OnRewardsScreenShow(show);
}

void RewardsScreenUI::Subscribe(IListener* listener) {
    if (listener && !IsSubscribed(listener)) _listeners.push_back(listener);
}

void RewardsScreenUI::Unsubscribe(IListener* listener) { std::erase(_listeners, listener); }

bool RewardsScreenUI::IsSubscribed(const IListener* listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

}  // namespace KorvaneCommon::UI
