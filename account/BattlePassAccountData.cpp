/*
 * Keeps a player's battle-pass record and passes each change on to the registered listeners. Every
 * changing method updates the field first and notifies afterwards, so a listener that reads the
 * record sees the new state. Repeated claims and an unchanged premium day end early without a
 * call.
 */
#include "account/BattlePassAccountData.h"

#include <algorithm>

#include "account/GameUtilsAccount.h"

namespace KorvaneCommon {

const korv::ClassInfo& BattlePassAccountData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<BattlePassAccountData>("BattlePassAccountData", "KorvaneCommon.BattlePassAccountData",
                                                  korv::SendableMarker::Own)
            .Optional<&BattlePassAccountData::currentBattlePassPoints>("currentBattlePassPoints", 0)
            .Optional<&BattlePassAccountData::premiumBattlePassLastDay>("premiumBattlePassLastDay", 1)
            .Optional<&BattlePassAccountData::commonRewardClaimedLevels>("commonRewardClaimedLevels", 2)
            .Optional<&BattlePassAccountData::premiumRewardClaimedLevels>("premiumRewardClaimedLevels", 3)
            .Build();
    return info;
}

bool BattlePassAccountData::IsPremium() const {
    // The last day itself counts: with 200 stored, day 200 is premium and day 201 is not.
    return premiumBattlePassLastDay >= GameUtilsAccount::CurrentServerDay();
}

void BattlePassAccountData::RegisterListener(IAccountBattlePassListener* listener) {
    // A listener registered twice is still called once per change, and one UnregisterListener
    // removes it.
    if (std::find(_dataChangeListeners.begin(), _dataChangeListeners.end(), listener) == _dataChangeListeners.end())
        _dataChangeListeners.push_back(listener);
}

void BattlePassAccountData::UnregisterListener(IAccountBattlePassListener* listener) {
    auto it = std::find(_dataChangeListeners.begin(), _dataChangeListeners.end(), listener);
    if (it != _dataChangeListeners.end()) _dataChangeListeners.erase(it);
}

void BattlePassAccountData::AddBattlePassPoints(int32_t points) {
    currentBattlePassPoints += points;
    // The loop runs over a copy because a callback may register or unregister listeners, which
    // would invalidate iterators of the member. One removed during the round is still called, so
    // it must outlive the round.
    const auto listeners = _dataChangeListeners;
    for (auto* listener : listeners) listener->ChangeBattlePassPoints(currentBattlePassPoints);
}

void BattlePassAccountData::SetBattlePassPremium(bool isPremium, int64_t lastDay) {
    // Without premium lastDay is ignored, so clearing an already cleared record notifies nobody.
    const int64_t stored = isPremium ? lastDay : 0;
    if (stored == premiumBattlePassLastDay) return;
    premiumBattlePassLastDay = stored;
    const auto listeners = _dataChangeListeners;
    for (auto* listener : listeners) listener->ChangePremiumLastDay(stored);
}

namespace {
void AddClaimedLevel(korv::List<int32_t>& levels, int32_t level, bool isPremium,
                     const std::vector<IAccountBattlePassListener*>& listeners) {
    // Each level is held once per track; the two tracks are separate lists, so the same level can
    // be claimed on both.
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) return;
    levels.push_back(level);
    const auto copy = listeners;
    for (auto* listener : copy) listener->ClaimRewardForLevel(level, isPremium);
}
}  // namespace

void BattlePassAccountData::AddCommonClaimedReward(int32_t level) {
    AddClaimedLevel(commonRewardClaimedLevels, level, false, _dataChangeListeners);
}

void BattlePassAccountData::AddPremiumClaimedReward(int32_t level) {
    AddClaimedLevel(premiumRewardClaimedLevels, level, true, _dataChangeListeners);
}

}  // namespace KorvaneCommon
