// The wrappers of ratings, tournaments and skulls mode.

#include "account/OperationsCalculator.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "data/economy/PvpGroupsDB.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/ClaimPvpSeasonRewardsRequest.h"
#include "protocol/messages/operations/GetAccountRankDataRequest.h"
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"
#include "protocol/messages/operations/GetEarnedTournamentRewardsRequest.h"
#include "protocol/messages/operations/GetLeaguesSeasonDataRequest.h"
#include "protocol/messages/operations/GetNewAccountsRatingTableRequest.h"
#include "protocol/messages/operations/GetPersonalTournamentsRequest.h"
#include "protocol/messages/operations/GetPlaceTournamentRewardRequest.h"
#include "protocol/messages/operations/GetPointsTournamentRewardRequest.h"
#include "protocol/messages/operations/GetRatingByCounterRequest.h"
#include "protocol/messages/operations/GetTableRatingRequest.h"
#include "protocol/messages/operations/GlobalTournamentRatingRequest.h"
#include "protocol/messages/operations/IncrementRatingCounterRequest.h"
#include "protocol/messages/operations/LocalTournamentRatingRequest.h"
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"
#include "protocol/messages/operations/UpdateSkullsModeStateRequest.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "protocol/session/WrapperSupport.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

namespace {

// The one callback of every UpdateLegendaryPlace: the account takes its place.
const ServerRequest::ResponseListener& LegendaryPlaceListener() {
    // Built once on first use and kept for the life of the program, so the returned reference
    // stays valid. It captures nothing: the account is looked up when the answer arrives, and the
    // place goes to whichever account is current then. A null response, one of another type, or no
    // account leaves the old place as it is.
    static const ServerRequest::ResponseListener listener = [](std::shared_ptr<AbstractResponse> response) {
        auto* answer = dynamic_cast<UpdateLegendaryPlaceResponse*>(response.get());
        GameData::AccountData* holder = ServerRequest::account();
        if (answer && holder) holder->legendaryLadderPlace = answer->legendaryPlace;
    };
    return listener;
}

// The delta is 64 bits wide in the message, so the callers' 32-bit values widen without loss,
// negative ones included.
Rating::RatingCounterIncrement Increment(int32_t counterId, int64_t delta) {
    Rating::RatingCounterIncrement increment;
    increment.counterId = counterId;
    increment.delta = delta;
    return increment;
}

// Each state's scoring coefficients from its tournament's rule rows, in table order.
void FillTournamentRules(korv::List<GameData::PersonalTournamentState>& states) {
    for (GameData::PersonalTournamentState& state : states) {
        // Cleared first, so a tournament with no rows in the table ends up with no coefficients
        // instead of those it came with. The states are changed in place, so whoever shares the
        // list sees the new rules.
        state.TournamentRules = {};
        const auto* rules = GameData::PersonalTournamentsRulesDB::GetRulesByTournamentId(state.TournamentDataId);
        // No rows for this id is not an error; the loop goes on with the next state.
        if (!rules) continue;
        for (const GameData::PersonalTournamentRuleData* rule : *rules) state.TournamentRules.Set(rule->counterType, rule->coeff);
    }
}

}  // namespace

// Asks for the place once the rating reaches the requirement of PvP group 0. With a requirement of
// 3000, a rating of 2999 sends nothing and 3000 sends the request. There is no listener parameter:
// the result shows up in the account's legendaryLadderPlace, which keeps its earlier value when
// nothing is sent.
void ServerRequest::UpdateLegendaryPlace() {
    const GameData::AccountData* holder = account();
    // Design data without PvP group 0 has no legendary ladder to ask about.
    const GameData::PvpGroupData* legendary = GameData::PvpGroupsDB::TryGet(0);
    if (!holder || !legendary || holder->pvpRating < legendary->requiredRating) return;
    Send<UpdateLegendaryPlaceRequest>(LegendaryPlaceListener());
}

void ServerRequest::RequestPlayerRatingByRatingId(int32_t ratingId, ResponseListener listener) {
    // The request takes a list of columns; this call asks for a single one and names it by its
    // counter id, leaving the column's other fields at their defaults.
    Send<GetRatingByCounterRequest>(std::move(listener), [&](GetRatingByCounterRequest& r) {
        Rating::RatingColumn column;
        column.counterId = ratingId;
        r.columns = {column};
    });
}

void ServerRequest::RequestPlayerRatingTable(ResponseListener listener) {
    // The table's position is not up to the caller: the offset is fixed at 0 with the player
    // included, and the radius comes from the game parameters.
    Send<GetTableRatingRequest>(std::move(listener), [](GetTableRatingRequest& r) {
        r.isPlayerIncluded = true;
        r.offset = 0;
        r.radius = GameParameters::ratingTableRadius;
    });
}

void ServerRequest::IncrementPlayerRating(int32_t ratingId, int32_t delta, ResponseListener listener) {
    // The single change goes out as a list of one, in the same request type that
    // IncrementPlayerRatings fills with several.
    Send<IncrementRatingCounterRequest>(std::move(listener),
                                        [&](IncrementRatingCounterRequest& r) { r.increments = {Increment(ratingId, delta)}; });
}

// The two lists are matched by position and the longer one is cut to the shorter: ids {3, 4, 5}
// with deltas {10, 20} send 3 by 10 and 4 by 20, and id 5 is left out. If either pointer is null,
// nothing is sent and the listener is not called. Two empty lists still send a request, with no
// increments in it.
void ServerRequest::IncrementPlayerRatings(const std::vector<int32_t>* ratingIds, const std::vector<int32_t>* deltas,
                                           ResponseListener listener) {
    if (!ratingIds || !deltas) return;
    Send<IncrementRatingCounterRequest>(std::move(listener), [&](IncrementRatingCounterRequest& r) {
        for (size_t i = 0; i < ratingIds->size() && i < deltas->size(); ++i)
            r.increments.push_back(Increment((*ratingIds)[i], (*deltas)[i]));
    });
}

// The price is charged to the local account and the account saved before the request goes out, so
// the balance has already changed by the time the listener runs. The request names just the
// rating, not the price.
void ServerRequest::PurchaseRatingCounter(Account::PlayerRating rating, ResponseListener listener) {
    GameData::AccountData* holder = account();
    // Checked before the cost is worked out, so a call without an account throws with nothing
    // charged and nothing sent.
    if (!holder) throw korv::InvalidOperationException("PurchaseRatingCounter: there is no session account to charge");
    int32_t ratingDelta = 0;
    const std::vector<int32_t> price = GameData::OperationsCalculator::GetRatingCost(rating, ratingDelta);
    holder->ChargeCash(price, GameData::CashOperationType::IncrementRating, -1, true);
    UtilitesAccount::SaveAccount(false);
    Send<PurchaseRatingCounterRequest>(std::move(listener), [&](PurchaseRatingCounterRequest& r) { r.rating = rating; });
}

void ServerRequest::GetAccountRankData(ResponseListener listener) { Send<GetAccountRankDataRequest>(std::move(listener)); }

void ServerRequest::RequestNewAccountsRatingTable(ResponseListener listener) {
    Send<GetNewAccountsRatingTableRequest>(std::move(listener));
}

void ServerRequest::GetLeaguesSeasonData(ResponseListener listener) {
    Send<GetLeaguesSeasonDataRequest>(std::move(listener));
}

void ServerRequest::ClaimPvpSeasonRewards(ResponseListener listener) {
    Send<ClaimPvpSeasonRewardsRequest>(std::move(listener));
}

void ServerRequest::RequestCurrentTournaments(ResponseListener listener) {
    Send<GetCurrentTournamentsRequest>(std::move(listener));
}

void ServerRequest::RequestLocalTournamentRating(int32_t tournamentId, int32_t groupId, int32_t subgroup,
                                                 ResponseListener listener) {
    Send<LocalTournamentRatingRequest>(std::move(listener), [&](LocalTournamentRatingRequest& r) {
        r.tournamentId = tournamentId;
        r.groupId = groupId;
        r.subgroup = subgroup;
    });
}

// The tournament id comes before the current tournament id here, while
// ClaimTournamentRewardByPlace takes them the other way round. Both are plain integers, so a
// swapped pair still compiles.
void ServerRequest::RequestGlobalTournamentRating(int32_t tournamentId, int32_t currentTournamentId,
                                                  ResponseListener listener) {
    Send<GlobalTournamentRatingRequest>(std::move(listener), [&](GlobalTournamentRatingRequest& r) {
        r.tournamentId = tournamentId;
        r.currentTournamentId = currentTournamentId;
    });
}

void ServerRequest::GetEarnedTournamentRewards(int32_t tournamentId, ResponseListener listener) {
    Send<GetEarnedTournamentRewardsRequest>(std::move(listener),
                                            [&](GetEarnedTournamentRewardsRequest& r) { r.tournamentId = tournamentId; });
}

// The reward id comes first and the tournament id second; the compiler cannot tell them apart.
void ServerRequest::ClaimTournamentRewardByPoints(int32_t rewardId, int32_t tournamentId, ResponseListener listener) {
    Send<GetPointsTournamentRewardRequest>(std::move(listener), [&](GetPointsTournamentRewardRequest& r) {
        r.rewardId = rewardId;
        r.tournamentId = tournamentId;
    });
}

// Claims from both the local and the global table, told apart by isGlobal. The group and subgroup
// are copied into the request in either case.
void ServerRequest::ClaimTournamentRewardByPlace(int32_t rewardId, int32_t currentTournamentId, int32_t tournamentId,
                                                 int32_t groupId, int32_t subgroup, bool isGlobal,
                                                 ResponseListener listener) {
    Send<GetPlaceTournamentRewardRequest>(std::move(listener), [&](GetPlaceTournamentRewardRequest& r) {
        r.rewardId = rewardId;
        r.currentTournamentId = currentTournamentId;
        r.tournamentId = tournamentId;
        r.groupId = groupId;
        r.subgroupId = subgroup;
        r.isGlobal = isGlobal;
    });
}

// The account and the answer end up sharing one list, unlike the daily tasks, which are copied. A
// listener that changes the answer's states therefore changes the account's as well.
void ServerRequest::GetPersonalTournaments(TypedListener<GetPersonalTournamentsResponse> listener) {
    Send<GetPersonalTournamentsRequest>([listener = std::move(listener)](std::shared_ptr<AbstractResponse> response) {
        auto answer = std::dynamic_pointer_cast<GetPersonalTournamentsResponse>(response);
        // A null response or one of another type ends here: the account keeps its earlier
        // tournaments and the listener is not called.
        if (!answer) return;
        if (GameData::AccountData* holder = account()) {
            auto& states = answer->PersonalTournamentStates;
            // The coefficients are filled in before the list is handed over, so the account
            // receives states that already have their rules. This happens just when there is an
            // account; otherwise the listener gets the states as they arrived.
            if (states) FillTournamentRules(*states);
            // An answer without states replaces the old list with a new empty one, so past
            // tournaments do not linger and readers of the account find a list instead of null.
            holder->PersonalTournaments() =
                states ? states : std::make_shared<korv::List<GameData::PersonalTournamentState>>();
        }
        if (listener) listener(answer);
    });
}

// Sends the request with its fields at their defaults. OpenSkullsBox and StartSkullsMission use
// the same request type and each set one field, so a changed default in that type affects all
// three calls.
void ServerRequest::UpdateSkullsModeState(ResponseListener listener) {
    Send<UpdateSkullsModeStateRequest>(std::move(listener));
}

void ServerRequest::OpenSkullsBox(int32_t boxIndex, ResponseListener listener) {
    // Just the box index is set; startMission keeps its default, so this call does not ask for a
    // mission itself.
    Send<UpdateSkullsModeStateRequest>(std::move(listener), [&](UpdateSkullsModeStateRequest& r) { r.rewardBox = boxIndex; });
}

void ServerRequest::StartSkullsMission(ResponseListener listener) {
    Send<UpdateSkullsModeStateRequest>(std::move(listener), [](UpdateSkullsModeStateRequest& r) { r.startMission = true; });
}

}  // namespace KorvaneServer
