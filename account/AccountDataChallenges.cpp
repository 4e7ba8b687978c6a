// AccountData: challenges bought, missions open to the player, the campaign
// milestones and the novice flag.
// (Whether a challenge is completed is decided in AccountData.cpp.)

#include <algorithm>

#include "account/AccountData.h"
#include "data/tables/Constants.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"

namespace KorvaneServer::GameData {

namespace {

// The challenge that opens the add-on, and the add-on's last one.
constexpr int32_t ADDON_AVAILABLE_CHALLENGE = 1164;
constexpr int32_t ADDON_COMPLETED_CHALLENGE = 1148;

}  // namespace

// The first record with this id decides; a later duplicate isn't looked at. A challenge without a
// record counts as not bought.
bool AccountData::IsChallengeCompletedByMoney(int32_t challengeId) const {
    auto record = std::find_if(completedChallengesData.begin(), completedChallengesData.end(),
                               [challengeId](const ChallengeAccountData& c) { return c.challengeId == challengeId; });
    return record != completedChallengesData.end() && record->buyStatus == ChallengeStatus::ByMoney;
}

// Ids of zero or below, victory quests and reusable challenges are reported as not completed,
// without asking the one-argument overload.
bool AccountData::IsChallengeCompleted(int32_t challengeId, bool isVictoryQuest, bool isReusable) const {
    return challengeId > 0 && !isVictoryQuest && !isReusable && IsChallengeCompleted(challengeId);
}

// An id that MissionsDB doesn't know is simply not available; no exception is thrown.
bool AccountData::IsMissionAvailable(int32_t missionId) const {
    const MissionData* mission = MissionsDB::TryGet(missionId);
    return mission && IsMissionAvailable(*mission);
}

bool AccountData::IsMissionAvailable(const MissionData& missionData) const {
    // A requirement of 0 means none, and a bought challenge counts like a completed one. With
    // requirements 12 and 0, buying challenge 12 is enough to open the mission; with 12 and 15,
    // both must be met.
    const auto met = [this](int32_t challengeId) {
        return challengeId == 0 || IsChallengeCompleted(challengeId) || IsChallengeCompletedByMoney(challengeId);
    };
    return met(missionData.requiredChallenge) && met(missionData.requiredChallenge2);
}

// This and the add-on tests ask IsChallengeCompleted alone, without the separate purchase test
// that missions use.
bool AccountData::IsMainCampaignCompleted() const { return IsChallengeCompleted(Constants::LAST_CAMPAIGN_CHALLENGE); }

bool AccountData::IsAddonAvailable() const { return IsChallengeCompleted(ADDON_AVAILABLE_CHALLENGE); }

bool AccountData::IsAddonCompleted() const { return IsChallengeCompleted(ADDON_COMPLETED_CHALLENGE); }

// The player stays a novice until the configured challenge is completed, so the result is the
// negated test.
bool AccountData::isPiggybankNovicePlayer() const {
    return !IsChallengeCompleted(GameParameters::notNewbiePlayerChallengeId);
}

}  // namespace KorvaneServer::GameData
