// UtilitesAccount: the account's progress and choices as the screens show them.

#include "account/UtilitesAccount.h"

#include <exception>

#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/Constants.h"
#include "data/tables/MissionsDB.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::UpgradeData;

namespace {

const std::string kRandomMissionsKey = "random_missions_list";

}  // namespace

// Only the lengths are compared: a list as long as the account's is left alone whatever its
// entries are, and completedIndex is not checked then. With a stored 3:0:5, two missions in the
// account and completedIndex 1, the 0 is removed and 3:5 is saved.
void UtilitesAccount::UpdateRandomMissions(const AccountData& account, int32_t completedIndex) {
    korv::Preferences& preferences = korv::Preferences::Current();
    std::vector<int32_t> places = StringToIntArray(preferences.GetString(kRandomMissionsKey, ""));
    const size_t count = account.randomMissions.size();
    if (places.size() == count) return;
    if (completedIndex != -1) {
        if (completedIndex < 0 || static_cast<size_t>(completedIndex) >= places.size())
            throw korv::ArgumentOutOfRangeException("UpdateRandomMissions: completed index " +
                                                    std::to_string(completedIndex) + " is outside the stored list of " +
                                                    std::to_string(places.size()));
        places.erase(places.begin() + completedIndex);
    }
    // Missing places are added at the end: 3:5 with four missions becomes 3:5:0:0. This step only
    // lengthens the list; an entry is taken out by completedIndex alone.
    if (places.size() < count) places.resize(count, 0);
    preferences.SetString(kRandomMissionsKey, IntArrayToString(places));
    preferences.Save();
}

void UtilitesAccount::SetTutorialCompleted(int32_t tutorialIndex) {
    if (AccountData* account = SessionAccount::Get()) GameUtilsAccount::SetTutorialCompleted(*account, tutorialIndex);
}

void UtilitesAccount::SetTutorialPhaseCompleted(int32_t tutorialIndex, int32_t phaseIndex, bool complete) {
    if (AccountData* account = SessionAccount::Get())
        GameUtilsAccount::SetTutorialPhaseCompleted(*account, tutorialIndex, phaseIndex, complete);
}

bool UtilitesAccount::IsTutorialCompleted(int32_t tutorialIndex) {
    const AccountData* account = SessionAccount::Get();
    // The null test must come first, as it keeps a missing account from being dereferenced.
    return !account || GameUtilsAccount::IsTutorialCompleted(*account, tutorialIndex);
}

bool UtilitesAccount::IsTutorialPhaseCompleted(int32_t tutorialIndex, int32_t phaseIndex) {
    const AccountData* account = SessionAccount::Get();
    return account && GameUtilsAccount::IsTutorialPhaseCompleted(*account, tutorialIndex, phaseIndex);
}

// The order of the chain decides, not the size of the ids: the loop runs to the end and the latest
// available entry wins, even when one before it is not available.
int32_t UtilitesAccount::FindLastMission(const AccountData& account) {
    int32_t last = 0;
    for (int32_t missionId : MissionsDB::GetMissionsChain())
        if (account.IsMissionAvailable(missionId)) last = missionId;
    return last;
}

std::string UtilitesAccount::GetPVEProgress() {
    const AccountData* account = SessionAccount::Get();
    if (!account) return "";
    try {
        int32_t missionId = FindLastMission(*account);
        // Swapped before the lookup, so the scene name returned is that of mission 2084.
        if (missionId == 47 && account->IsChallengeCompleted(Constants::LAST_CAMPAIGN_CHALLENGE)) missionId = 2084;
        const auto* mission = MissionsDB::Get(missionId);
        // An id the table does not have, which may be the 0 of an account without an available
        // mission, joins the other failures in the catch below.
        if (!mission) throw korv::KeyNotFoundException("GetPVEProgress: no mission " + std::to_string(missionId));
        return mission->sceneName;
    } catch (const std::exception& e) {
        Log::Error(e);
        return "";
    }
}

std::vector<int32_t> UtilitesAccount::GetCurrentTargetUpgrades(const AccountData& account,
                                                               UpgradeData::TargetType targetType) {
    std::vector<int32_t> selected;
    // A slot with nothing selected adds nothing and one slot may add several ids, so a position in
    // the result is not a slot number.
    for (const auto& [slot, ids] : FindAllUpgrades(targetType))
        for (int32_t id : ids)
            if (account.IsUpgradeSelected(id)) selected.push_back(id);
    return selected;
}
