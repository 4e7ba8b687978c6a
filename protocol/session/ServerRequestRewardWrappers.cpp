// The wrappers of rewards, cooldowns, counters, logs and lobby data.

#include "core/Exceptions.h"
#include "protocol/messages/operations/CheckAlterRewardRequest.h"
#include "protocol/messages/operations/ChooseAlterRewardRequest.h"
#include "protocol/messages/operations/EnergyFillRequest.h"
#include "protocol/messages/operations/FinishCoolDownRequest.h"
#include "protocol/messages/operations/GetAlterRewardRequest.h"
#include "protocol/messages/operations/GetCoolDownRequest.h"
#include "protocol/messages/operations/GetDailyRewardRequest.h"
#include "protocol/messages/operations/GetPendingRewardsRequest.h"
#include "protocol/messages/operations/GetRewardByIdRequest.h"
#include "protocol/messages/operations/InfoEventsRequest.h"
#include "protocol/messages/operations/LobbySpecialMessagesRequest.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/messages/operations/MarkAppRatedRequest.h"
#include "protocol/messages/operations/PvpTokensFillRequest.h"
#include "protocol/messages/operations/ReceiveADVRequest.h"
#include "protocol/messages/operations/RedeemPromoCodeRequest.h"
#include "protocol/messages/operations/RewardedVideoRequest.h"
#include "protocol/messages/operations/StartCoolDownRequest.h"
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"
#include "protocol/session/WrapperSupport.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

void ServerRequest::GetDailyReward(ResponseListener listener) { Send<GetDailyRewardRequest>(std::move(listener)); }

// Fills in the code and leaves promoType at its default; RedeemPromoSite uses the same request the
// other way round, with a type and no code.
void ServerRequest::RedeemPromoCode(const std::string& promoCode, ResponseListener listener) {
    Send<RedeemPromoCodeRequest>(std::move(listener), [&](RedeemPromoCodeRequest& r) { r.promoCode = promoCode; });
}

// One call carries one network. With both flags set Facebook is sent, so a caller that wants both
// has to call twice, with one flag each time. With neither set nothing is sent and the listener is
// not called.
void ServerRequest::RedeemPromoSite(bool facebook, bool twitter, ResponseListener listener) {
    if (!facebook && !twitter) return;
    Send<RedeemPromoCodeRequest>(std::move(listener), [&](RedeemPromoCodeRequest& r) {
        r.promoType = facebook ? RedeemPromoCodeRequest::PromoType::Facebook : RedeemPromoCodeRequest::PromoType::Twitter;
    });
}

void ServerRequest::GetRewardById(int32_t rewardId, ResponseListener listener) {
    Send<GetRewardByIdRequest>(std::move(listener), [&](GetRewardByIdRequest& r) { r.rewardId = rewardId; });
}

// Shares its request type with ClaimPendingRewards; the claimRewards flag is the whole difference.
// It is written out as false here, so the call does not depend on the field's default.
void ServerRequest::CheckPendingRewards(ResponseListener listener) {
    Send<GetPendingRewardsRequest>(std::move(listener), [](GetPendingRewardsRequest& r) { r.claimRewards = false; });
}

// The same request as CheckPendingRewards with the flag turned on, so this is the call that asks
// for the rewards to be handed out.
void ServerRequest::ClaimPendingRewards(ResponseListener listener) {
    Send<GetPendingRewardsRequest>(std::move(listener), [](GetPendingRewardsRequest& r) { r.claimRewards = true; });
}

void ServerRequest::GetAlterRewards(bool isGetOnlyLast, ResponseListener listener) {
    Send<GetAlterRewardRequest>(std::move(listener), [&](GetAlterRewardRequest& r) { r.isGetOnlyLast = isGetOnlyLast; });
}

void ServerRequest::CheckCompletedAlterRewards(ResponseListener listener) {
    Send<CheckAlterRewardRequest>(std::move(listener));
}

void ServerRequest::ChooseAltRewardItem(int32_t choosenId, ResponseListener listener) {
    Send<ChooseAlterRewardRequest>(std::move(listener), [&](ChooseAlterRewardRequest& r) { r.choosenId = choosenId; });
}

void ServerRequest::MarkAppRated(int32_t stars, ResponseListener listener) {
    Send<MarkAppRatedRequest>(std::move(listener), [&](MarkAppRatedRequest& r) { r.rating = stars; });
}

// Asks for the state without reporting a view; RequestRewardedVideoWatched does the reporting
// through the same request type.
void ServerRequest::RequestRewardedVideo(ResponseListener listener) {
    Send<RewardedVideoRequest>(std::move(listener),
                               [](RewardedVideoRequest& r) { r.action = RewardedVideoRequest::Action::GetState; });
}

// The action stands for one video, and no count is sent, so two watched videos take two calls.
void ServerRequest::RequestRewardedVideoWatched(ResponseListener listener) {
    Send<RewardedVideoRequest>(std::move(listener), [](RewardedVideoRequest& r) {
        r.action = RewardedVideoRequest::Action::NotifyOneVideoWatched;
    });
}

void ServerRequest::RequestADV(bool isPvp, bool isUserWin, ResponseListener listener) {
    Send<ReceiveADVRequest>(std::move(listener), [&](ReceiveADVRequest& r) {
        r.isPvp = isPvp;
        r.isUserWin = isUserWin;
    });
}

// An empty listener is passed, so the caller hears neither of success nor of failure. The
// parameters field stays at its default.
void ServerRequest::LogEvent(const std::string& eventName) {
    Send<LogEventRequest>({}, [&](LogEventRequest& r) { r.eventName = eventName; });
}

// The dictionary is taken by value and then moved into the request, which spares a second copy.
// Because of the move the fill step can run just once: a second run would find the dictionary
// emptied.
void ServerRequest::LogEvent(const std::string& eventName, korv::Dictionary<std::string, std::string> parameters) {
    Send<LogEventRequest>({}, [&](LogEventRequest& r) {
        r.eventName = eventName;
        r.parameters = std::move(parameters);
    });
}

void ServerRequest::RequestInfoEvents(ResponseListener listener) { Send<InfoEventsRequest>(std::move(listener)); }

void ServerRequest::RequestSpecialMessages(ResponseListener listener) {
    Send<LobbySpecialMessagesRequest>(std::move(listener));
}

void ServerRequest::RequestUserCooldowns(ResponseListener listener) { Send<GetCoolDownRequest>(std::move(listener)); }

// The key given here is the one to pass to FinishCooldown later, as the cooldown is named by this
// string alone.
void ServerRequest::StartCooldown(const std::string& key, ResponseListener listener) {
    Send<StartCoolDownRequest>(std::move(listener), [&](StartCoolDownRequest& r) { r.key = key; });
}

// Charges the price to the local account first and sends the request second, so if the charge
// throws, no request goes out. The same price array is used for both, which keeps the amount taken
// and the amount reported equal.
void ServerRequest::FinishCooldown(const std::string& key, const std::vector<int32_t>& price,
                                   ResponseListener listener) {
    GameData::AccountData* holder = account();
    // Without an account there is nothing to charge, so the call throws instead of asking for the
    // cooldown to end unpaid.
    if (!holder) throw korv::InvalidOperationException("FinishCooldown: there is no session account to charge");
    holder->ChargeCash(price, GameData::CashOperationType::FinishCoolDown, -1, true);
    Send<FinishCoolDownRequest>(std::move(listener), [&](FinishCoolDownRequest& r) {
        r.key = key;
        r.price = price;
    });
}

// The value is a change, not a new total: a counter at 4 that should become 6 needs a deltaValue
// of 2.
void ServerRequest::UpdateEventsCounter(int32_t counterId, int32_t deltaValue, ResponseListener listener) {
    Send<UpdateEventsCounterRequest>(std::move(listener), [&](UpdateEventsCounterRequest& r) {
        r.CounterId = counterId;
        r.DeltaValue = deltaValue;
    });
}

// Goes by the name of a check but sends the token fill request, as CheckEnergy below does for
// energy. Neither passes an amount.
void ServerRequest::CheckTokens(ResponseListener listener) { Send<PvpTokensFillRequest>(std::move(listener)); }

void ServerRequest::CheckEnergy(ResponseListener listener) { Send<EnergyFillRequest>(std::move(listener)); }

}  // namespace KorvaneServer
