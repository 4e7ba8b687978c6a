// The facade's reports of battles: unit deaths, a level's start, end, abort and
// restart, the battle's end by its kind, survival and skulls results, the
// marketing mission numbers, rage uses and hand errors.

#include <algorithm>

#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AttributionHelper.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"

using KorvaneServer::ServerRequest;

namespace {

// Compared for equality with the counter's new value, so the attribution event goes out on the
// tenth counted win only: the ninth gives 9, the tenth 10, the eleventh 11.
constexpr int32_t PVP_WINS_TRIGGER = 10;
constexpr const char* kAttributionLevelScene = "4_01_temple";
// The last chain position that has a marketing mission number.
constexpr int32_t LAST_MARKETING_POSITION = 10;

}  // namespace

// Like the other reports here, this clears and refills the one shared map, so a map must be handed
// over before another operation starts filling it.
void AnalyticsHelper::OnUnitDied(Unit* unit) {
    // The order matters: each test relies on the one before it, and the lines below use the unit's
    // object and its rules unit without asking again.
    if (!unit || !unit->gameObject() || !unit->GetServerUnit()) return;
    ClearParameters();
    Add("UnitType", korv::EnumToString(unit->GetServerUnit()->playerUnitType));
    // The scene, the object's name and the side are part of the event's name, as in "LD:" + scene
    // + ":" + object + ":Kill" for an enemy; the unit's type is the map's only entry.
    LogEvent("LD:" + korv::analytics::SceneName() + ":" + unit->gameObject()->name() + ":" +
                 (unit->IsEnemy() ? "Kill" : "Death"),
             _eventParameters);
    ProgressAnalyticsHelper::OnUnitDied(unit);
}

void AnalyticsHelper::OnLevelStart(bool isMainMission, const AccountData* account) {
    // Every parameter but the scene comes from the account, so without one neither start event is
    // logged.
    if (!account) return;
    // Read once, so that the "Level" parameter and the event's name below cannot disagree.
    const std::string scene = korv::analytics::SceneName();
    ClearParameters();
    Add("Level", scene);
    Add("HeroLevel", int64_t{account->ArmorMaxLevel()});
    Add("PlayerArmor", korv::EnumToString(account->selectedArmor));
    // One entry per selected mate, numbered from 0: two mates give "Mate0" and "Mate1", and an
    // empty list adds nothing.
    for (size_t i = 0; i < account->selectedMates.size(); ++i)
        Add("Mate" + std::to_string(i), korv::EnumToString(account->selectedMates[i]));
    LogEvent("Mission_Start_" + scene, _eventParameters);
    LogEvent(isMainMission ? "Mission_Main_Start" : "Mission_Optional_Start", _eventParameters);
}

void AnalyticsHelper::OnLevelEnd(bool isMainMission, bool victory, Unit*) {
    const std::string scene = korv::analytics::SceneName();
    ClearParameters();
    Add("Level", scene);
    Add("Victory", victory);
    LogEvent("Mission_End", _eventParameters);
    LogEvent(victory ? "Victory" : "Defeat", _eventParameters);
    LogEvent("Mission_End_" + scene, _eventParameters);
    // TakeOneShot stands last because it sets the flag as it answers. Moved forward, a defeat or
    // another scene would use up the account's single report.
    if (isMainMission && victory && scene == kAttributionLevelScene && TakeOneShot("flag_4_01_completed"))
        AttributionHelper::OnLevelEnd(scene, victory);
}

// An abandoned main mission is reported as a PvE match not won, with neither reward nor script.
// The closing true sets it apart from OnLevelRestart, which passes false; optional missions report
// nothing.
void AnalyticsHelper::OnLevelAbort(bool isMainMission) {
    if (!isMainMission) return;
    const std::string scene = korv::analytics::SceneName();
    ProductAnalyticsHelper::OnMissionComplete(PlayerRating::PvEMatches, scene, false, nullptr, nullptr);
    ProgressAnalyticsHelper::OnMissionComplete(PlayerRating::PvEMatches, scene, false, nullptr, nullptr, true);
}

// The same lost PvE match as in OnLevelAbort, but with false as the last argument. The next
// attempt's start is not reported here.
void AnalyticsHelper::OnLevelRestart(bool isMainMission) {
    if (!isMainMission) return;
    const std::string scene = korv::analytics::SceneName();
    ProductAnalyticsHelper::OnMissionComplete(PlayerRating::PvEMatches, scene, false, nullptr, nullptr);
    ProgressAnalyticsHelper::OnMissionComplete(PlayerRating::PvEMatches, scene, false, nullptr, nullptr, false);
}

void AnalyticsHelper::OnMissionStart(PlayerRating missionType, const std::string& missionName,
                                     const QuestEventManager* script) {
    ProductAnalyticsHelper::OnMissionStart(missionType, missionName, script);
    ProgressAnalyticsHelper::OnMissionStart(missionType, missionName, script);
}

void AnalyticsHelper::OnMissionComplete(const QuestEventManager* script, const MissionReward* reward, int32_t,
                                        const std::string& missionName, bool win) {
    std::string name = missionName;
    PlayerRating type = PlayerRating::PvEMatches;
    // The order of the cases decides the kind: an arena script makes the battle survival before
    // PvP is asked about, and skulls is tried only when it is not PvP. A battle that fits none, or
    // has no script and is not PvP, stays PvE.
    if (script && script->IsArena()) {
        OnSurvivalModeComplete(script, reward);
        // Only survival changes the name: wave 3 of a mission "X" is reported as "X_Wave_3", so
        // each starting wave has its own name.
        name = missionName + "_Wave_" + korv::IntToString(ServerRequest::SelectedWave());
        type = PlayerRating::SurvivalMatches;
    } else if (ServerRequest::IsPvp()) {
        // Without a signed-in account only the win rate is left out; the match still goes to both
        // wrappers as PvP.
        if (const AccountData* account = korv::analytics::SignedInAccount())
            ProgressAnalyticsHelper::LogWinRate(account->selectedArmor, account->selectedMates, account->league, win);
        type = PlayerRating::PvPMatches;
    } else if (script && script->IsSkullsArena()) {
        OnSkullsModeComplete(script, reward);
        type = PlayerRating::SkullsMatches;
    }
    ProductAnalyticsHelper::OnMissionComplete(type, name, win, reward, script);
    ProgressAnalyticsHelper::OnMissionComplete(type, name, win, reward, script, false);
    // A win is recognised here by a rating gain of at least 1, not by the win argument. Count
    // comes last because it raises and saves the counter: a match without a reward or a gain must
    // stop before it.
    if (ServerRequest::IsPvp() && reward && reward->ratingChange >= 1 && Count("num_pvp_win") == PVP_WINS_TRIGGER)
        AttributionHelper::OnPvpProgress();
}

void AnalyticsHelper::OnSurvivalModeComplete(const QuestEventManager* script, const MissionReward* reward) {
    ClearParameters();
    FillCommonParametersForSurvivalModeLog(_eventParameters, script);
    // The number of completed challenges serves as the number of waves. No reward, or a reward
    // without that list, counts as 0, and the result is still reported.
    const size_t waves = reward && reward->completedChallenges ? reward->completedChallenges->size() : 0;
    Add("NumWave", static_cast<int64_t>(waves));
    LogEvent("FinishedSurvivalMode", _eventParameters);
    ProgressAnalyticsHelper::OnSMFinish(static_cast<int32_t>(waves));
}

void AnalyticsHelper::OnSkullsModeComplete(const QuestEventManager* script, const MissionReward*) {
    // The kills come from the script's own global counter, not from the reward; without a script
    // they are 0 and the events still go out.
    const int32_t kills = script ? script->GetGlobalParameterValueByName("Total_counter") : 0;
    ClearParameters();
    Add("kills", int64_t{kills});
    LogEvent("FinishedSkullsMode", _eventParameters);
    ProgressAnalyticsHelper::LogEvent("Skulls_Finish", "kills", kills);
}

void AnalyticsHelper::OnMarketingLevelEnd(const MissionData* mission) {
    if (!mission) return;
    const std::vector<int32_t>& chain = KorvaneServer::GameData::MissionsDB::GetMissionsChain();
    // The search is by mission id, and the place found, counted from 0, is what the numbering
    // below works on.
    const auto at = std::find(chain.begin(), chain.end(), mission->id);
    // A mission off the chain has no position, and so no number.
    if (at == chain.end()) return;
    const auto position = static_cast<int32_t>(at - chain.begin());
    // Position 10 is still reported; from 11 on nothing is sent.
    if (position > LAST_MARKETING_POSITION) return;
    // The numbers start over after the ninth mission: positions 0 to 8 give 1 to 9, then position
    // 9 gives 1 and position 10 gives 2. The chapter sent along comes from the mission itself, not
    // from its position.
    AttributionHelper::OnMissionComplete(mission->chapter, position <= 8 ? position + 1 : position - 8);
}

void AnalyticsHelper::OnUseRage(int32_t percent) {
    ClearParameters();
    Add("Percent", int64_t{percent});
    LogEvent("UseRage", _eventParameters);
    // The progress service has its own spelling of the event and its parameter, so a change to one
    // name does not carry over to the other.
    ProgressAnalyticsHelper::LogEvent("Use_Rage", "percent", percent);
}

void AnalyticsHelper::OnDropCardsError(const std::string& error, int32_t currentUnitId, int32_t unitId) {
    ClearParameters();
    Add("error", error);
    Add("current_unit_id", int64_t{currentUnitId});
    Add("unit_id", int64_t{unitId});
    LogEvent("Drop_Cards_Error", _eventParameters);
}

void AnalyticsHelper::OnPvPMathcmakingStart() {
    // Only the wrappers hear of this; no server event is logged and the shared map keeps what it
    // held.
    ProductAnalyticsHelper::OnPvPMathcmakingStart();
    ProgressAnalyticsHelper::OnPvPMathcmakingStart();
}

void AnalyticsHelper::StorePvPSearchTime(int32_t deltaTimeInSeconds) {
    ProductAnalyticsHelper::StorePvPSearchTime(deltaTimeInSeconds);
    ProgressAnalyticsHelper::StorePvPSearchTime(deltaTimeInSeconds);
}

void AnalyticsHelper::OnAccountRatingChange(PlayerRating rating) {
    ProductAnalyticsHelper::OnAccountRatingChange(rating);
    ProgressAnalyticsHelper::OnAccountRatingChange(rating);
}

void AnalyticsHelper::OnPvECompleteExtended(const std::string& levelName, const std::string& idMission) {
    ProgressAnalyticsHelper::OnPvECompleteExtended(levelName, idMission);
}

void AnalyticsHelper::OnSkullsModeStart() {
    ProductAnalyticsHelper::OnSkullsModeStart();
    ProgressAnalyticsHelper::OnSkullsModeStart();
}

void AnalyticsHelper::OnSkullsModePurchase(const std::string& itemId) {
    ProductAnalyticsHelper::OnSkullsModePurchase(itemId);
    ProgressAnalyticsHelper::OnSkullsModePurchase(itemId);
}
