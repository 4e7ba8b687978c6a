// The tournaments' answers: the current runs (each tournament row with a
// group the account may enter, begun at the server day's start and run
// through its hours), the ratings at the rules' points (the account and the
// server's other accounts in the same run), and the group and place rewards,
// each reward id paid once a run.

#include <algorithm>
#include <memory>
#include <string>

#include "account/TournamentPointsEstimate.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "data/economy/TournamentGroupsDB.h"
#include "data/economy/TournamentsDB.h"
#include "data/economy/TournamentsPlaceRewardsDB.h"
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"
#include "protocol/messages/operations/GetEarnedTournamentRewardsRequest.h"
#include "protocol/messages/operations/GetPlaceTournamentRewardRequest.h"
#include "protocol/messages/operations/GetPointsTournamentRewardRequest.h"
#include "protocol/messages/operations/GlobalTournamentRatingRequest.h"
#include "protocol/messages/operations/LocalTournamentRatingRequest.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"
#include "protocol/messages/responses/GetPointsTournamentRewardResponse.h"
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using namespace Operations;
using GameData::CurrentTournamentData;
using GameData::TournamentsDB;
using GameData::TournamentStatus;
using TournamentRun = ServiceState::Tournament;

namespace {

constexpr int64_t kTournamentTicksPerHour = 3600LL * 1000 * 10000;

// The run's dates: shown at its first day, begun after the prestart hours, ended after the tournament's
// hours, closed after the post hours.
CurrentTournamentData TournamentOf(const TournamentRun& run, const GameData::TournamentsData& row, int64_t nowTicks) {
    CurrentTournamentData t;
    t.Id = run.id;
    t.Data = row;
    t.DateShow = run.dateShow;
    t.DateBegin = t.DateShow + row.prestartTimeInHours * kTournamentTicksPerHour;
    t.DateEnd = t.DateBegin + row.tournamentTimeInHours * kTournamentTicksPerHour;
    t.DateClose = t.DateEnd + row.postTimeInHours * kTournamentTicksPerHour;
    t.Status = nowTicks >= t.DateClose ? TournamentStatus::CLOSED
               : nowTicks >= t.DateEnd ? TournamentStatus::ENDED
               : nowTicks >= t.DateBegin ? TournamentStatus::ACTIVE
                                         : TournamentStatus::VISIBLE;
    return t;
}

// The run of a running id; refused when the account has none.
TournamentRun& RunOf(ServiceContext& context, int32_t runningId) {
    for (TournamentRun& run : context.state.tournaments)
        if (run.id == runningId) return run;
    Refuse("No tournament " + std::to_string(runningId) + " runs for the account");
}

// Pays a reward id once a run.
Reward PayTournamentReward(ServiceContext& context, TournamentRun& run, int32_t rewardId) {
    if (std::find(run.earnedRewards.begin(), run.earnedRewards.end(), rewardId) != run.earnedRewards.end())
        Refuse("Reward " + std::to_string(rewardId) + " of tournament " + std::to_string(run.id) + " is paid already");
    Reward reward = GrantGroup(context, rewardId);
    run.earnedRewards.push_back(rewardId);
    return reward;
}

// An entry of an account at the rules' points of the run's tournament.
TournamentRatingData RatingEntryOf(const GameData::AccountData& account, const TournamentRun& run) {
    TournamentRatingData entry;
    entry.accountId = account.id;
    entry.accountName = account.name;
    entry.points = GameData::TournamentPointsEstimate(run.tournamentDataId, account);
    return entry;
}

// The rating of a run, best first (equal points by account id), at most `size` entries: the account and
// every other account of the server in the same run (and, for a subgroup's rating, the same group).
korv::List<TournamentRatingData> RatingOf(const ServiceContext& context, const TournamentRun& run, bool global) {
    std::vector<TournamentRatingData> entries{RatingEntryOf(context.account, run)};
    if (context.peers)
        for (const ServicePeer& peer : context.peers()) {
            if (!peer.account || !peer.state) continue;
            for (const TournamentRun& other : peer.state->tournaments)
                if (other.id == run.id && (global || other.groupId == run.groupId))
                    entries.push_back(RatingEntryOf(*peer.account, other));
        }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.points != b.points ? a.points > b.points : a.accountId < b.accountId;
    });
    const auto* row = TournamentsDB::TryGet(run.tournamentDataId);
    const int32_t size = row ? (global ? row->globalRatingSize : row->subgroupSize) : 0;
    if (size > 0 && entries.size() > static_cast<size_t>(size)) entries.resize(static_cast<size_t>(size));
    return korv::List<TournamentRatingData>(std::move(entries));
}

// The account's place in a rating (1 the best), or 0 when it is not in it.
int32_t PlaceIn(const korv::List<TournamentRatingData>& rating, int32_t accountId) {
    for (size_t i = 0; i < rating.size(); ++i)
        if (rating[i].accountId == accountId) return static_cast<int32_t>(i) + 1;
    return 0;
}

// The first group of the tournament the account may enter (its PvP league within the group's bounds).
const GameData::TournamentGroupsData* OpenGroupOf(int32_t tournamentDataId, const GameData::AccountData& account) {
    const auto* groups = GameData::TournamentGroupsDB::GetGroupsByTournamentId(tournamentDataId);
    if (!groups) return nullptr;
    const int32_t league = account.GetLeague();
    for (const GameData::TournamentGroupsData* group : *groups)
        if (group->minPvpLeague <= league && league <= group->maxPvpLeague) return group;
    return nullptr;
}

// Closed runs go; each tournament row with a group and no run gets one begun at the server day's start.
void RenewTournaments(ServiceContext& context) {
    const int64_t nowTicks = context.now * 10000;
    const int64_t dayStart = context.Today() * DateTimeUtils::MILLISECONDS_IN_DAY * 10000;
    std::vector<TournamentRun>& runs = context.state.tournaments;
    std::erase_if(runs, [&](const TournamentRun& run) {
        const auto* row = TournamentsDB::TryGet(run.tournamentDataId);
        return !row || TournamentOf(run, *row, nowTicks).Status == TournamentStatus::CLOSED;
    });
    for (const GameData::TournamentsData* row : TournamentsDB::Iterator()) {
        const bool running = std::any_of(runs.begin(), runs.end(), [&](const TournamentRun& r) { return r.tournamentDataId == row->id; });
        const GameData::TournamentGroupsData* group = running ? nullptr : OpenGroupOf(row->id, context.account);
        if (!group) continue;
        TournamentRun run;
        // A run's id tells its row and first day apart from every other run.
        run.id = static_cast<int32_t>(context.Today() % 20000000) * 100 + row->id % 100;
        run.tournamentDataId = row->id;
        run.groupId = group->id;
        run.dateShow = dayStart;
        runs.push_back(std::move(run));
    }
}

Answer CurrentTournaments(ServiceContext& context, const GetCurrentTournamentsRequest&) {
    RenewTournaments(context);
    auto response = std::make_unique<GetCurrentTournamentsResponse>();
    const int64_t nowTicks = context.now * 10000;
    for (const TournamentRun& run : context.state.tournaments) {
        const auto* row = TournamentsDB::TryGet(run.tournamentDataId);
        if (!row) continue;
        response->accountCurrentTournaments.push_back(TournamentOf(run, *row, nowTicks));
        GameData::AccountTournamentData place;
        place.tournamentId = run.id;
        place.groupId = run.groupId;
        place.subgroup = 0;
        response->accountTournamentGroupsData.push_back(place);
    }
    return response;
}

Answer LocalRating(ServiceContext& context, const LocalTournamentRatingRequest& request) {
    const TournamentRun& run = RunOf(context, request.tournamentId);
    if (request.groupId != run.groupId || request.subgroup != 0)
        Refuse("The account is not in group " + std::to_string(request.groupId) + ", subgroup " +
               std::to_string(request.subgroup) + " of tournament " + std::to_string(run.id));
    auto response = std::make_unique<LocalTournamentRatingResponse>();
    response->ratingTable = RatingOf(context, run, false);
    return response;
}

Answer GlobalRating(ServiceContext& context, const GlobalTournamentRatingRequest& request) {
    const TournamentRun& run = RunOf(context, request.currentTournamentId);
    if (request.tournamentId != run.tournamentDataId)
        Refuse("Tournament " + std::to_string(run.id) + " does not run row " + std::to_string(request.tournamentId));
    auto response = std::make_unique<GlobalTournamentRatingResponse>();
    response->ratingTable = RatingOf(context, run, true);
    return response;
}

// A group reward of the account's group whose points the account reached.
Answer PointsReward(ServiceContext& context, const GetPointsTournamentRewardRequest& request) {
    TournamentRun& run = RunOf(context, request.tournamentId);
    const auto* rows = GameData::TournamentGroupRewardsDB::GetRewardsByGroup(run.groupId);
    const GameData::TournamentGroupRewardsData* row = nullptr;
    if (rows)
        for (const auto* candidate : *rows)
            if (candidate->rewardId == request.rewardId) row = candidate;
    if (!row) Refuse("Reward " + std::to_string(request.rewardId) + " is not one of group " + std::to_string(run.groupId));
    if (GameData::TournamentPointsEstimate(run.tournamentDataId, context.account) < row->pointsToReach)
        Refuse("The account has not reached " + std::to_string(row->pointsToReach) + " points");
    auto response = std::make_unique<GetPointsTournamentRewardResponse>();
    response->reward = PayTournamentReward(context, run, request.rewardId);
    return response;
}

// A place reward of an ended run for the account's place in the local or global rating.
Answer PlaceReward(ServiceContext& context, const GetPlaceTournamentRewardRequest& request) {
    TournamentRun& run = RunOf(context, request.currentTournamentId);
    const auto* row = TournamentsDB::TryGet(run.tournamentDataId);
    if (!row || request.tournamentId != run.tournamentDataId || request.groupId != run.groupId || request.subgroupId != 0)
        Refuse("The place reward names another tournament or group than run " + std::to_string(run.id));
    if (TournamentOf(run, *row, context.now * 10000).Status != TournamentStatus::ENDED)
        Refuse("Tournament " + std::to_string(run.id) + " has not ended");
    const int32_t place = PlaceIn(RatingOf(context, run, request.isGlobal), context.account.id);
    const auto* rows = request.isGlobal ? GameData::TournamentsPlaceRewardsDB::GetGlobalRewardsByTournamentId(row->id)
                                        : GameData::TournamentsPlaceRewardsDB::GetLocalRewardsByTournamentId(row->id);
    const bool matches = rows && std::any_of(rows->begin(), rows->end(), [&](const auto* r) {
                             return r->rewardId == request.rewardId && r->minPlace <= place && place <= r->maxPlace;
                         });
    if (!matches) Refuse("Reward " + std::to_string(request.rewardId) + " is not the reward of the account's place");
    auto response = std::make_unique<GetPlaceTournamentRewardResponse>();
    response->reward = PayTournamentReward(context, run, request.rewardId);
    return response;
}

Answer EarnedRewards(ServiceContext& context, const GetEarnedTournamentRewardsRequest& request) {
    const TournamentRun& run = RunOf(context, request.tournamentId);
    auto response = std::make_unique<GetEarnedTournamentRewardsResponse>();
    response->earnedRewards.assign(run.earnedRewards.begin(), run.earnedRewards.end());
    return response;
}

}  // namespace

void AddTournamentAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetCurrentTournaments, &CurrentTournaments);
    handlers.Add(OperationCodes::LocalTournamentRating, &LocalRating);
    handlers.Add(OperationCodes::GlobalTournamentRating, &GlobalRating);
    handlers.Add(OperationCodes::PointsTournamentReward, &PointsReward);
    handlers.Add(OperationCodes::PlaceTournamentReward, &PlaceReward);
    handlers.Add(OperationCodes::EarnedTournamentRewards, &EarnedRewards);
}

}  // namespace KorvaneServer::Service
