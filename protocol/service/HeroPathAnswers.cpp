// The hero path family: the account's personal tournament runs (a run that
// ended longer ago than the period the map stays on show, or none, is replaced
// by a run of the first enabled tournament whose dates hold now), the opening
// of a slot, and the points event counters score in the running tournament.

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "account/PersonalTournamentReach.h"
#include "core/Numbers.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/GetPersonalTournamentsRequest.h"
#include "protocol/messages/operations/OpenHeroPathSlotRequest.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/OpenHeroPathSlotResponse.h"
#include "protocol/service/HeroPathRules.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::PersonalTournamentReach;
using GameData::PersonalTournamentsDB;
using GameData::PersonalTournamentsSlotsDB;
using namespace Operations;
using Run = ServiceState::PersonalTournament;

namespace {

// Whether the row's date window (either side open when empty) holds the moment.
bool HeroPathRowIsOpen(const GameData::PersonalTournamentsData& row, int64_t now) {
    const auto start = row.GetStartDate();
    const auto end = row.GetEndDate();
    return (!start || start->Milliseconds() <= now) && (!end || now < end->Milliseconds());
}

// The running run first; an ended one past its grace, or none, replaced by a new run when a row is open.
void RenewHeroPath(ServiceContext& context) {
    std::vector<Run>& runs = context.state.personalTournaments;
    const int64_t grace = static_cast<int64_t>(GameParameters::personalTournamentsEndTimeSec) * 1000;
    int64_t lastId = 0;
    for (const Run& run : runs) lastId = std::max(lastId, run.id);
    std::erase_if(runs, [&](const Run& run) { return run.endTime + grace < context.now; });
    if (!runs.empty()) return;
    for (const GameData::PersonalTournamentsData* row : PersonalTournamentsDB::Iterator()) {
        if (!row->enabled || !HeroPathRowIsOpen(*row, context.now)) continue;
        Run run;
        run.id = lastId + 1;
        run.tournamentDataId = row->id;
        run.endTime = context.now + static_cast<int64_t>(row->duration) * 1000;
        runs.push_back(std::move(run));
        return;
    }
}

GameData::PersonalTournamentState StateOf(const Run& run) {
    GameData::PersonalTournamentState state;
    state.Id = run.id;
    state.TournamentDataId = run.tournamentDataId;
    state.EndTime = run.endTime;
    state.Points = run.points;
    state.Keys = run.keys;
    state.ClaimedRewardSlots = run.claimedSlots;
    return state;
}

Answer PersonalTournaments(ServiceContext& context, const GetPersonalTournamentsRequest&) {
    RenewHeroPath(context);
    auto response = std::make_unique<GetPersonalTournamentsResponse>();
    response->PersonalTournamentStates = std::make_shared<korv::List<GameData::PersonalTournamentState>>();
    for (const Run& run : context.state.personalTournaments) response->PersonalTournamentStates->push_back(StateOf(run));
    return response;
}

// Opened when the first run's slot is not taken yet, reachable and paid for; else IsSuccess false.
Answer OpenHeroPathSlot(ServiceContext& context, const OpenHeroPathSlotRequest& request) {
    auto response = std::make_unique<OpenHeroPathSlotResponse>();
    response->SlotId = request.slotId;
    std::vector<Run>& runs = context.state.personalTournaments;
    const auto* slot = PersonalTournamentsSlotsDB::TryGet(request.slotId);
    if (runs.empty() || !slot || slot->personalTournamentId != runs.front().tournamentDataId)
        return response;
    Run& run = runs.front();
    const bool taken =
        std::find(run.claimedSlots.begin(), run.claimedSlots.end(), request.slotId) != run.claimedSlots.end();
    const bool reachable = PersonalTournamentReach::ReachableSlots(PersonalTournamentReach::Rows(run.tournamentDataId),
                                                                   run.claimedSlots)
                               .Contains(request.slotId);
    if (taken || !reachable || run.points < slot->rewardPointsPrice || run.keys < slot->rewardKeysPrice)
        return response;
    if (slot->rewardId > 0) response->Rewards = GrantGroup(context, slot->rewardId);
    run.points -= slot->rewardPointsPrice;
    run.keys -= slot->rewardKeysPrice;
    run.claimedSlots.push_back(request.slotId);
    response->IsSuccess = true;
    return response;
}

}  // namespace

int32_t HeroPathRules::ScorePoints(ServiceContext& context, int32_t counterId, int64_t delta) {
    std::vector<Run>& runs = context.state.personalTournaments;
    if (runs.empty()) return 0;
    const auto* rules = GameData::PersonalTournamentsRulesDB::GetRulesByTournamentId(runs.front().tournamentDataId);
    if (!rules) return 0;
    // The last enabled row of the counter holds, as in the client's table of the tournament's rules.
    std::optional<int32_t> coefficient;
    for (const GameData::PersonalTournamentRuleData* rule : *rules)
        if (static_cast<int32_t>(rule->counterType) == counterId) coefficient = rule->coeff;
    if (!coefficient) return 0;
    const int32_t points = static_cast<int32_t>(std::clamp<int64_t>(delta * *coefficient, INT32_MIN, INT32_MAX));
    runs.front().points = korv::AddWrapped(runs.front().points, points);
    return points;
}

void HeroPathRules::GrantPointsAndKeys(ServiceContext& context, const Reward& reward) {
    for (Run& run : context.state.personalTournaments) {
        if (reward.personalPoints >= 1) run.points = korv::AddWrapped(run.points, reward.personalPoints);
        if (reward.personalKeys > 0) run.keys = korv::AddWrapped(run.keys, reward.personalKeys);
    }
}

void AddHeroPathAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetPersonalTournaments, &PersonalTournaments);
    handlers.Add(OperationCodes::OpenHeroPathSlot, &OpenHeroPathSlot);
}

}  // namespace KorvaneServer::Service
