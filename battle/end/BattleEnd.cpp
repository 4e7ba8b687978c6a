/*
 * Settles a finished battle on the client: it stores the winning team, brings the account, ratings
 * and counters up to date, and has the host show the result. OnGameEnded and RestoreEnded mark the
 * battle as ended, and CheckGameEnded does nothing until one of them has. OnMissionComplete
 * handles the reward separately, branching into PvP and PvE work before it grants the reward,
 * saves the account and records the counters. Both paths rest on the stored winner, which IsWon
 * turns into a victory or a defeat. OnHeroRevived takes the ended state back, so the same battle
 * can go on and end again later.
 */
#include "battle/end/BattleEnd.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "account/UtilitesAccount.h"
#include "battle/units/Unit.h"
#include "presentation/audio/SoundManager.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/session/AccountUtilsSession.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/CooldownManager.h"
#include "shell/LobbyUI.h"

using KorvaneServer::ServerRequest;
using KorvaneServer::Events::GameEndedEvent;
using KorvaneServer::Events::MissionCompletedEvent;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtilsSession;
using KorvaneServer::GameData::MissionData;
using KorvaneCommon::RewardRecievingType;
using Rating = KorvaneServer::GameData::AccountData::PlayerRating;

namespace {

using Counter = PiggyEventTypeEnum;
// A counter per selected armour (PowerArmor, Juggernaut, Scout, Skyleader) and one for any other armour.
struct ArmorCounters {
    // The places follow the numeric values of ArmorType, which For uses as an index, so reordering
    // either one without the other would credit the wrong armour.
    std::array<Counter, 4> byArmor;
    Counter otherArmor;

    Counter For(AccountData::ArmorType armor) const {
        const auto index = static_cast<size_t>(armor);
        // Values 0 to 3 pick from the array and 4 or more give otherArmor. A negative value would
        // become a huge index in the cast and end up there as well.
        return index < byArmor.size() ? byArmor[index] : otherArmor;
    }
};

constexpr ArmorCounters kSurvivalWon{{Counter::CompleteSurvivalModeAsPowerArmor, Counter::CompleteSurvivalModeAsJuggernaut,
                                      Counter::CompleteSurvivalModeAsScout, Counter::CompleteSurvivalModeAsSkyleader},
                                     Counter::CompleteSurvivalMode};
constexpr ArmorCounters kSurvivalLost{
    {Counter::IncompleteSurvivalModeAsPowerArmor, Counter::IncompleteSurvivalModeAsJuggernaut,
     Counter::IncompleteSurvivalModeAsScout, Counter::IncompleteSurvivalModeAsSkyleader},
    Counter::IncompleteSurvivalMode};
constexpr ArmorCounters kMissionWon{{Counter::CompleteMissionAsPowerArmor, Counter::CompleteMissionAsJuggernaut,
                                     Counter::CompleteMissionAsScout, Counter::CompleteMissionAsSkyleader},
                                    Counter::CompleteMission};
constexpr ArmorCounters kPvpWon{{Counter::WonPvPMatchAsPowerArmor, Counter::WonPvPMatchAsJuggernaut,
                                 Counter::WonPvPMatchAsScout, Counter::WonPvPMatchAsSkyleader},
                                Counter::WonPvPMatch};
// Chapters count from 1 and places from 0, so chapter n is at n - 1.
constexpr std::array<Counter, 5> kChapterCounters{
    Counter::CompletedMissionsChapterOne, Counter::CompletedMissionsChapterTwo, Counter::CompletedMissionsChapterThree,
    Counter::CompletedMissionsChapterFour, Counter::CompletedMissionsChapterFive};

// The pointer is borrowed from the session's mission data and must not be kept beyond it.
const MissionData* SessionMission() { return ServerRequest::missionData.get(); }

bool IsCampaignMission(const MissionData* mission) { return mission && mission->IsCampaignMission(); }

std::string MissionSceneName(const MissionData* mission) { return mission ? mission->sceneName : std::string(); }

int32_t PvpRating() {
    const AccountData* account = ServerRequest::account();
    return account ? account->pvpRating : 0;
}

void AddToPreference(const char* key) {
    korv::Preferences& preferences = korv::Preferences::Current();
    // A key not yet stored counts as 0, and a counter at its maximum stays there instead of
    // overflowing.
    preferences.SetInt(key, korv::IncrementSaturated(preferences.GetInt(key, 0)));
    preferences.Save();
}

// Raises a rating by delta on the server and in the account.
void IncrementRating(AccountData& account, Rating rating, int32_t delta) {
    // The delta is an amount to add, not a new total, and both sides must get the same one to stay
    // in step.
    ServerRequest::IncrementPlayerRating(static_cast<int32_t>(rating), delta, {});
    AccountUtilsSession::ChangeAccountRating(account, rating, delta);
}

}  // namespace

KorvaneServer::QuestEvents::QuestEventManager* BattleEnd::QuestManager() {
    KorvaneServer::GameData::LevelData* level = _host.GetLevel();
    return level ? level->GetQuestEventManager() : nullptr;
}

void BattleEnd::OnGameEnded(const GameEndedEvent& e) {
    _winnerTeam = e.winnerTeamId;
    // Only the flag is set here; showing the result is left to CheckGameEnded, which tests it.
    _missionEnded = true;
    if (!ServerRequest::IsPvp()) LobbyUI::IsReturnFromMission = true;
    // An ended local battle is never resumed, nor its reward paid again (a revive saves it anew).
    if (ServerRequest::isOfflinePlay) ServerRequest::ForgetSavedGame();
}

// Brings back a battle that was already over when it was loaded: the same state as OnGameEnded
// leaves, followed at once by the end screen, with no analytics sent.
void BattleEnd::RestoreEnded(int32_t winnerTeam) {
    _winnerTeam = winnerTeam;
    _missionEnded = true;
    if (ServerRequest::isOfflinePlay) ServerRequest::ForgetSavedGame();
    CheckGameEnded(true);
}

void BattleEnd::OnMissionComplete(const MissionCompletedEvent& e) {
    KorvaneServer::ConnectionLogic::MarkTutorialPassed(true);
    if (ServerRequest::IsPvp()) {
        // Only PvP takes the winner from this event. PvE goes by the team already stored, so
        // OnGameEnded has to come first for IsWon to be right there.
        _winnerTeam = e.winnerTeam;
        CompletePvp();
    } else {
        CompletePve();
    }
    KorvaneServer::QuestEvents::QuestEventManager* questManager = QuestManager();
    // Null when the event carries no reward. It points into the event, so it holds only during
    // this call.
    const MissionCompletedEvent::Reward* reward = e.reward ? &*e.reward : nullptr;
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnMissionComplete(questManager, reward, PvpRating(), MissionSceneName(SessionMission()), IsWon());
    // Keeps the ladder place from before the match, since the account's own place is overwritten
    // just below.
    pvpOldLegendaryLadderPlace = e.originalLadderPlace;
    if (AccountData* account = ServerRequest::account()) {
        // Reward, ladder place, league and rank are all applied before the one save, so the stored
        // account holds them together.
        AccountUtilsSession::GrantReward(*account, reward);
        account->legendaryLadderPlace = e.legendaryLadderPlace;
        account->UpdatePvpData(e.league, e.rank);
        UtilitesAccount::SaveAccount(false);
    }
    if (CooldownManager* cooldowns = CooldownManager::Instance()) cooldowns->OnMissionComplete();
    if (questManager) questManager->SetReward(e.reward);
    if (const MissionData* mission = SessionMission(); mission && mission->IsSurvivalMission()) _host.OnEndArenaGame();
    SaveCounters(e);
}

void BattleEnd::CompletePvp() {
    // Set after a defeat too; the win count and the rating below are for victories only.
    LobbyUI::IsAfterPVP = true;
    if (!IsWon()) return;
    AddToPreference(PLAYER_PVP_WINS_KEY);
    AccountData* account = ServerRequest::account();
    // The rating stops at the configured count. With a limit of 3, a win at 2 raises it to 3 and a
    // win at 3 leaves it alone.
    if (account && AccountUtilsSession::GetAccountRating(*account, Rating::SkullsPvpWins) <
                       GameParameters::skullsPvpWinsCountPerMatch)
        IncrementRating(*account, Rating::SkullsPvpWins, 1);
}

void BattleEnd::CompletePve() {
    AccountData* account = ServerRequest::account();
    if (account) AccountUtilsSession::RetireMates(*account);
    const MissionData* mission = SessionMission();
    // Only a side mission with a real id can be in the account's random list; main missions and id
    // 0 leave that list untouched.
    if (mission && !mission->isMainMission && mission->id != 0 && account) {
        auto& list = account->randomMissions;
        const auto found = std::find(list.begin(), list.end(), mission->id);
        int32_t position = -1;
        if (found != list.end()) {
            // The place is worked out before the erase, which invalidates the iterator. With 4, 9
            // and 12 listed and mission 9 played, position is 1 and the list becomes 4, 12. If the
            // mission was not listed, position stays -1.
            position = static_cast<int32_t>(found - list.begin());
            list.erase(found);
        }
        UtilitesAccount::UpdateRandomMissions(*account, position);
    }
    LobbyUI::OnMissionComplete(mission ? mission->id : -1);
    AddToPreference(TOTAL_MISSIONS_COMPLETED_KEY);
}

// Files the battle under one kind, tested in order: arena, skulls arena, neither of these nor
// campaign, campaign. The kind also sets the source under which received cards and cash are
// counted at the end.
void BattleEnd::SaveCounters(const MissionCompletedEvent& e) {
    IEventCountersService& counters = EventCountersService::Current();
    AccountData* account = ServerRequest::account();
    // Without an account the result is counted as PowerArmor.
    const AccountData::ArmorType armor = account ? account->selectedArmor : AccountData::ArmorType::PowerArmor;
    const MissionData* mission = SessionMission();
    const KorvaneServer::QuestEvents::QuestEventManager* questManager = QuestManager();
    const std::optional<MissionCompletedEvent::Reward>& reward = e.reward;
    RewardRecievingType source = RewardRecievingType::None;
    if (questManager && questManager->IsArena()) {
        // Each completed challenge in the reward counts as one wave; no reward or no challenge
        // list means 0.
        const int32_t waves =
            reward && reward->completedChallenges ? static_cast<int32_t>(reward->completedChallenges->size()) : 0;
        if (account) {
            // The rating holds the best run, so only the excess is added. With a best of 7, a run
            // of 10 adds 3, while a run of 5 gives -2 and changes nothing.
            const int32_t delta = waves - AccountUtilsSession::GetAccountRating(*account, Rating::SurvivalMaxWave);
            if (delta > 0) IncrementRating(*account, Rating::SurvivalMaxWave, delta);
        }
        // The arena's outcome comes from the quest manager, not from the winning team that IsWon
        // uses.
        counters.SaveData((questManager->IsWonMission() ? kSurvivalWon : kSurvivalLost).For(armor), 1);
        source = RewardRecievingType::SurvivalMode;
    } else if (questManager && questManager->IsSkullsArena()) {
        counters.SaveData(questManager->IsWonMission() ? Counter::CompleteSkullsMode : Counter::IncompleteSkullsMode, 1);
        source = RewardRecievingType::SkullMode;
    } else if (!IsCampaignMission(mission)) {
        if (ServerRequest::IsPvp()) counters.SaveData(IsWon() ? kPvpWon.For(armor) : Counter::LostPvPMatch, 1);
        // Leaves before the reward part, so cards and cash from these battles are not counted
        // here.
        return;
    } else {
        if (IsWon()) {
            counters.SaveData(kMissionWon.For(armor), 1);
            // The mission cannot be null in this branch, because IsCampaignMission is false for
            // null. A chapter outside 1 to 5 adds to the mission counter only, and chapter 3 uses
            // place 2.
            if (mission->chapter >= 1 && mission->chapter <= static_cast<int32_t>(kChapterCounters.size()))
                counters.SaveData(kChapterCounters[static_cast<size_t>(mission->chapter - 1)], 1);
        }
        // Set for a lost campaign mission too, so whatever reward it brought is still counted.
        source = RewardRecievingType::Mission;
    }
    // The result counters above are saved with or without a reward; only the card and cash
    // counters need one.
    if (!reward) return;
    if (reward->cards && !reward->cards->empty()) counters.SaveReceivingCardsEventsByIds(source, *reward->cards);
    if (reward->cash && !reward->cash->empty()) counters.SaveReceivingCashEvents(*reward->cash, source);
}

void BattleEnd::CheckGameEnded(bool isLoading) {
    // Allows the check to be called at any time: it has no effect while the battle is running or
    // after a revive.
    if (!_missionEnded) return;
    const bool victory = IsWon();
    const MissionData* mission = SessionMission();
    KorvaneServer::GameData::LevelData* level = _host.GetLevel();
    // No revive is possible when no hero died or in an arena.
    if (!victory && (!_host.DiedHero() || (level && level->IsArena()))) _host.SetMainHeroCanRevive(false);
    _gameFinished = true;
    // Comes after the revive decision above, so that the host already knows it when it shows the
    // end.
    _host.ShowLevelEnd(victory);
    if (SoundManager::IsExists()) {
        if (victory)
            SoundManager::Instance()->PlayVictoryTheme();
        else
            SoundManager::Instance()->PlayDefeatTheme();
    }
    // A loaded battle gets the screen and the music, but its end is not reported to analytics
    // again.
    if (isLoading) return;
    AnalyticsHelper* analytics = AnalyticsHelper::Instance();
    if (!analytics) return;
    // A lost campaign battle is reported with no reward and a fixed defeat; PvP and other kinds of
    // mission are left out.
    if (!victory && level && !level->IsPvp() && IsCampaignMission(mission))
        analytics->OnMissionComplete(level->GetQuestEventManager(), nullptr, PvpRating(), MissionSceneName(mission),
                                     false);
    // Stays null when no unit is the main hero, and is then passed on as null.
    Unit* mainHero = nullptr;
    for (Unit* unit : _host.GetUnits()) {
        if (unit && unit->IsMainHero()) {
            mainHero = unit;
            break;
        }
    }
    analytics->OnLevelEnd(IsCampaignMission(mission), victory, mainHero);
    if (victory && IsCampaignMission(mission)) analytics->OnMarketingLevelEnd(mission);
}

void BattleEnd::OnHeroRevived() {
    Unit* hero = _host.DiedHero();
    // Thrown before anything is charged or changed, so a call without a died hero leaves the
    // account and the battle as they were.
    if (!hero) throw korv::InvalidOperationException("No hero has died!");
    if (AccountData* account = ServerRequest::account()) {
        try {
            // The cost is taken from the local account first, because an error other than a cash
            // shortage must leave the hero dead and the battle ended.
            account->ChargeCash(KorvaneServer::GameData::OperationsCalculator::GetReviveCost(),
                                KorvaneServer::GameData::CashOperationType::ReviveHero, -1, true);
        } catch (const korv::Exception& error) {
            // A slot gone below zero: the server has revived the hero already, so
            // the revive goes on here too (else the hero stays dead only here).
            if (std::string_view(error.what()).rfind("Cash ", 0) != 0) throw;
            // Reached only for messages that begin with "Cash "; any other error is thrown again
            // before the account is saved.
            Log::Error(std::string("Revive: ") + error.what());
        }
        UtilitesAccount::SaveAccount(false);
    }
    // The unit is revived while the host still has its died hero; only then is that mark dropped.
    if (KorvaneServer::ServerUnit* unit = hero->GetServerUnit()) unit->Revive();
    _host.ForgetDiedHero();
    // Both flags are cleared, so CheckGameEnded stays quiet until a new end of the battle is
    // recorded.
    _missionEnded = false;
    _gameFinished = false;
}
