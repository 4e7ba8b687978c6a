// The lobby's data at its start and on a new day, as a server without events
// running answers them: no cooldowns, discounts, offers or tournaments, the
// account's ladder place, an ended battle-pass season with the account's
// progress in it, and the alternative rewards of the last battle (each of its
// reward groups offers its rows, one of which the player takes).

#include <algorithm>
#include <memory>

#include "account/GameUtilsAccount.h"

#include "account/BattlePassAccountData.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/operations/CheckAlterRewardRequest.h"
#include "protocol/messages/operations/ChooseAlterRewardRequest.h"
#include "protocol/messages/operations/GetAlterRewardRequest.h"
#include "protocol/messages/operations/GetCoolDownRequest.h"
#include "protocol/messages/operations/GetCurrentBattlePassDataRequest.h"
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"
#include "protocol/messages/operations/ReceiveSuggestionRequest.h"
#include "protocol/messages/operations/UpdateDiscountsRequest.h"
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/service/BattlePassSeason.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using namespace Operations;

namespace {

template <class Response, class Request>
Answer Empty(ServiceContext&, const Request&) {
    return std::make_unique<Response>();
}

Answer LegendaryPlace(ServiceContext& context, const UpdateLegendaryPlaceRequest&) {
    auto response = std::make_unique<UpdateLegendaryPlaceResponse>();
    response->legendaryPlace = context.account.legendaryLadderPlace;
    return response;
}

// The running season and the account's progress in it.
Answer BattlePassData(ServiceContext& context, const GetCurrentBattlePassDataRequest&) {
    const ServiceState::BattlePass& pass = BattlePassSeason::Progress(context);
    auto response = std::make_unique<GetCurrentBattlePassDataResponse>();
    response->battlePassData = BattlePassSeason::Season(context);
    response->battlePassAccountData = std::make_unique<KorvaneCommon::BattlePassAccountData>();
    response->battlePassAccountData->currentBattlePassPoints = pass.points;
    response->battlePassAccountData->premiumBattlePassLastDay = pass.premiumLastDay;
    response->battlePassAccountData->commonRewardClaimedLevels = pass.commonClaimed;
    response->battlePassAccountData->premiumRewardClaimedLevels = pass.premiumClaimed;
    return response;
}

// Each group of the last battle's alternative rewards by its id, its rows as
// the offers (the row's id as both the offer's and the reward row's id; no
// challenge stands behind them).
Answer AltRewards(ServiceContext& context, const GetAlterRewardRequest&) {
    auto response = std::make_unique<GetAlterRewardsResponse>();
    for (int32_t group : context.state.altRewardGroups)
        for (const GameData::RewardItemData* row : GameData::RewardsDB::TryGetRewards(group)) {
            GetAlterRewardsResponse::AlterRewardInfo offer;
            offer.id = row->id;
            offer.rewardItemId = row->id;
            response->AltRewards[group].push_back(offer);
        }
    return response;
}

// The chosen row of a group on offer is granted as a bundle and its group is
// no longer offered; a row of no group on offer is refused.
Answer ChooseAltReward(ServiceContext& context, const ChooseAlterRewardRequest& request) {
    std::vector<int32_t>& groups = context.state.altRewardGroups;
    const auto offered = std::find_if(groups.begin(), groups.end(), [&](int32_t group) {
        for (const GameData::RewardItemData* row : GameData::RewardsDB::TryGetRewards(group))
            if (row->id == request.choosenId) return true;
        return false;
    });
    if (offered == groups.end()) Refuse("No alternative reward " + std::to_string(request.choosenId) + " is on offer");
    groups.erase(offered);
    Reward reward = GameUtilsAccount::GetRewardFromItem(request.choosenId, context.account);
    Grant(context, reward);
    auto response = std::make_unique<ChooseAlterRewardResponse>();
    response->reward = std::move(reward);
    return response;
}

}  // namespace

void AddLobbyDataAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetCoolDown, &Empty<GetCoolDownResponse, GetCoolDownRequest>);
    // No alternative reward stands for a completed challenge here: none waits to be checked.
    handlers.Add(OperationCodes::CheckAlterReward, &Empty<CheckAlterRewardResponse, CheckAlterRewardRequest>);
    handlers.Add(OperationCodes::GetAlterReward, &AltRewards);
    handlers.Add(OperationCodes::ChooseAlterReward, &ChooseAltReward);
    handlers.Add(OperationCodes::UpdateDiscounts, &Empty<UpdateDiscountsResponse, UpdateDiscountsRequest>);
    handlers.Add(OperationCodes::ReceiveSuggestion, &Empty<ReceiveSuggestionResponse, ReceiveSuggestionRequest>);
    handlers.Add(OperationCodes::GetCurrentTournaments,
                 &Empty<GetCurrentTournamentsResponse, GetCurrentTournamentsRequest>);
    handlers.Add(OperationCodes::UpdateLegendaryPlace, &LegendaryPlace);
    handlers.Add(OperationCodes::GetCurrentBattlePassData, &BattlePassData);
}

}  // namespace KorvaneServer::Service
