// Protocol values received into each sendable class, each row class and each
// message: the first byte picks the class (255 escapes to the classes after the
// first 255, picked by the second byte), the rest is the received table.
// What a received object sends must be received the same again (classes whose
// fields share a key are skipped there: one field's value overwrites the
// other's), and an account held from a received value must be one the account
// record can store. The table's wire bytes read straight into an object must
// give what the table gives (error, logs, object), and an object written
// straight to wire bytes the bytes of its table.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountTournamentData.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "rules/board/GameUtils.h"
#include "account/CurrentTournamentData.h"
#include "account/DailyTaskModel.h"
#include "account/TournamentRatingData.h"
#include "account/rating/Rating.h"
#include "account/rating/RatingColumn.h"
#include "account/rating/RatingCounterIncrement.h"
#include "account/rating/TableRating.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/economy/AchievementState.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/SuggestionState.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzValues.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/operations/AbortMatchMakingRequest.h"
#include "protocol/messages/operations/ActivateAppropriatePiggyIdsRequest.h"
#include "protocol/messages/operations/AddCashRequest.h"
#include "protocol/messages/operations/AddDeckRequest.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/operations/BuyPiggybankRequest.h"
#include "protocol/messages/operations/BuyRewardForCashRequest.h"
#include "protocol/messages/operations/BuySubsOfferRequest.h"
#include "protocol/messages/operations/CancelAccountDeletionRequest.h"
#include "protocol/messages/operations/CheckAlterRewardRequest.h"
#include "protocol/messages/operations/ChooseAlterRewardRequest.h"
#include "protocol/messages/operations/ClaimBattlePassRewardRequest.h"
#include "protocol/messages/operations/ClaimDailyTaskRewardRequest.h"
#include "protocol/messages/operations/ClaimPvpSeasonRewardsRequest.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/messages/operations/ConvertCashRequest.h"
#include "protocol/messages/operations/CraftCardRequest.h"
#include "protocol/messages/operations/DailyTasksRequest.h"
#include "protocol/messages/operations/DeleteAccountRequest.h"
#include "protocol/messages/operations/DisassembleCardRequest.h"
#include "protocol/messages/operations/EnergyFillRequest.h"
#include "protocol/messages/operations/FinishCoolDownRequest.h"
#include "protocol/messages/operations/FinishMateRestRequest.h"
#include "protocol/messages/operations/GetAccountBattlePassProgressRequest.h"
#include "protocol/messages/operations/GetAccountRankDataRequest.h"
#include "protocol/messages/operations/GetAccountSubsOffersRequest.h"
#include "protocol/messages/operations/GetAlterRewardRequest.h"
#include "protocol/messages/operations/GetArmorDeckIdsRequest.h"
#include "protocol/messages/operations/GetCoolDownRequest.h"
#include "protocol/messages/operations/GetCurrentBattlePassDataRequest.h"
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"
#include "protocol/messages/operations/GetDailyRewardRequest.h"
#include "protocol/messages/operations/GetEarnedTournamentRewardsRequest.h"
#include "protocol/messages/operations/GetFreeOfferRequest.h"
#include "protocol/messages/operations/GetLeaguesSeasonDataRequest.h"
#include "protocol/messages/operations/GetNewAccountsRatingTableRequest.h"
#include "protocol/messages/operations/GetPendingRewardsRequest.h"
#include "protocol/messages/operations/GetPersonalTournamentsRequest.h"
#include "protocol/messages/operations/GetPlaceTournamentRewardRequest.h"
#include "protocol/messages/operations/GetPointsTournamentRewardRequest.h"
#include "protocol/messages/operations/GetRatingByCounterRequest.h"
#include "protocol/messages/operations/GetRewardByIdRequest.h"
#include "protocol/messages/operations/GetTableRatingRequest.h"
#include "protocol/messages/operations/GlobalTournamentRatingRequest.h"
#include "protocol/messages/operations/IncrementRatingCounterRequest.h"
#include "protocol/messages/operations/InfoEventsRequest.h"
#include "protocol/messages/operations/LobbySpecialMessagesRequest.h"
#include "protocol/messages/operations/LocalTournamentRatingRequest.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/messages/operations/LogSaveCardRequest.h"
#include "protocol/messages/operations/LoginRequest.h"
#include "protocol/messages/operations/MarkAppRatedRequest.h"
#include "protocol/messages/operations/MarkSuggestionAsCompletedRequest.h"
#include "protocol/messages/operations/MergeShardsRequest.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/messages/operations/OpenBoosterRequest.h"
#include "protocol/messages/operations/OpenHeroPathSlotRequest.h"
#include "protocol/messages/operations/OpenPendingLootboxRequest.h"
#include "protocol/messages/operations/PurchaseCashRequest.h"
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"
#include "protocol/messages/operations/PvpTokensFillRequest.h"
#include "protocol/messages/operations/ReceiveADVRequest.h"
#include "protocol/messages/operations/ReceiveAchievementRequest.h"
#include "protocol/messages/operations/ReceiveSuggestionRequest.h"
#include "protocol/messages/operations/RecieveNextSubsOfferRewardRequest.h"
#include "protocol/messages/operations/RedeemPromoCodeRequest.h"
#include "protocol/messages/operations/RemoveDeckRequest.h"
#include "protocol/messages/operations/ResetAccountProgressRequest.h"
#include "protocol/messages/operations/RevokeRefreshTokenRequest.h"
#include "protocol/messages/operations/RewardedVideoRequest.h"
#include "protocol/messages/operations/SaveCardRequest.h"
#include "protocol/messages/operations/SaveRefreshTokenRequest.h"
#include "protocol/messages/operations/SelectCurrentDeckRequest.h"
#include "protocol/messages/operations/SelectUpgradesRequest.h"
#include "protocol/messages/operations/SetPiggybankEndTimeRequest.h"
#include "protocol/messages/operations/ShowSuggestionRequest.h"
#include "protocol/messages/operations/StartCoolDownRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/operations/ToggleAccountPiggybanksActivationRequest.h"
#include "protocol/messages/operations/UnlockAddonRequest.h"
#include "protocol/messages/operations/UnlockArmorRequest.h"
#include "protocol/messages/operations/UnlockUpgradeSlotRequest.h"
#include "protocol/messages/operations/UpdateDiscountsRequest.h"
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"
#include "protocol/messages/operations/UpdatePiggybankFillingRequest.h"
#include "protocol/messages/operations/UpdateShopCounterRequest.h"
#include "protocol/messages/operations/UpdateSkullsModeStateRequest.h"
#include "protocol/messages/operations/UpgradeCardsRequest.h"
#include "protocol/messages/operations/UpgradeMateRequest.h"
#include "protocol/messages/responses/AbortMatchMakingResponse.h"
#include "protocol/messages/responses/AccountActiveSubsOfferData.h"
#include "protocol/messages/responses/AccountPvpData.h"
#include "protocol/messages/responses/AccountShownSubsOfferData.h"
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/messages/responses/BuyPiggybankResponse.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"
#include "protocol/messages/responses/ClaimDailyTaskRewardResponse.h"
#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"
#include "protocol/messages/responses/ClientIsAFKResponse.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/messages/responses/DisassembleCardsResponse.h"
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
#include "protocol/messages/responses/GetRatingByCounterResponse.h"
#include "protocol/messages/responses/GetRewardByIdResponse.h"
#include "protocol/messages/responses/GetTableRatingResponse.h"
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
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
#include "protocol/messages/responses/UnlockAddonResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"
#include "protocol/messages/responses/UpdateShopCounterResponse.h"
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"
#include "protocol/messages/responses/UpgradeMateResponse.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/LevelUpRequest.h"
#include "rules/engine/SyncGameRequest.h"
#include "rules/engine/UseCardRequest.h"

namespace {

using korv::ClassInfo;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Utils::Serializer;

// A class's place in this list is the number that an input's leading bytes choose, so the order is
// part of the input format. Moving, removing or inserting an entry makes saved inputs exercise
// another class from that place on. The row classes in the middle come from the data tables, so a
// table gained or lost there shifts the messages after them as well.
const std::vector<const ClassInfo*>& Classes() {
    namespace G = KorvaneServer::GameData;
    namespace R = KorvaneServer::Rating;
    // The list is built once, on the first call, and later calls return the same vector, which
    // matters because the target asks for it on each input. It is built in a lambda since the
    // loops must append to it, while the finished vector is const. It holds addresses, so the
    // class descriptions it points to must outlive it.
    static const std::vector<const ClassInfo*> classes = [] {
        // These 24 entries hold places 0 to 23 whatever the data tables contain: first byte 0
        // picks AccountData, 1 its MateConfig and 23 AchievementState. The first row class follows
        // at 24.
        std::vector<const ClassInfo*> list = {
            &AccountData::StaticClassInfo(),
            &AccountData::MateConfig::StaticClassInfo(),
            &AccountData::AccountCard::StaticClassInfo(),
            &AccountData::DeckCard::StaticClassInfo(),
            &AccountData::AccountDeck::StaticClassInfo(),
            &AccountData::ChallengeAccountData::StaticClassInfo(),
            &AccountData::TempBoostData::StaticClassInfo(),
            &AccountData::AccountPiggybankData::StaticClassInfo(),
            &AccountData::UnlockedUpgradeSlot::StaticClassInfo(),
            &KorvaneCommon::BattlePassAccountData::StaticClassInfo(),
            &G::DailyTaskModel::StaticClassInfo(),
            &G::CurrentTournamentData::StaticClassInfo(),
            &G::AccountTournamentData::StaticClassInfo(),
            &KorvaneServer::TournamentRatingData::StaticClassInfo(),
            &GameUtils::CashAndCardsReward::StaticClassInfo(),
            &R::RatingItem::StaticClassInfo(),
            &R::Rating::StaticClassInfo(),
            &R::RatingCounterIncrement::StaticClassInfo(),
            &R::RatingColumn::StaticClassInfo(),
            &R::TableRatingItem::StaticClassInfo(),
            &R::TableRating::StaticClassInfo(),
            &G::SuggestionState::StaticClassInfo(),
            &G::PersonalTournamentState::StaticClassInfo(),
            &G::AchievementState::StaticClassInfo(),
        };
        // Then the row classes of the generic tables, in load order.
        for (const DataTableEntry& entry : DataTables())
            if (entry.rowClass) list.push_back(&entry.rowClass());
        // Then the messages: events (a plain event picks its class by the class id),
        // their records, and the answers.
        namespace E = KorvaneServer::Events;
        namespace O = KorvaneServer::Operations;
        // The first message stands at 24 plus the number of tables that have a row class, as
        // tables without one add nothing. With 30 such tables AbstractEvent would be at 54 and
        // CardsDroppedEvent at 55. Records nested in a message, such as the opponent's data, have
        // their own entries, so they are also received alone and not just inside their message.
        for (const ClassInfo* message : {
                 &E::AbstractEvent::StaticClassInfo(),
                 &E::CardsDroppedEvent::StaticClassInfo(),
                 &E::GameEndedEvent::StaticClassInfo(),
                 &E::GameReadyEvent::StaticClassInfo(),
                 &E::GameReadyEvent::OpponentData::StaticClassInfo(),
                 &E::KillUnitsEvent::StaticClassInfo(),
                 &E::PlayerReservedQteTimeEvent::StaticClassInfo(),
                 &E::SpawnedUnitEvent::StaticClassInfo(),
                 &E::SpawnEvent::StaticClassInfo(),
                 &E::TurnTimeEndedEvent::StaticClassInfo(),
                 &E::UnitChangedDirectionEvent::StaticClassInfo(),
                 &E::UnitPassedTurnEvent::StaticClassInfo(),
                 &E::UnitTurnEvent::StaticClassInfo(),
                 &E::UnitsTurnQueueInitializationEvent::StaticClassInfo(),
                 &O::SyncGameResponse::StaticClassInfo(),
                 &O::SyncGameResponse::UnitInfo::StaticClassInfo(),
                 &O::DropCardsResponse::StaticClassInfo(),
                 &O::LevelUpResponse::StaticClassInfo(),
             })
            list.push_back(message);
        // Then the rest of the catalogue: requests, answers with their records, and
        // the operators' message and achievement events.
        for (const ClassInfo* message : {
                 &O::AbortMatchMakingRequest::StaticClassInfo(),
                 &O::StartGameRequest::StaticClassInfo(),
                 &O::ClientIsAFKRequest::StaticClassInfo(),
                 &O::LoginRequest::StaticClassInfo(),
                 &O::AuthorizationRequest::StaticClassInfo(),
                 &O::SaveRefreshTokenRequest::StaticClassInfo(),
                 &O::RevokeRefreshTokenRequest::StaticClassInfo(),
                 &O::DeleteAccountRequest::StaticClassInfo(),
                 &O::CancelAccountDeletionRequest::StaticClassInfo(),
                 &O::ResetAccountProgressRequest::StaticClassInfo(),
                 &O::LogEventRequest::StaticClassInfo(),
                 &O::MarkAppRatedRequest::StaticClassInfo(),
                 &O::ReceiveAchievementRequest::StaticClassInfo(),
                 &O::UpdateLegendaryPlaceRequest::StaticClassInfo(),
                 &O::CraftCardRequest::StaticClassInfo(),
                 &O::DisassembleCardRequest::StaticClassInfo(),
                 &O::UpgradeCardsRequest::StaticClassInfo(),
                 &O::OpenBoosterRequest::StaticClassInfo(),
                 &O::SaveCardRequest::StaticClassInfo(),
                 &O::LogSaveCardRequest::StaticClassInfo(),
                 &O::MergeShardsRequest::StaticClassInfo(),
                 &O::ModifyDeckRequest::StaticClassInfo(),
                 &O::AddDeckRequest::StaticClassInfo(),
                 &O::RemoveDeckRequest::StaticClassInfo(),
                 &O::SelectCurrentDeckRequest::StaticClassInfo(),
                 &O::GetArmorDeckIdsRequest::StaticClassInfo(),
                 &O::SelectUpgradesRequest::StaticClassInfo(),
                 &O::UnlockUpgradeSlotRequest::StaticClassInfo(),
                 &O::UnlockArmorRequest::StaticClassInfo(),
                 &O::UpgradeMateRequest::StaticClassInfo(),
                 &O::FinishMateRestRequest::StaticClassInfo(),
                 &O::AddCashRequest::StaticClassInfo(),
                 &O::BuyRewardForCashRequest::StaticClassInfo(),
                 &O::UnlockAddonRequest::StaticClassInfo(),
                 &O::RedeemPromoCodeRequest::StaticClassInfo(),
                 &O::UpdateDiscountsRequest::StaticClassInfo(),
                 &O::UpdateShopCounterRequest::StaticClassInfo(),
                 &O::GetFreeOfferRequest::StaticClassInfo(),
                 &O::ReceiveSuggestionRequest::StaticClassInfo(),
                 &O::ShowSuggestionRequest::StaticClassInfo(),
                 &O::MarkSuggestionAsCompletedRequest::StaticClassInfo(),
                 &O::GetAccountSubsOffersRequest::StaticClassInfo(),
                 &O::RecieveNextSubsOfferRewardRequest::StaticClassInfo(),
                 &O::BuySubsOfferRequest::StaticClassInfo(),
                 &O::GetDailyRewardRequest::StaticClassInfo(),
                 &O::GetRewardByIdRequest::StaticClassInfo(),
                 &O::GetPendingRewardsRequest::StaticClassInfo(),
                 &O::OpenPendingLootboxRequest::StaticClassInfo(),
                 &O::GetAlterRewardRequest::StaticClassInfo(),
                 &O::ChooseAlterRewardRequest::StaticClassInfo(),
                 &O::CheckAlterRewardRequest::StaticClassInfo(),
                 &O::RewardedVideoRequest::StaticClassInfo(),
                 &O::ReceiveADVRequest::StaticClassInfo(),
                 &O::InfoEventsRequest::StaticClassInfo(),
                 &O::LobbySpecialMessagesRequest::StaticClassInfo(),
                 &O::GetCoolDownRequest::StaticClassInfo(),
                 &O::StartCoolDownRequest::StaticClassInfo(),
                 &O::FinishCoolDownRequest::StaticClassInfo(),
                 &O::EnergyFillRequest::StaticClassInfo(),
                 &O::PvpTokensFillRequest::StaticClassInfo(),
                 &O::IncrementRatingCounterRequest::StaticClassInfo(),
                 &O::GetRatingByCounterRequest::StaticClassInfo(),
                 &O::PurchaseRatingCounterRequest::StaticClassInfo(),
                 &O::GetTableRatingRequest::StaticClassInfo(),
                 &O::GetAccountRankDataRequest::StaticClassInfo(),
                 &O::GetNewAccountsRatingTableRequest::StaticClassInfo(),
                 &O::GetLeaguesSeasonDataRequest::StaticClassInfo(),
                 &O::ClaimPvpSeasonRewardsRequest::StaticClassInfo(),
                 &O::GetCurrentTournamentsRequest::StaticClassInfo(),
                 &O::LocalTournamentRatingRequest::StaticClassInfo(),
                 &O::GlobalTournamentRatingRequest::StaticClassInfo(),
                 &O::GetPointsTournamentRewardRequest::StaticClassInfo(),
                 &O::GetPlaceTournamentRewardRequest::StaticClassInfo(),
                 &O::GetEarnedTournamentRewardsRequest::StaticClassInfo(),
                 &O::GetPersonalTournamentsRequest::StaticClassInfo(),
                 &O::UpdateSkullsModeStateRequest::StaticClassInfo(),
                 &O::UpdatePiggybankFillingRequest::StaticClassInfo(),
                 &O::ToggleAccountPiggybanksActivationRequest::StaticClassInfo(),
                 &O::SetPiggybankEndTimeRequest::StaticClassInfo(),
                 &O::BuyPiggybankRequest::StaticClassInfo(),
                 &O::ActivateAppropriatePiggyIdsRequest::StaticClassInfo(),
                 &O::ClaimBattlePassRewardRequest::StaticClassInfo(),
                 &O::GetCurrentBattlePassDataRequest::StaticClassInfo(),
                 &O::GetAccountBattlePassProgressRequest::StaticClassInfo(),
                 &O::DailyTasksRequest::StaticClassInfo(),
                 &O::ClaimDailyTaskRewardRequest::StaticClassInfo(),
                 &O::UpdateEventsCounterRequest::StaticClassInfo(),
                 &O::OpenHeroPathSlotRequest::StaticClassInfo(),
                 &O::ConvertCashRequest::StaticClassInfo(),
                 &O::PurchaseCashRequest::StaticClassInfo(),
                 &O::PlayerReadyForTurnResponse::StaticClassInfo(),
                 &O::ReconnectGameResponse::StaticClassInfo(),
                 &O::AbortMatchMakingResponse::StaticClassInfo(),
                 &O::StartGameResponse::StaticClassInfo(),
                 &O::ClientIsAFKResponse::StaticClassInfo(),
                 &O::LoginResponse::StaticClassInfo(),
                 &O::AuthorizationResponse::StaticClassInfo(),
                 &O::RevokeTokenResponse::StaticClassInfo(),
                 &O::ResetAccountProgressResponse::StaticClassInfo(),
                 &O::MarkAppRatedResponse::StaticClassInfo(),
                 &O::UpdateLegendaryPlaceResponse::StaticClassInfo(),
                 &O::CraftCardResponse::StaticClassInfo(),
                 &O::DisassembleCardsResponse::StaticClassInfo(),
                 &O::OpenBoosterResponse::StaticClassInfo(),
                 &O::SaveCardResponse::StaticClassInfo(),
                 &O::MergeShardsResponse::StaticClassInfo(),
                 &O::AddDeckResponse::StaticClassInfo(),
                 &O::RemoveDeckResponse::StaticClassInfo(),
                 &O::SelectCurrentDeckResponse::StaticClassInfo(),
                 &O::GetArmorDeckIdsResponse::StaticClassInfo(),
                 &O::UpgradeMateResponse::StaticClassInfo(),
                 &O::PaidOperationResponse::StaticClassInfo(),
                 &O::AddCashResponse::StaticClassInfo(),
                 &O::BuyRewardForCashResponse::StaticClassInfo(),
                 &O::UnlockAddonResponse::StaticClassInfo(),
                 &O::RedeemPromoCodeResponse::StaticClassInfo(),
                 &O::UpdateDiscountsResponse::StaticClassInfo(),
                 &O::UpdateDiscountsResponse::DiscountsData::StaticClassInfo(),
                 &O::UpdateDiscountsResponse::ShopItemDiscountData::StaticClassInfo(),
                 &O::UpdateDiscountsResponse::AntiDiscountsData::StaticClassInfo(),
                 &O::UpdateShopCounterResponse::StaticClassInfo(),
                 &O::GetFreeOfferResponse::StaticClassInfo(),
                 &O::ReceiveSuggestionResponse::StaticClassInfo(),
                 &O::GetAccountSubsOffersResponse::StaticClassInfo(),
                 &O::RecieveNextSubsOfferRewardResponse::StaticClassInfo(),
                 &O::BuySubsOfferResponse::StaticClassInfo(),
                 &O::GetDailyRewardResponse::StaticClassInfo(),
                 &O::GetRewardByIdResponse::StaticClassInfo(),
                 &O::GetPendingRewardsResponse::StaticClassInfo(),
                 &O::OpenPendingLootboxResponse::StaticClassInfo(),
                 &O::GetAlterRewardsResponse::StaticClassInfo(),
                 &O::GetAlterRewardsResponse::AlterRewardInfo::StaticClassInfo(),
                 &O::ChooseAlterRewardResponse::StaticClassInfo(),
                 &O::CheckAlterRewardResponse::StaticClassInfo(),
                 &O::RewardedVideoResponse::StaticClassInfo(),
                 &O::ReceiveADVResponse::StaticClassInfo(),
                 &O::InfoEventsResponse::StaticClassInfo(),
                 &O::InfoEventsResponse::InfoEvent::StaticClassInfo(),
                 &O::LobbySpecialMessagesResponse::StaticClassInfo(),
                 &O::LobbySpecialMessagesResponse::LobbySpecialMessage::StaticClassInfo(),
                 &O::GetCoolDownResponse::StaticClassInfo(),
                 &O::GetCoolDownResponse::CoolDownState::StaticClassInfo(),
                 &O::EnergyFillResponse::StaticClassInfo(),
                 &O::PvpTokensFillResponse::StaticClassInfo(),
                 &O::GetRatingByCounterResponse::StaticClassInfo(),
                 &O::PurchaseRatingCounterResponse::StaticClassInfo(),
                 &O::GetTableRatingResponse::StaticClassInfo(),
                 &O::GetAccountRankDataResponse::StaticClassInfo(),
                 &O::GetNewAccountsRatingTableResponse::StaticClassInfo(),
                 &O::GetLeaguesSeasonDataResponse::StaticClassInfo(),
                 &O::ClaimPvpSeasonRewardsResponse::StaticClassInfo(),
                 &O::GetCurrentTournamentsResponse::StaticClassInfo(),
                 &O::LocalTournamentRatingResponse::StaticClassInfo(),
                 &O::GlobalTournamentRatingResponse::StaticClassInfo(),
                 &O::GetPointsTournamentRewardResponse::StaticClassInfo(),
                 &O::GetPlaceTournamentRewardResponse::StaticClassInfo(),
                 &O::GetEarnedTournamentRewardsResponse::StaticClassInfo(),
                 &O::GetPersonalTournamentsResponse::StaticClassInfo(),
                 &O::UpdateSkullsModeStateResponse::StaticClassInfo(),
                 &O::UpdatePiggybankFillingResponse::StaticClassInfo(),
                 &O::SetPiggybankEndTimeResponse::StaticClassInfo(),
                 &O::BuyPiggybankResponse::StaticClassInfo(),
                 &O::ActivateAppropriatePiggiesResponse::StaticClassInfo(),
                 &O::ClaimBattlePassRewardResponse::StaticClassInfo(),
                 &O::GetCurrentBattlePassDataResponse::StaticClassInfo(),
                 &O::GetAccountBattlePassProgressResponse::StaticClassInfo(),
                 &O::DailyTaskResponse::StaticClassInfo(),
                 &O::ClaimDailyTaskRewardResponse::StaticClassInfo(),
                 &O::UpdateEventsCounterResponse::StaticClassInfo(),
                 &O::OpenHeroPathSlotResponse::StaticClassInfo(),
                 &KorvaneCommon::AccountActiveSubsOfferData::StaticClassInfo(),
                 &KorvaneCommon::AccountShownSubsOfferData::StaticClassInfo(),
                 &KorvaneCommon::AccountPvpData::StaticClassInfo(),
                 &KorvaneCommon::BattlePassData::StaticClassInfo(),
                 &E::MessageFromServerEvent::StaticClassInfo(),
                 &E::AchievementEvent::StaticClassInfo(),
             })
            list.push_back(message);
        // Then the events and the answer that carry a card use.
        for (const ClassInfo* message : {
                 &E::CardUsedEvent::StaticClassInfo(),
                 &E::OverwatchUsedEvent::StaticClassInfo(),
                 &E::MeleeOverwatchUsedEvent::StaticClassInfo(),
                 &E::UnitDiedEvent::StaticClassInfo(),
                 &O::UseCardResponse::StaticClassInfo(),
             })
            list.push_back(message);
        // Then the battle's requests.
        namespace G = KorvaneServer::GameOperations;
        // From the alias just above to the end of the lambda, G means the GameOperations
        // namespace. It hides the G at the top of the function, which means GameData and which the
        // first entries of the list use. A GameData class added below this point must therefore be
        // named in full.
        for (const ClassInfo* message : {
                 &G::ChangeUnitDirectionRequest::StaticClassInfo(),
                 &G::DropCardsRequest::StaticClassInfo(),
                 &G::EndTurnRequest::StaticClassInfo(),
                 &G::ReserveQteTimeRequest::StaticClassInfo(),
                 &G::UseCardRequest::StaticClassInfo(),
                 &G::SyncGameRequest::StaticClassInfo(),
                 &G::LevelUpRequest::StaticClassInfo(),
             })
            list.push_back(message);
        // Then the battle's session commands.
        for (const ClassInfo* message : {
                 &O::AbortGameRequest::StaticClassInfo(),
                 &O::ClientReadyRequest::StaticClassInfo(),
                 &O::PlayerReadyForTurn::StaticClassInfo(),
                 &O::ReconnectGameRequest::StaticClassInfo(),
                 &O::RestartGameRequest::StaticClassInfo(),
                 &O::ReviveMainHeroRequest::StaticClassInfo(),
                 &O::EndArenaGameRequest::StaticClassInfo(),
             })
            list.push_back(message);
        // A new class is best appended just before this return: the places before it then stay as
        // they are, and saved inputs keep their meaning as long as their number did not wrap
        // around the list's old length.
        return list;
    }();
    return classes;
}

// As the largest value of one byte, 255 serves both as the mark for "read a second byte" and as
// the first place that byte can reach. Places 0 to 254 take one byte. Place 255 is bytes 255 and
// 0, place 300 is bytes 255 and 45, and the highest is 255 + 255 = 510, so a list of more than 511
// classes would need another scheme.
constexpr size_t kEscape = 255;

// Tells whether two fields of a class travel under one key. Such a class cannot pass the send and
// receive comparison at the end of the target, because a table holds one value per key and both
// fields would read back that one. With codes 4, 7 and 4 the first and third fields meet and the
// answer is true.
bool HasSharedKeys(const ClassInfo& type) {
    // Starting j one after i compares each pair once and keeps a field from matching itself. A
    // class with no fields or a single one has no pairs and gives false.
    for (size_t i = 0; i < type.fields.size(); ++i)
        for (size_t j = i + 1; j < type.fields.size(); ++j)
            if (type.fields[i].code == type.fields[j].code) return true;
    return false;
}

// Takes an account that was received from a table through the other format it has, its binary
// record: the account is written and the record is handed to the reading constructor. The demand
// is that the reader accepts the record; the values of the two accounts are not compared here.
void ExpectStorableAccount(const AccountData& account) {
    // This is the helper of the fuzz support, which hands the lambda a stream and gives back its
    // bytes, not the function of the same name further down, which collects an error text. The
    // writing stands outside the try block, so an exception from it is not reported as a refusal
    // by the reader.
    const korv::Bytes record = korv::fuzz::Written([&](korv::Stream& s) { account.Write(s); });
    try {
        korv::MemoryStream stream(record);
        // The constructor does the reading, so building the object is the whole test and nothing
        // uses it afterwards.
        AccountData again(stream);
    } catch (const std::exception& e) {
        // The condition is a plain false because arriving here is already the failure; the
        // reader's own words go into the message to tell which value the record could not hold.
        korv::fuzz::Expect(false, std::string("a received account writes a record its reader refuses: ") + e.what());
    }
}

}  // namespace

namespace {

// What receiving into a fresh object of a class gave: the error, the logged
// errors and what the object then sends.
struct Received {
    // Text of the exception that stopped the filling, or empty when none was thrown. Since it is
    // compared too, two ways of reading must refuse a table with the same words and not merely
    // both refuse it.
    std::string error;
    // Messages of error level, in the order they were logged. A value that is skipped with a
    // logged error and no exception is noticed through these, even when the resulting objects are
    // equal.
    std::vector<std::string> logs;
    // The fingerprint of the table the object sends, "none" when it sends no table, or
    // "unsendable: " and the reason when sending throws. It stands in for the object's state, so a
    // difference in something the object does not send goes unseen.
    std::string sent;
    // The defaulted comparison goes over all members, so a member added to this struct joins the
    // check without further work. It must then be something that is equal between two runs on the
    // same data.
    bool operator==(const Received&) const = default;
};

// Builds one object of the class, lets the caller's function fill it, and records the outcome as
// plain values that can be compared. The ways of reading differ in the fill function alone;
// creation, logging and sending are the same for each. The class must have a create function,
// which the caller checks before it comes here.
template <class Fill>
Received Receive(const ClassInfo& type, Fill fill) {
    // The sink is in place before the object is created, so errors logged while it is built are
    // recorded as well. Each call has its own sink, which keeps the messages of one way of reading
    // out of the next one's result.
    CapturingLogSink log;
    Received received;
    const std::unique_ptr<korv::Serializable> object = type.create();
    // A request takes the process's next UID when built: both objects compared
    // start from the same one, so that only what was received tells them apart.
    if (auto* operation = dynamic_cast<KorvaneServer::Operations::AbstractOperation*>(object.get()))
        operation->requestUID = 0;
    // An exception from the filling is noted and the run goes on with the object as it was left. A
    // reader that stops at the third field after setting two must match another that stops there
    // having set the same two; returning at once would hide a difference in how far each got.
    try {
        fill(*object);
    } catch (const std::exception& e) {
        received.error = e.what();
    }
    // The messages are copied out before the object is sent, so errors logged during sending do
    // not count as errors of receiving.
    received.logs = log.Messages(LogLevel::Error);
    try {
        // An empty result means that the object has no table to send, which is an outcome of its
        // own and not an error; it is recorded as "none" so that it differs from an object that
        // sends a table.
        const std::optional<korv::DataTable> sent = Serializer::ToData(*object);
        received.sent = sent ? korv::fuzz::Fingerprint(korv::Value(*sent)) : "none";
    } catch (const std::exception& e) {
        // Some objects cannot be sent, such as rows with a date-time column. The reason is kept as
        // the result, so two objects still count as equal when both fail to send for the same
        // reason.
        received.sent = std::string("unsendable: ") + e.what();
    }
    return received;
}

// Fills three fresh objects from the same wire bytes and demands the same outcome from each: by
// way of a decoded table, straight from the bytes, and from the bytes with the index that their
// check built. The decoded table is the yardstick for the two shorter ways. A table that has no
// valid wire form ends the check early and counts as no failure.
void ExpectWireReadAsTable(const ClassInfo& type, const korv::DataTable& table) {
    // A class description without a create function offers no way to build an object, so there is
    // nothing to fill and compare.
    if (!type.create) return;
    korv::Bytes bytes;
    try {
        // Writing and checking share one try block because either can find that the table cannot
        // travel: the writer may refuse a value, and the check may refuse the bytes that were
        // written.
        korv::wire::WriteTable(bytes, table);
        korv::BinaryReader check{std::span<const uint8_t>(bytes)};
        korv::wire::ElementBudget budget;
        // The walk over the bytes is what earns them the name "checked" in the calls below. It has
        // to come first: the direct readers are given bytes that have passed it, so a failure
        // found later concerns their result and not malformed input.
        korv::wire::SkipTableAt(check, 1, budget);
    } catch (const korv::wire::WireFormatException&) {
        return;  // the table cannot travel
    }
    // Answers stamp the device's time when built: both objects compared are
    // built at the same moment of a stopped clock.
    korv::ManualClock clock(638000000000000000);
    // The call hands back the clock that was set before, which is kept so that it can be put back.
    // The stopped clock is a local of this function, so the device must not still point to it once
    // the function returns.
    const korv::IClock* previousClock = korv::Clock::SetDevice(&clock);
    korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
    // The table is decoded from the bytes again instead of using the one passed in. If the wire
    // form changes anything about a value, that change is then present for all three readers, and
    // the comparison is about reading into the object alone.
    const korv::DataTable travelled = korv::wire::ReadTable(reader);
    // The longer way, in which the whole table exists in memory before any field is set. Each of
    // the three calls gets its own object from Receive, so nothing set by one reading is left over
    // in the next.
    const Received viaTable = Receive(type, [&](korv::Serializable& o) { Serializer::FromData(travelled, o); });
    // The shorter way goes from the bytes to the fields with no table handed in. It has to repeat
    // what the longer way does on odd input as well, such as a value of the wrong kind or a
    // missing field, down to the text of its errors.
    const Received direct = Receive(type, [&](korv::Serializable& o) { Serializer::FromCheckedWireTable(bytes, o); });
    // The same read through the index of the table's check.
    korv::wire::TableIndex index;
    // A second reader and a second budget are needed because the first pair was already used up on
    // the same bytes. The walk begins at the start again with a full allowance, so it is not cut
    // short by what the first one spent.
    korv::BinaryReader indexedCheck{std::span<const uint8_t>(bytes)};
    korv::wire::ElementBudget indexedBudget;
    // This form of the walk also notes what it passes in the index, so that the reading below can
    // use those notes.
    korv::wire::SkipTableAt(indexedCheck, indexedBudget, index);
    // The index has to cover these very bytes before it is used. Were it incomplete, the indexed
    // reading below would no longer test what its message says, so this is reported as a failure
    // of its own with the class's name.
    korv::fuzz::Expect(index.Describes(bytes), "the check of " + type.name + "'s table left its index incomplete");
    const Received indexed =
        Receive(type, [&](korv::Serializable& o) { korv::serialization::FromCheckedWireTable(bytes, o, index); });
    // The earlier clock goes back as soon as the last object has been built and sent, and before
    // the comparisons, so a failure reported there does not leave the device on a clock that is
    // about to vanish.
    korv::Clock::SetDevice(previousClock);
    // The two comparisons form a chain: direct against table, then indexed against direct. When
    // both hold, all three outcomes are equal. When one fails, its message tells which of the two
    // shorter ways went astray.
    korv::fuzz::Expect(direct == viaTable, "wire bytes read straight into " + type.name + " give another object");
    korv::fuzz::Expect(indexed == direct, "wire bytes read through their index into " + type.name + " give another object");
}

// Runs a writing function and turns its outcome into two values that can be compared: the error
// text as the result and the bytes in the buffer. The function must write into the same buffer
// that is passed as the first argument, since nothing here connects the two. An empty text stands
// for success.
std::string Written(korv::Bytes& out, const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        // Bytes written before an exception are dropped, because how many there are depends on the
        // way of writing. If the direct writer fails after 5 bytes and the other fails while its
        // table is still being built, both end with an empty buffer, and the error texts alone
        // decide.
        out.clear();
        return e.what();
    }
    return "";
}

// The counterpart of the reading check: one object is written by the direct writer and by way of
// its table, and both the errors and the bytes must agree. It needs nothing but a finished object,
// so it also serves classes whose fields share a key, where the later comparison stops.
void ExpectWireWriteAsTable(const korv::Serializable& object) {
    korv::Bytes direct, viaTable;
    const std::string directError = Written(direct, [&] { Serializer::WriteWireTable(direct, object); });
    // Making the table and writing it are run as one step, so an error from either is caught in
    // the same place. The direct writer does both jobs at once and has just one error to compare
    // with.
    const std::string tableError = Written(viaTable, [&] {
        // An object without a table still has a wire form, the number 0 as a varint. The direct
        // writer has to produce the same for it instead of leaving its buffer empty.
        const std::optional<korv::DataTable> table = Serializer::ToData(object);
        if (table) korv::wire::WriteTable(viaTable, *table);
        else korv::wire::WriteVarint(viaTable, 0);
    });
    // Both parts are needed. The bytes alone would be equal and empty after two different errors,
    // and the error texts alone would be equal and empty after two successful writings with
    // different bytes.
    korv::fuzz::Expect(directError == tableError && direct == viaTable,
                       object.GetClassInfo().name + " written straight gives other bytes than its table");
}

}  // namespace

// The order of the checks follows how much each needs. The three readings are compared first, even
// for a table that the class refuses; then come the two writings and the account's record, which
// need an accepted object; last is the full turn of sending and receiving, which also needs keys
// that are not shared and an object that can be sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no class to pick, and the reads below would go past the end of
    // the data.
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    // The first byte picks one of the first 255 classes; 255 escapes to the
    // classes after them, picked by the second byte.
    size_t index = data[0];
    // Counts the leading bytes spent on picking the class; the table starts right after them. It
    // never exceeds the size, so the length worked out below cannot wrap below zero, though it can
    // be 0.
    size_t skip = 1;
    // The size test protects the read of the second byte. An input that is the single byte 255
    // passes this block by and keeps 255 as its number, the same place that bytes 255 and 0 pick,
    // with nothing left for the table.
    if (data[0] == kEscape && size > 1) {
        // The second byte counts on from 255: bytes 255 and 60 give 315.
        index = kEscape + data[1];
        skip = 2;
    }
    // The remainder keeps each number inside the list, so no input is wasted on a place that does
    // not exist. In a list of 300 classes, 315 wraps to 15, which is RatingItem.
    const ClassInfo& type = *Classes()[index % Classes().size()];
    // The remaining bytes are turned into a table first and not taken as wire bytes, so that most
    // of the fuzzer's work goes into field values and not into getting the format right.
    const korv::Value received(korv::fuzz::ValueInput(data + skip, size - skip).ReadTable());
    // The value was made from a table on the line before, so asking for the table inside it finds
    // one. This comes before the object is received below because refusals are compared too: the
    // three readers must turn down the same table alike.
    ExpectWireReadAsTable(type, *received.As<korv::DataTable>());

    std::unique_ptr<korv::Serializable> object;
    try {
        // The class picked is where the reading starts, but the object can be of another one: a
        // plain event becomes the class that its class id names. What follows therefore asks the
        // object for its class where that matters.
        object = Serializer::DeserializeValue(type, received);
    } catch (const std::exception&) {
        return 0;  // refused
    }
    // A table either gives an object or is refused with an exception. A null result would be a
    // third outcome, and the lines below use the object without testing it again.
    korv::fuzz::Expect(object != nullptr, "a table received as no object");
    // This stands before the shared keys are looked at, since it compares two writings of one
    // object and reads nothing back.
    ExpectWireWriteAsTable(*object);
    // Comparing addresses works because the list holds the address of this same description. The
    // match is also what permits the cast to AccountData on the same line.
    if (&type == &AccountData::StaticClassInfo()) ExpectStorableAccount(static_cast<const AccountData&>(*object));
    // The question is put to the object's own class and not to the one picked, as an event
    // received through AbstractEvent may have fields that the picked description does not list.
    if (HasSharedKeys(object->GetClassInfo())) return 0;

    korv::Value sent;
    try {
        // This first sending is the reference for what follows, and not the table that came in.
        // The input may hold keys that the class does not know or values it turns down, so it can
        // rightly differ from what the object sends; from here on nothing should change any more.
        sent = Serializer::SerializeValue(*object);
    } catch (const korv::NotSupportedException&) {
        return 0;  // a row class with a date-time column: such rows are never sent
    }
    std::unique_ptr<korv::Serializable> again;
    try {
        // The reading starts from the picked class again and not from the object's own. For an
        // event this means that the class id it sent has to lead back to the right class.
        again = Serializer::DeserializeValue(type, sent);
    } catch (const std::exception&) {
        return 0;  // a required field left null by a refused value is not sent
    }
    // When nothing came back, an empty value takes the place of the second sending, so the
    // comparison below still runs and passes only if the first sending has the same fingerprint as
    // an empty value.
    const korv::Value resent = again ? Serializer::SerializeValue(*again) : korv::Value();
    // Sending, receiving and sending again must end where it began. If an object sends 5 for a
    // field and the object read from that sends 0, the fingerprints differ and the class is named
    // in the message.
    korv::fuzz::Expect(korv::fuzz::Fingerprint(resent) == korv::fuzz::Fingerprint(sent),
                       "what " + type.name + " sends is received as something else");
    return 0;
}
