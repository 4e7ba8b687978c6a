// The lobby's data at its start and on a new day, as a server without events
// running answers them: no cooldowns, alternative rewards, discounts or offers,
// the account's ladder place, and an ended battle-pass season with
// the account's progress in it.

#include <memory>

#include "account/BattlePassAccountData.h"
#include "protocol/messages/operations/CheckAlterRewardRequest.h"
#include "protocol/messages/operations/GetAlterRewardRequest.h"
#include "protocol/messages/operations/GetCoolDownRequest.h"
#include "protocol/messages/operations/GetCurrentBattlePassDataRequest.h"
#include "protocol/messages/operations/ReceiveSuggestionRequest.h"
#include "protocol/messages/operations/UpdateDiscountsRequest.h"
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/service/BattlePassSeason.h"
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

}  // namespace

void AddLobbyDataAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetCoolDown, &Empty<GetCoolDownResponse, GetCoolDownRequest>);
    handlers.Add(OperationCodes::CheckAlterReward, &Empty<CheckAlterRewardResponse, CheckAlterRewardRequest>);
    handlers.Add(OperationCodes::GetAlterReward, &Empty<GetAlterRewardsResponse, GetAlterRewardRequest>);
    handlers.Add(OperationCodes::UpdateDiscounts, &Empty<UpdateDiscountsResponse, UpdateDiscountsRequest>);
    handlers.Add(OperationCodes::ReceiveSuggestion, &Empty<ReceiveSuggestionResponse, ReceiveSuggestionRequest>);
    handlers.Add(OperationCodes::UpdateLegendaryPlace, &LegendaryPlace);
    handlers.Add(OperationCodes::GetCurrentBattlePassData, &BattlePassData);
}

}  // namespace KorvaneServer::Service
