/*
 * Turns an operation code and its table of fields into an answer object of the class that belongs
 * to the code. CreateOperationResponse first has CreateEmpty build the object from the code alone,
 * then lets the serializer fill it in place. A code without a case gives a plain AbstractResponse,
 * so callers get an object for any code and need no null test. Nothing is kept between calls, and
 * the caller owns the result.
 */
#include "protocol/messages/ResponseFactory.h"

#include "data/serialization/Serializer.h"
#include "protocol/messages/responses/AbortMatchMakingResponse.h"
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/BuyPiggybankResponse.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"
#include "protocol/messages/responses/ClaimDailyTaskRewardResponse.h"
#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/messages/responses/DisassembleCardsResponse.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/EnergyFillResponse.h"
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"
#include "protocol/messages/responses/GetAccountRankDataResponse.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/GetFreeOfferResponse.h"
#include "protocol/messages/responses/GetLeaguesSeasonDataResponse.h"
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"
#include "protocol/messages/responses/GetPointsTournamentRewardResponse.h"
#include "protocol/messages/responses/GetRewardByIdResponse.h"
#include "protocol/messages/responses/GetTableRatingResponse.h"
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/messages/responses/MarkAppRatedResponse.h"
#include "protocol/messages/responses/MergeShardsResponse.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/messages/responses/OpenHeroPathSlotResponse.h"
#include "protocol/messages/responses/OpenPendingLootboxResponse.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/messages/responses/PlayerReadyForTurnResponse.h"
#include "protocol/messages/responses/PurchaseRatingCounterResponse.h"
#include "protocol/messages/responses/PvpTokensFillResponse.h"
#include "protocol/messages/responses/ReceiveADVResponse.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"
#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "protocol/messages/responses/RedeemPromoCodeResponse.h"
#include "protocol/messages/responses/RemoveDeckResponse.h"
#include "protocol/messages/responses/ResetAccountProgressResponse.h"
#include "protocol/messages/responses/RevokeTokenResponse.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/messages/responses/SaveCardResponse.h"
#include "protocol/messages/responses/SelectCurrentDeckResponse.h"
#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "protocol/messages/responses/UnlockAddonResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"
#include "protocol/messages/responses/UpdateShopCounterResponse.h"
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"
#include "protocol/messages/responses/UpgradeMateResponse.h"
#include "protocol/messages/responses/UseCardResponse.h"

namespace KorvaneServer::Operations {

namespace {

// Makes an R and hands it back as its base, so that the cases can share one return type. R must
// derive from AbstractResponse and be buildable without arguments. As AbstractResponse has no
// default constructor, the class itself has to supply the operation code; code() reports that one
// and not the case label, so the two must agree.
template <class R>
std::unique_ptr<AbstractResponse> Make() {
    return std::make_unique<R>();
}

}  // namespace

// Chooses the class by the code's number, before any field is read. To add an answer class,
// include its header above and give its code a case. Without the case the code still yields an
// object, but of the base type, and a dynamic cast to the new class would give null.
std::unique_ptr<AbstractResponse> ResponseFactory::CreateEmpty(OperationCodes code) {
    // The labels are plain numbers, so renumbering an enumerator of OperationCodes does not move
    // its case; both have to change together. Two cases with the same number do not compile, but a
    // wrong number that is still free does.
    switch (static_cast<int32_t>(code)) {
        case 3: return Make<PlayerReadyForTurnResponse>();
        case 4: return Make<DropCardsResponse>();
        case 6: return Make<ReconnectGameResponse>();
        // The numbers skipped between cases have no class of their own: 7, 8 and 9, just before
        // this one, leave through the default.
        case 10: return Make<UseCardResponse>();
        case 12: return Make<AbortMatchMakingResponse>();
        case 13: return Make<AuthorizationResponse>();
        case 15: return Make<CraftCardResponse>();
        case 16: return Make<DisassembleCardsResponse>();
        case 18: return Make<GetDailyRewardResponse>();
        case 19: return Make<LoginResponse>();
        case 21: return Make<OpenBoosterResponse>();
        // This class is told its code, where those built through Make supply their own; Make
        // passes no arguments, so the object is built directly. PurchaseCash has to equal 22 for
        // the answer to report the code it came under.
        case 22: return std::make_unique<PaidOperationResponse>(OperationCodes::PurchaseCash);
        case 23: return Make<RedeemPromoCodeResponse>();
        case 25: return Make<StartGameResponse>();
        case 26: return Make<UnlockAddonResponse>();
        case 29: return Make<UpdateLegendaryPlaceResponse>();
        case 31: return Make<UpgradeMateResponse>();
        case 32: return Make<UpdateDiscountsResponse>();
        case 34: return Make<ReceiveSuggestionResponse>();
        case 37: return Make<InfoEventsResponse>();
        case 38: return Make<SyncGameResponse>();
        case 39: return Make<ReceiveADVResponse>();
        case 43: return Make<GetCoolDownResponse>();
        case 44: return Make<RewardedVideoResponse>();
        case 49: return Make<SaveCardResponse>();
        case 50: return Make<UpdateSkullsModeStateResponse>();
        case 51: return Make<GetRewardByIdResponse>();
        case 52: return Make<GetPendingRewardsResponse>();
        case 53: return Make<PurchaseRatingCounterResponse>();
        case 55: return Make<ResetAccountProgressResponse>();
        case 56: return Make<BuyRewardForCashResponse>();
        case 57: return Make<LobbySpecialMessagesResponse>();
        case 58: return Make<UpdateShopCounterResponse>();
        case 59: return Make<OpenPendingLootboxResponse>();
        case 60: return Make<MarkAppRatedResponse>();
        case 61: return Make<AddCashResponse>();
        case 62: return Make<GetTableRatingResponse>();
        case 63: return Make<UpdatePiggybankFillingResponse>();
        case 64: return Make<GetFreeOfferResponse>();
        case 65: return Make<UpdateEventsCounterResponse>();
        case 67: return Make<SetPiggybankEndTimeResponse>();
        case 68: return Make<BuyPiggybankResponse>();
        case 69: return Make<GetCurrentTournamentsResponse>();
        case 70: return Make<LocalTournamentRatingResponse>();
        // The local and global ratings are separate classes with similar names. Both convert to
        // the same return type, so swapping this case with the one above would compile and show
        // only at run time.
        case 71: return Make<GlobalTournamentRatingResponse>();
        case 72: return Make<GetPointsTournamentRewardResponse>();
        case 73: return Make<GetPlaceTournamentRewardResponse>();
        case 74: return Make<GetEarnedTournamentRewardsResponse>();
        case 75: return Make<MergeShardsResponse>();
        case 76: return Make<ActivateAppropriatePiggiesResponse>();
        case 77: return Make<GetAccountSubsOffersResponse>();
        case 78: return Make<RecieveNextSubsOfferRewardResponse>();
        case 79: return Make<BuySubsOfferResponse>();
        case 80: return Make<GetAlterRewardsResponse>();
        case 81: return Make<ChooseAlterRewardResponse>();
        case 82: return Make<CheckAlterRewardResponse>();
        case 85: return Make<RevokeTokenResponse>();
        case 88: return Make<AddDeckResponse>();
        case 89: return Make<RemoveDeckResponse>();
        case 90: return Make<SelectCurrentDeckResponse>();
        case 91: return Make<LevelUpResponse>();
        case 92: return Make<EnergyFillResponse>();
        case 93: return Make<GetAccountRankDataResponse>();
        case 94: return Make<GetNewAccountsRatingTableResponse>();
        case 95: return Make<GetArmorDeckIdsResponse>();
        case 96: return Make<PvpTokensFillResponse>();
        case 97: return Make<GetLeaguesSeasonDataResponse>();
        case 98: return Make<ClaimPvpSeasonRewardsResponse>();
        case 99: return Make<ClaimBattlePassRewardResponse>();
        case 100: return Make<GetCurrentBattlePassDataResponse>();
        case 101: return Make<GetAccountBattlePassProgressResponse>();
        case 102: return Make<DailyTaskResponse>();
        case 103: return Make<ClaimDailyTaskRewardResponse>();
        case 104: return Make<GetPersonalTournamentsResponse>();
        // The highest code with a class; 106 and above get the plain answer rather than an error.
        case 105: return Make<OpenHeroPathSlotResponse>();
        // Passes the code on, since the plain class has none of its own: code 5 gives an answer
        // whose code() is 5 and whose requestUID is still 0. Its field list covers just the common
        // keys 248 to 251, so a value under another key has no member here to go to.
        default: return std::make_unique<AbstractResponse>(code);
    }
}

// For example, code 4 with a table of two entries builds a DropCardsResponse and then reads the
// table into it. If the reading throws, the unique_ptr frees the partly filled object and the
// caller receives none.
std::unique_ptr<AbstractResponse> ResponseFactory::CreateOperationResponse(OperationCodes code,
                                                                          const korv::DataTable* parameters) {
    // Has to come first, because the serializer writes into an existing object and the code alone
    // decides its class.
    std::unique_ptr<AbstractResponse> response = CreateEmpty(code);
    // The null test guards the call to Count(). With a null or empty table the answer keeps its
    // constructor's values, so serverTimestampUTC is then the device's time and not the server's.
    if (parameters && parameters->Count() > 0) Utils::Serializer::FromData(parameters, *response);
    return response;
}

}  // namespace KorvaneServer::Operations
