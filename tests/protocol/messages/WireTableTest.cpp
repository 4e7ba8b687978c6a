// The wire form of every message class and record of the protocol catalogue: one
// row per class with its own keyed fields in order (key, name, wire kind,
// optional flag) and the values its constructor sets, checked against the class's
// field table and through a round trip of a table that holds a value in every
// field of a simple kind and, where a row names them, nested records.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/serialization/Serializer.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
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
#include "protocol/messages/responses/GetRatingByCounterResponse.h"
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
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/LevelUpRequest.h"
#include "rules/engine/SyncGameRequest.h"
#include "rules/engine/UseCardRequest.h"

using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Utils::Serializer;
namespace O = KorvaneServer::Operations;
namespace E = KorvaneServer::Events;
namespace G = KorvaneServer::GameOperations;

namespace {

// What the catalogue expects of one field. Rows fill it by position, as in {0, "missionId",
// "Int32", false}, so the order of the members is part of how every row is read. The same entry
// serves two tests: one compares it with the class's field table, the other uses the key and the
// kind to produce a value for the round trip.
struct FieldRow {
    // The key under which the field stands in the data table. Own keys have to stay below 248,
    // because FieldTableMatchesTheCatalogue leaves everything from 248 up out of the comparison.
    // The largest one in the catalogue is 15, in SyncGameResponse::UnitInfo.
    uint8_t key;
    // The name has to match the registered one exactly, including case: SubsOfferId and offerId
    // both occur. In the row of ActivateAppropriatePiggiesResponse the first letter is the
    // Cyrillic U+0430 and not a Latin a, so retyping that name makes the comparison fail although
    // it looks the same.
    const char* name;
    // The serializer's kind; a primitive array adds its element kind after ':'.
    std::string kind;
    // Compared with the field table only. The round trip does not look at it and fills optional
    // and required fields alike.
    bool optional;
};

// Everything the three tests need to know about one message class or record. Rows are aggregates
// written in member order; only the last member has a default, so a row may stop after
// constructorValues but must write an empty {} for fields or constructor values it does not have.
struct WireRow {
    // A label for people and for the test name that RowName makes from it. It is not compared with
    // the name in the class info, and it must still be unique once the colons are removed, since
    // GoogleTest does not accept two parameters with the same name.
    const char* className;
    // Each call has to return a new object. RoundTripKeepsEveryValue calls it twice, once for the
    // starting table and once for the receiver, and a shared object would make the two sides
    // depend on each other. As a std::function it takes Make<T>, MakePaid and a lambda alike.
    std::function<std::unique_ptr<korv::Serializable>()> make;
    // A negative number stands for none because 0 is itself an operation code. With -1 the check
    // of the code and of the turn counter is skipped.
    int code;  // -1 for records and events
    // Listed in the order in which the class registers its fields, since the comparison goes index
    // by index. An empty list is an expectation too: it says that the class adds no keys of its
    // own to those of its base.
    std::vector<FieldRow> fields;
    // Keys and the values the constructor sets there.
    std::vector<std::pair<uint8_t, int32_t>> constructorValues;
    // Record fields filled for the round trip: the key and a record of the field's class.
    std::vector<std::pair<uint8_t, std::function<std::unique_ptr<korv::Serializable>()>>> records = {};
};

// Serves every class that can be built without arguments. Naming Make<T> in a row creates nothing
// yet; the object comes into being when a test calls make, so tests do not share objects.
template <class T>
std::unique_ptr<korv::Serializable> Make() {
    // The pointer to T turns into a pointer to the common base on return. From there on the tests
    // know the object only through its class info and through dynamic casts.
    return std::make_unique<T>();
}

// The purchase answer is built with its code.
std::unique_ptr<korv::Serializable> MakePaid() {
    // Make passes no arguments, so a class that is given its code from outside needs a function of
    // its own. The code here and the one in the row of PaidOperationResponse must be the same, or
    // the check of the code fails.
    return std::make_unique<O::PaidOperationResponse>(OperationCodes::PurchaseCash);
}

// Lets the rows use the enumerator names while the member stays a plain int, which can also hold
// -1. Being constexpr, it costs nothing at run time when its argument is a constant.
constexpr int Code(OperationCodes code) { return static_cast<int>(code); }

// Returns the one table that the generator, the tests and RowName all share. A test receives
// nothing but an index, so they have to see the same rows in the same order; the function-local
// static ensures that. It is filled on the first call and lives until the program ends, so a
// reference to a row may be kept for the length of a test.
const std::vector<WireRow>& Rows() {
    // A class is covered only if it has a row here, and each row runs through all three tests.
    // Rows may stand in any order, because tests are named after the class and not after the
    // index. When a class gains, loses or renames a field, its row has to follow, with the
    // position in the list matching the registration order. A required Object or Dictionary field
    // needs a value that Sample cannot give: it must come from the constructor or, for a record,
    // from the row's last member.
    static const std::vector<WireRow> rows = {
        {"AbortMatchMakingRequest", Make<O::AbortMatchMakingRequest>,
         Code(OperationCodes::AbortMatchMaking),
         {{0, "playWithBot", "Boolean", false}},
         {}},
        {"StartGameRequest", Make<O::StartGameRequest>,
         Code(OperationCodes::StartGame),
         {{0, "missionId", "Int32", false}, {1, "isPvp", "Boolean", false}, {2, "selectedMates", "Array:Enum", false},
          {3, "selectedArmor", "Enum", false}, {4, "selectedDuelUnit", "Int32", true}, {5, "gameType", "Enum", true},
          {6, "isWaitForRealPlayer", "Boolean", true}, {7, "currentWave", "Int32", true}},
         {{4, -1}, {7, -1}}},
        {"ClientIsAFKRequest", Make<O::ClientIsAFKRequest>,
         Code(OperationCodes::ClientIsAFK),
         {},
         {}},
        {"LoginRequest", Make<O::LoginRequest>,
         Code(OperationCodes::Login),
         {{0, "login", "String", false}, {1, "isTutorialStarting", "Boolean", false},
          {2, "clientVersion", "String", true}, {3, "deviceId", "String", true}, {4, "provider", "Enum", true}},
         {}},
        {"AuthorizationRequest", Make<O::AuthorizationRequest>,
         Code(OperationCodes::Authorize),
         {{0, "login", "String", false}, {1, "userName", "String", true}, {2, "dataHashes", "Dictionary", true},
          {3, "isRecconecting", "Boolean", false}, {4, "continueMatchMaking", "Boolean", false},
          {5, "lastAuthorizationTime", "Int64", true}, {6, "deviceId", "String", true},
          {7, "deviceModel", "String", true}, {8, "provider", "Enum", true}, {9, "buildType", "String", true},
          {10, "oldGameCenterId", "String", true}, {11, "gameType", "Enum", true}},
         {}},
        {"SaveRefreshTokenRequest", Make<O::SaveRefreshTokenRequest>,
         Code(OperationCodes::SaveRefreshToken),
         {{0, "authenticationToken", "Array:Byte", false}},
         {}},
        {"RevokeRefreshTokenRequest", Make<O::RevokeRefreshTokenRequest>,
         Code(OperationCodes::RevokeToken),
         {},
         {}},
        {"DeleteAccountRequest", Make<O::DeleteAccountRequest>,
         Code(OperationCodes::DeleteAccount),
         {{0, "email", "String", false}},
         {}},
        {"CancelAccountDeletionRequest", Make<O::CancelAccountDeletionRequest>,
         Code(OperationCodes::CancelDeleteAccount),
         {},
         {}},
        {"ResetAccountProgressRequest", Make<O::ResetAccountProgressRequest>,
         Code(OperationCodes::ResetAccountProgress),
         {},
         {}},
        {"LogEventRequest", Make<O::LogEventRequest>,
         Code(OperationCodes::LogEvent),
         {{0, "eventName", "String", false}, {1, "parameters", "Dictionary", true}},
         {}},
        {"MarkAppRatedRequest", Make<O::MarkAppRatedRequest>,
         Code(OperationCodes::MarkAppRated),
         {{0, "rating", "Int32", false}},
         {}},
        {"ReceiveAchievementRequest", Make<O::ReceiveAchievementRequest>,
         Code(OperationCodes::ReceiveAchievement),
         {{0, "strId", "String", false}, {1, "newValue", "Int32", false}},
         {}},
        {"UpdateLegendaryPlaceRequest", Make<O::UpdateLegendaryPlaceRequest>,
         Code(OperationCodes::UpdateLegendaryPlace),
         {},
         {}},
        {"CraftCardRequest", Make<O::CraftCardRequest>,
         Code(OperationCodes::CraftCards),
         {{0, "craftLevel", "Enum", false}, {1, "useCraftEnhancer", "Boolean", false}, {2, "usedRunes", "List", true}},
         {}},
        {"DisassembleCardRequest", Make<O::DisassembleCardRequest>,
         Code(OperationCodes::DisassembleCard),
         {{0, "cardId", "Int32", false}, {1, "count", "Int32", false}, {2, "cardsUseCheckIsSkipped", "Boolean", false}},
         {}},
        {"UpgradeCardsRequest", Make<O::UpgradeCardsRequest>,
         Code(OperationCodes::UpgradeCards),
         {{0, "cardId", "Int32", false}, {1, "count", "Int32", false}, {2, "cardsUseCheckIsSkipped", "Boolean", false}},
         {}},
        {"OpenBoosterRequest", Make<O::OpenBoosterRequest>,
         Code(OperationCodes::OpenBooster),
         {},
         {}},
        {"SaveCardRequest", Make<O::SaveCardRequest>,
         Code(OperationCodes::SaveCard),
         {},
         {}},
        {"LogSaveCardRequest", Make<O::LogSaveCardRequest>,
         Code(OperationCodes::LogSaveCard),
         {{0, "cardId", "Int32", false}, {1, "cardRarity", "Int32", false}, {2, "isPurchase", "Boolean", false}},
         {}},
        {"MergeShardsRequest", Make<O::MergeShardsRequest>,
         Code(OperationCodes::ShardsMerge),
         {{0, "cardId", "Int32", false}},
         {}},
        {"ModifyDeckRequest", Make<O::ModifyDeckRequest>,
         Code(OperationCodes::ModifyDeck),
         {{0, "deckId", "Int32", false}, {1, "deckCards", "Dictionary", true}, {2, "deckName", "String", true}},
         {}},
        {"AddDeckRequest", Make<O::AddDeckRequest>,
         Code(OperationCodes::AddDeck),
         {{0, "deckName", "String", false}, {1, "armorType", "Enum", false}},
         {}},
        {"RemoveDeckRequest", Make<O::RemoveDeckRequest>,
         Code(OperationCodes::RemoveDeck),
         {{0, "deckId", "Int32", false}},
         {}},
        {"SelectCurrentDeckRequest", Make<O::SelectCurrentDeckRequest>,
         Code(OperationCodes::SelectCurrentDeck),
         {{0, "deckId", "Int32", false}},
         {}},
        {"GetArmorDeckIdsRequest", Make<O::GetArmorDeckIdsRequest>,
         Code(OperationCodes::GetArmorDeckIds),
         {{0, "armorType", "Int32", false}},
         {}},
        {"SelectUpgradesRequest", Make<O::SelectUpgradesRequest>,
         Code(OperationCodes::SelectUpgrades),
         {{0, "upgradesIds", "Array:Int32", false}},
         {}},
        {"UnlockUpgradeSlotRequest", Make<O::UnlockUpgradeSlotRequest>,
         Code(OperationCodes::UnlockUpgradeSlot),
         {{0, "targetType", "Enum", false}, {1, "slotIndex", "Int32", false}, {2, "upgradeId", "Int32", false}},
         {}},
        {"UnlockArmorRequest", Make<O::UnlockArmorRequest>,
         Code(OperationCodes::UnlockArmor),
         {{0, "armorType", "Enum", false}},
         {}},
        {"UpgradeMateRequest", Make<O::UpgradeMateRequest>,
         Code(OperationCodes::UpgradeMate),
         {{0, "mate", "Enum", false}},
         {}},
        {"FinishMateRestRequest", Make<O::FinishMateRestRequest>,
         Code(OperationCodes::FinishMateRest),
         {{0, "mate", "Enum", false}, {1, "userPrice", "Array:Int32", false}},
         {}},
        {"AddCashRequest", Make<O::AddCashRequest>,
         Code(OperationCodes::AddCash),
         {{0, "cash", "Array:Int32", false}},
         {}},
        {"BuyRewardForCashRequest", Make<O::BuyRewardForCashRequest>,
         Code(OperationCodes::BuyRewardForCash),
         {{0, "price", "Array:Int32", false}, {1, "shopResourceId", "Int32", false}, {2, "offerId", "Int32", false},
          {3, "offerVariantId", "Int32", false}, {4, "rewardId", "Int32", false},
          {5, "chapterToUnlock", "Int32", false}},
         {}},
        {"UnlockAddonRequest", Make<O::UnlockAddonRequest>,
         Code(OperationCodes::UnlockAddon),
         {{0, "priceArray", "Array:Int32", false}, {1, "rewardId", "Int32", false}},
         {}},
        {"RedeemPromoCodeRequest", Make<O::RedeemPromoCodeRequest>,
         Code(OperationCodes::RedeemPromoCode),
         {{0, "promoType", "Enum", true}, {1, "promoCode", "String", true}},
         {}},
        {"UpdateDiscountsRequest", Make<O::UpdateDiscountsRequest>,
         Code(OperationCodes::UpdateDiscounts),
         {{0, "clientStore", "Enum", true}},
         {}},
        {"UpdateShopCounterRequest", Make<O::UpdateShopCounterRequest>,
         Code(OperationCodes::UpdateBuyCounter),
         {{0, "counterId", "Int32", false}, {1, "delta", "Int32", false}},
         {{0, -1}}},
        {"GetFreeOfferRequest", Make<O::GetFreeOfferRequest>,
         Code(OperationCodes::GetFreeOffer),
         {{0, "offerId", "Int32", false}},
         {}},
        {"ReceiveSuggestionRequest", Make<O::ReceiveSuggestionRequest>,
         Code(OperationCodes::ReceiveSuggestion),
         {},
         {}},
        {"ShowSuggestionRequest", Make<O::ShowSuggestionRequest>,
         Code(OperationCodes::ShowSuggestion),
         {{0, "strId", "String", false}},
         {}},
        {"MarkSuggestionAsCompletedRequest", Make<O::MarkSuggestionAsCompletedRequest>,
         Code(OperationCodes::MarkSuggestionAsCompleted),
         {{0, "strId", "String", false}},
         {}},
        {"GetAccountSubsOffersRequest", Make<O::GetAccountSubsOffersRequest>,
         Code(OperationCodes::GetAccountSubsOffers),
         {},
         {}},
        {"RecieveNextSubsOfferRewardRequest", Make<O::RecieveNextSubsOfferRewardRequest>,
         Code(OperationCodes::RecieveNextSubsOfferReward),
         {{0, "SubsOfferId", "Int32", false}},
         {}},
        {"BuySubsOfferRequest", Make<O::BuySubsOfferRequest>,
         Code(OperationCodes::BuySubscriptionOffer),
         {{0, "Cash", "Array:Int32", false}, {1, "SubsOfferId", "Int32", false}},
         {}},
        {"GetDailyRewardRequest", Make<O::GetDailyRewardRequest>,
         Code(OperationCodes::GetDailyReward),
         {},
         {}},
        {"GetRewardByIdRequest", Make<O::GetRewardByIdRequest>,
         Code(OperationCodes::GetRewardById),
         {{0, "rewardId", "Int32", false}},
         {}},
        {"GetPendingRewardsRequest", Make<O::GetPendingRewardsRequest>,
         Code(OperationCodes::GetPendingRewards),
         {{0, "claimRewards", "Boolean", false}},
         {}},
        {"OpenPendingLootboxRequest", Make<O::OpenPendingLootboxRequest>,
         Code(OperationCodes::OpenPendingLootbox),
         {{0, "lootboxId", "Int32", false}},
         {}},
        {"GetAlterRewardRequest", Make<O::GetAlterRewardRequest>,
         Code(OperationCodes::GetAlterReward),
         {{0, "isGetOnlyLast", "Boolean", false}},
         {}},
        {"ChooseAlterRewardRequest", Make<O::ChooseAlterRewardRequest>,
         Code(OperationCodes::ChooseAlterReward),
         {{0, "choosenId", "Int32", false}},
         {}},
        {"CheckAlterRewardRequest", Make<O::CheckAlterRewardRequest>,
         Code(OperationCodes::CheckAlterReward),
         {},
         {}},
        {"RewardedVideoRequest", Make<O::RewardedVideoRequest>,
         Code(OperationCodes::RewardedVideo),
         {{0, "action", "Enum", false}},
         {}},
        {"ReceiveADVRequest", Make<O::ReceiveADVRequest>,
         Code(OperationCodes::ReceiveADV),
         {{0, "isPvp", "Boolean", false}, {1, "isUserWin", "Boolean", false}},
         {}},
        {"InfoEventsRequest", Make<O::InfoEventsRequest>,
         Code(OperationCodes::InfoEvents),
         {},
         {}},
        {"LobbySpecialMessagesRequest", Make<O::LobbySpecialMessagesRequest>,
         Code(OperationCodes::LobbySpecialMessages),
         {},
         {}},
        {"GetCoolDownRequest", Make<O::GetCoolDownRequest>,
         Code(OperationCodes::GetCoolDown),
         {},
         {}},
        {"StartCoolDownRequest", Make<O::StartCoolDownRequest>,
         Code(OperationCodes::StartCoolDown),
         {{0, "key", "String", false}},
         {}},
        {"FinishCoolDownRequest", Make<O::FinishCoolDownRequest>,
         Code(OperationCodes::FinishCoolDown),
         {{0, "key", "String", false}, {1, "price", "Array:Int32", false}},
         {}},
        {"EnergyFillRequest", Make<O::EnergyFillRequest>,
         Code(OperationCodes::EnergyFill),
         {},
         {}},
        {"PvpTokensFillRequest", Make<O::PvpTokensFillRequest>,
         Code(OperationCodes::TokensFill),
         {},
         {}},
        {"IncrementRatingCounterRequest", Make<O::IncrementRatingCounterRequest>,
         Code(OperationCodes::IncrementRatingCounter),
         {{0, "increments", "List", false}},
         {}},
        {"GetRatingByCounterRequest", Make<O::GetRatingByCounterRequest>,
         Code(OperationCodes::GetRatingByCounter),
         {{0, "columns", "List", false}, {1, "topCount", "Int32", true}, {2, "neighbourRadius", "Int32", true}},
         {{1, 100}, {2, 10}}},
        {"PurchaseRatingCounterRequest", Make<O::PurchaseRatingCounterRequest>,
         Code(OperationCodes::PurchaseRatingCounter),
         {{0, "rating", "Enum", false}},
         {}},
        {"GetTableRatingRequest", Make<O::GetTableRatingRequest>,
         Code(OperationCodes::GetTableRating),
         {{0, "radius", "Int32", false}, {1, "isPlayerIncluded", "Boolean", false}, {2, "offset", "Int32", false}},
         {}},
        {"GetAccountRankDataRequest", Make<O::GetAccountRankDataRequest>,
         Code(OperationCodes::GetAccountRankData),
         {},
         {}},
        {"GetNewAccountsRatingTableRequest", Make<O::GetNewAccountsRatingTableRequest>,
         Code(OperationCodes::GetNewRatingTable),
         {},
         {}},
        {"GetLeaguesSeasonDataRequest", Make<O::GetLeaguesSeasonDataRequest>,
         Code(OperationCodes::GetLeaguesSeasonData),
         {},
         {}},
        {"ClaimPvpSeasonRewardsRequest", Make<O::ClaimPvpSeasonRewardsRequest>,
         Code(OperationCodes::ClaimPvpSeasonRewards),
         {},
         {}},
        {"GetCurrentTournamentsRequest", Make<O::GetCurrentTournamentsRequest>,
         Code(OperationCodes::GetCurrentTournaments),
         {},
         {}},
        {"LocalTournamentRatingRequest", Make<O::LocalTournamentRatingRequest>,
         Code(OperationCodes::LocalTournamentRating),
         {{0, "groupId", "Int32", false}, {1, "subgroup", "Int32", false}, {2, "tournamentId", "Int32", false}},
         {}},
        {"GlobalTournamentRatingRequest", Make<O::GlobalTournamentRatingRequest>,
         Code(OperationCodes::GlobalTournamentRating),
         {{0, "tournamentId", "Int32", false}, {1, "currentTournamentId", "Int32", false}},
         {}},
        {"GetPointsTournamentRewardRequest", Make<O::GetPointsTournamentRewardRequest>,
         Code(OperationCodes::PointsTournamentReward),
         {{0, "rewardId", "Int32", false}, {1, "tournamentId", "Int32", false}},
         {}},
        {"GetPlaceTournamentRewardRequest", Make<O::GetPlaceTournamentRewardRequest>,
         Code(OperationCodes::PlaceTournamentReward),
         {{0, "groupId", "Int32", false}, {1, "subgroupId", "Int32", false},
          {2, "currentTournamentId", "Int32", false}, {3, "tournamentId", "Int32", false},
          {4, "rewardId", "Int32", false}, {5, "isGlobal", "Boolean", false}},
         {}},
        {"GetEarnedTournamentRewardsRequest", Make<O::GetEarnedTournamentRewardsRequest>,
         Code(OperationCodes::EarnedTournamentRewards),
         {{0, "tournamentId", "Int32", false}},
         {}},
        {"GetPersonalTournamentsRequest", Make<O::GetPersonalTournamentsRequest>,
         Code(OperationCodes::GetPersonalTournaments),
         {},
         {}},
        {"UpdateSkullsModeStateRequest", Make<O::UpdateSkullsModeStateRequest>,
         Code(OperationCodes::UpdateSkullsModeState),
         {{0, "activateSkullsDouble", "Boolean", false}, {1, "rewardBox", "Int32", false},
          {2, "startMission", "Boolean", false}},
         {{1, -1}}},
        {"UpdatePiggybankFillingRequest", Make<O::UpdatePiggybankFillingRequest>,
         Code(OperationCodes::UpdatePiggybank),
         {{0, "piggyId", "Int32", false}, {1, "fillingRate", "Single", false}, {2, "maxFilling", "Int32", false},
          {3, "multiplier", "Int32", false}},
         {{0, -1}}},
        {"ToggleAccountPiggybanksActivationRequest", Make<O::ToggleAccountPiggybanksActivationRequest>,
         Code(OperationCodes::ToggleAccountPiggybankActivation),
         {{0, "PiggiesIds", "Array:Int32", false}, {1, "AreActive", "Boolean", false}},
         {}},
        {"SetPiggybankEndTimeRequest", Make<O::SetPiggybankEndTimeRequest>,
         Code(OperationCodes::SetPiggybankEndTime),
         {{0, "piggyId", "Int32", false}, {1, "piggyLifeTime", "Int64", false}},
         {{0, -1}}},
        {"BuyPiggybankRequest", Make<O::BuyPiggybankRequest>,
         Code(OperationCodes::BuyPiggybank),
         {{0, "PiggiesIds", "Array:Int32", false}},
         {}},
        {"ActivateAppropriatePiggyIdsRequest", Make<O::ActivateAppropriatePiggyIdsRequest>,
         Code(OperationCodes::ActivateAppropriatePiggyIds),
         {{0, "piggiesAmount", "Int32", false}},
         {}},
        {"ClaimBattlePassRewardRequest", Make<O::ClaimBattlePassRewardRequest>,
         Code(OperationCodes::ClaimBattlePassReward),
         {{0, "level", "Int32", false}, {1, "isPremium", "Boolean", false}},
         {}},
        {"GetCurrentBattlePassDataRequest", Make<O::GetCurrentBattlePassDataRequest>,
         Code(OperationCodes::GetCurrentBattlePassData),
         {},
         {}},
        {"GetAccountBattlePassProgressRequest", Make<O::GetAccountBattlePassProgressRequest>,
         Code(OperationCodes::GetAccountBattlePassProgress),
         {},
         {}},
        {"DailyTasksRequest", Make<O::DailyTasksRequest>,
         Code(OperationCodes::DailyTasks),
         {},
         {}},
        {"ClaimDailyTaskRewardRequest", Make<O::ClaimDailyTaskRewardRequest>,
         Code(OperationCodes::ClaimDailyTaskReward),
         {{0, "taskId", "Int32", false}},
         {}},
        {"UpdateEventsCounterRequest", Make<O::UpdateEventsCounterRequest>,
         Code(OperationCodes::UpdateEventCounter),
         {{0, "CounterId", "Int32", false}, {1, "DeltaValue", "Int64", false}},
         {{0, -1}}},
        {"OpenHeroPathSlotRequest", Make<O::OpenHeroPathSlotRequest>,
         Code(OperationCodes::OpenHeroPathSlot),
         {{0, "slotId", "Int32", false}},
         {}},
        {"ConvertCashRequest", Make<O::ConvertCashRequest>,
         Code(OperationCodes::ConvertCash),
         {{0, "conversionPack", "Enum", false}},
         {}},
        {"PurchaseCashRequest", Make<O::PurchaseCashRequest>,
         Code(OperationCodes::PurchaseCash),
         {{0, "selectedProduct", "Int32", false}},
         {}},
        {"PlayerReadyForTurnResponse", Make<O::PlayerReadyForTurnResponse>,
         Code(OperationCodes::PlayerReadyForTurn),
         {{0, "currentTimerValueMs", "Int64", false}, {1, "clientTime", "Int64", false}},
         {}},
        {"ReconnectGameResponse", Make<O::ReconnectGameResponse>,
         Code(OperationCodes::ReconnectGame),
         {{0, "savedGame", "Array:Byte", false}, {1, "isPvp", "Boolean", false}, {2, "turnIndex", "Int32", false},
          {3, "timeRemaining", "Int32", false}, {4, "gameType", "Enum", true}, {5, "selectedWave", "Int32", true}},
         {}},
        {"AbortMatchMakingResponse", Make<O::AbortMatchMakingResponse>,
         Code(OperationCodes::AbortMatchMaking),
         {{0, "isAborted", "Boolean", false}},
         {}},
        {"StartGameResponse", Make<O::StartGameResponse>,
         Code(OperationCodes::StartGame),
         {{0, "nextEnergyCheckTime", "Int64", true}, {1, "errorString", "String", true}},
         {{0, -1}}},
        {"ClientIsAFKResponse", Make<O::ClientIsAFKResponse>,
         Code(OperationCodes::ClientIsAFK),
         {},
         {}},
        {"LoginResponse", Make<O::LoginResponse>,
         Code(OperationCodes::Login),
         {{0, "error", "Enum", false}, {1, "gameServerAdress", "String", true}, {2, "isNewUser", "Boolean", true}},
         {}},
        {"AuthorizationResponse", Make<O::AuthorizationResponse>,
         Code(OperationCodes::Authorize),
         {{0, "account", "Object", true}, {1, "error", "Enum", true}, {2, "dataBytes", "Dictionary", true},
          {3, "isDailyRewardAvailable", "Boolean", true}, {4, "gameReadyEvent", "Object", true},
          {5, "enableAnalytics", "Boolean", true}, {6, "ip", "String", true}, {7, "country", "String", true}},
         {}},
        {"RevokeTokenResponse", Make<O::RevokeTokenResponse>,
         Code(OperationCodes::RevokeToken),
         {{0, "success", "Boolean", false}, {1, "message", "String", true}},
         {}},
        {"ResetAccountProgressResponse", Make<O::ResetAccountProgressResponse>,
         Code(OperationCodes::ResetAccountProgress),
         {{0, "isReset", "Boolean", false}},
         {}},
        {"MarkAppRatedResponse", Make<O::MarkAppRatedResponse>,
         Code(OperationCodes::MarkAppRated),
         {{0, "isSuccess", "Boolean", true}},
         {}},
        {"UpdateLegendaryPlaceResponse", Make<O::UpdateLegendaryPlaceResponse>,
         Code(OperationCodes::UpdateLegendaryPlace),
         {{0, "legendaryPlace", "Int32", false}},
         {}},
        {"CraftCardResponse", Make<O::CraftCardResponse>,
         Code(OperationCodes::CraftCards),
         {{0, "cardId", "Int32", false}, {1, "success", "Boolean", false}},
         {}},
        {"DisassembleCardsResponse", Make<O::DisassembleCardsResponse>,
         Code(OperationCodes::DisassembleCard),
         {{0, "CardId", "Int32", false}, {1, "Amount", "Int32", false}, {2, "RewardedCash", "Array:Int32", false}},
         {}},
        {"OpenBoosterResponse", Make<O::OpenBoosterResponse>,
         Code(OperationCodes::OpenBooster),
         {{0, "cardIds", "Array:Int32", false}},
         {}},
        {"SaveCardResponse", Make<O::SaveCardResponse>,
         Code(OperationCodes::SaveCard),
         {{0, "success", "Boolean", false}, {1, "saveLevel", "Int32", false}},
         {}},
        {"MergeShardsResponse", Make<O::MergeShardsResponse>,
         Code(OperationCodes::ShardsMerge),
         {{0, "cardId", "Int32", false}, {1, "count", "Int32", false}},
         {}},
        {"AddDeckResponse", Make<O::AddDeckResponse>,
         Code(OperationCodes::AddDeck),
         {{0, "deckId", "Int32", false}, {1, "armorType", "Enum", false}, {2, "deckName", "String", false}},
         {}},
        {"RemoveDeckResponse", Make<O::RemoveDeckResponse>,
         Code(OperationCodes::RemoveDeck),
         {{0, "deckId", "Int32", false}},
         {}},
        {"SelectCurrentDeckResponse", Make<O::SelectCurrentDeckResponse>,
         Code(OperationCodes::SelectCurrentDeck),
         {{0, "deckId", "Int32", false}},
         {}},
        {"GetArmorDeckIdsResponse", Make<O::GetArmorDeckIdsResponse>,
         Code(OperationCodes::GetArmorDeckIds),
         {{0, "deckIds", "Array:Int32", false}},
         {}},
        {"UpgradeMateResponse", Make<O::UpgradeMateResponse>,
         Code(OperationCodes::UpgradeMate),
         {{0, "mate", "Enum", false}, {1, "level", "Int32", false}, {2, "levelUpState", "Enum", false},
          {3, "upgradeId", "Int32", false}},
         {}},
        {"PaidOperationResponse", MakePaid,
         Code(OperationCodes::PurchaseCash),
         {{0, "alreadyProcessed", "Boolean", true}, {1, "isTestPurchase", "Boolean", true},
          {2, "rewardForBuyId", "Int32", true}, {3, "bonusRewardId", "Int32", true},
          {4, "isPendingPurchase", "Boolean", true}},
         {}},
        {"AddCashResponse", Make<O::AddCashResponse>,
         Code(OperationCodes::AddCash),
         {{0, "cash", "Array:Int32", false}},
         {}},
        {"BuyRewardForCashResponse", Make<O::BuyRewardForCashResponse>,
         Code(OperationCodes::BuyRewardForCash),
         {{0, "reward", "Object", false}, {1, "price", "Array:Int32", false}, {2, "chapterToUnlock", "Int32", false},
          {3, "shopResourceId", "Int32", false}, {4, "offerId", "Int32", false}, {5, "offerVariantId", "Int32", false}},
         {}},
        {"UnlockAddonResponse", Make<O::UnlockAddonResponse>,
         Code(OperationCodes::UnlockAddon),
         {{0, "reward", "Object", true}, {1, "price", "Array:Int32", true}},
         {}},
        {"RedeemPromoCodeResponse", Make<O::RedeemPromoCodeResponse>,
         Code(OperationCodes::RedeemPromoCode),
         {{0, "isValid", "Boolean", false}, {1, "reward", "Object", true}, {2, "redeemError", "Enum", true}},
         {}},
        {"UpdateDiscountsResponse", Make<O::UpdateDiscountsResponse>,
         Code(OperationCodes::UpdateDiscounts),
         {{0, "discountsData", "Object", true}, {1, "antiDiscountsData", "List", true}},
         {}},
        {"UpdateDiscountsResponse::DiscountsData", Make<O::UpdateDiscountsResponse::DiscountsData>,
         -1,
         {{0, "currentDiscounts", "Dictionary", true}, {1, "currentDiscountsEndDay", "Int32", true},
          {2, "titleTextId", "String", true}, {3, "contentTextId", "String", true}, {4, "imageUrl", "String", true}},
         {}},
        {"UpdateDiscountsResponse::ShopItemDiscountData", Make<O::UpdateDiscountsResponse::ShopItemDiscountData>,
         -1,
         {{0, "originalValue", "Int32", true}, {1, "percent", "Int32", true}},
         {}},
        {"UpdateDiscountsResponse::AntiDiscountsData", Make<O::UpdateDiscountsResponse::AntiDiscountsData>,
         -1,
         {{0, "currentDiscounts", "Dictionary", true}, {1, "currentDiscountsEndDay", "Int32", true},
          {2, "titleTextId", "String", true}, {3, "contentTextId", "String", true}, {4, "imageUrl", "String", true}},
         {}},
        {"UpdateShopCounterResponse", Make<O::UpdateShopCounterResponse>,
         Code(OperationCodes::UpdateBuyCounter),
         {{0, "buyCounterId", "Int32", false}, {1, "value", "Int32", false}, {2, "reward", "Object", true}},
         {}},
        {"GetFreeOfferResponse", Make<O::GetFreeOfferResponse>,
         Code(OperationCodes::GetFreeOffer),
         {{0, "reward", "Object", false}, {1, "offerStrId", "String", false}},
         {}},
        {"ReceiveSuggestionResponse", Make<O::ReceiveSuggestionResponse>,
         Code(OperationCodes::ReceiveSuggestion),
         {{0, "suggestions", "List", false}},
         {}},
        {"GetAccountSubsOffersResponse", Make<O::GetAccountSubsOffersResponse>,
         Code(OperationCodes::GetAccountSubsOffers),
         {{0, "ActiveSubsOffers", "Object[]", false}, {1, "AvailableSubsOffers", "Object[]", false}},
         {}},
        {"RecieveNextSubsOfferRewardResponse", Make<O::RecieveNextSubsOfferRewardResponse>,
         Code(OperationCodes::RecieveNextSubsOfferReward),
         {{0, "ActiveSubsOfferData", "Object", false}, {1, "Reward", "Object", false},
          {2, "IsLastStep", "Boolean", false}, {3, "IsRebuyable", "Boolean", false}},
         {}},
        {"BuySubsOfferResponse", Make<O::BuySubsOfferResponse>,
         Code(OperationCodes::BuySubscriptionOffer),
         {{0, "Cash", "Array:Int32", false}},
         {}},
        {"GetDailyRewardResponse", Make<O::GetDailyRewardResponse>,
         Code(OperationCodes::GetDailyReward),
         {{0, "nextRewardDay", "Int32", false}, {1, "reward", "Object", true}, {2, "lastRewardDay", "Int32", true},
          {3, "nextRewardSeason", "Int32", true}, {4, "rewardId", "Int32", true}},
         {}},
        {"GetRewardByIdResponse", Make<O::GetRewardByIdResponse>,
         Code(OperationCodes::GetRewardById),
         {{0, "reward", "Object", false}},
         {}},
        {"GetPendingRewardsResponse", Make<O::GetPendingRewardsResponse>,
         Code(OperationCodes::GetPendingRewards),
         {{0, "hasPendingRewards", "Boolean", false}, {1, "rewards", "Object[]", true}},
         {}},
        {"OpenPendingLootboxResponse", Make<O::OpenPendingLootboxResponse>,
         Code(OperationCodes::OpenPendingLootbox),
         {{0, "lootboxId", "Int32", false}, {1, "owned", "Int32", false}, {2, "isSuccess", "Boolean", false}},
         {}},
        {"GetAlterRewardsResponse", Make<O::GetAlterRewardsResponse>,
         Code(OperationCodes::GetAlterReward),
         {{0, "AltRewards", "Dictionary", false}},
         {}},
        {"GetAlterRewardsResponse::AlterRewardInfo", Make<O::GetAlterRewardsResponse::AlterRewardInfo>,
         -1,
         {{0, "id", "Int32", false}, {1, "rewardItemId", "Int32", false}, {2, "challengeId", "Int32", false}},
         {}},
        {"ChooseAlterRewardResponse", Make<O::ChooseAlterRewardResponse>,
         Code(OperationCodes::ChooseAlterReward),
         {{0, "reward", "Object", true}},
         {}},
        {"CheckAlterRewardResponse", Make<O::CheckAlterRewardResponse>,
         Code(OperationCodes::CheckAlterReward),
         {{0, "reward", "Object", true}},
         {}},
        {"RewardedVideoResponse", Make<O::RewardedVideoResponse>,
         Code(OperationCodes::RewardedVideo),
         {{0, "videosAvailableToWatch", "Int32", false}, {1, "coolDownSeconds", "Int32", false},
          {2, "cash", "Array:Int32", true}},
         {}},
        {"ReceiveADVResponse", Make<O::ReceiveADVResponse>,
         Code(OperationCodes::ReceiveADV),
         {{0, "show", "Boolean", false}, {1, "minADVPeriodSeconds", "Int32", false}},
         {}},
        {"InfoEventsResponse", Make<O::InfoEventsResponse>,
         Code(OperationCodes::InfoEvents),
         {{0, "infoEvents", "List", false}},
         {}},
        {"InfoEventsResponse::InfoEvent", Make<O::InfoEventsResponse::InfoEvent>,
         -1,
         {{0, "id", "Int64", false}, {1, "titleTextId", "String", false}, {2, "contentTextId", "String", false},
          {3, "imageUrl", "String", false}, {4, "linkUrl", "String", false}, {5, "linkTextId", "String", false}},
         {}},
        {"LobbySpecialMessagesResponse", Make<O::LobbySpecialMessagesResponse>,
         Code(OperationCodes::LobbySpecialMessages),
         {{0, "specialMessages", "List", false}},
         {}},
        {"LobbySpecialMessagesResponse::LobbySpecialMessage",
         Make<O::LobbySpecialMessagesResponse::LobbySpecialMessage>,
         -1,
         {{0, "id", "Int32", false}, {1, "endTime", "String", false}, {2, "headerTextKey", "String", false},
          {3, "messageTextKey", "String", false}, {4, "screenId", "Int32", false}, {5, "argument", "Int32", false}},
         {}},
        {"GetCoolDownResponse", Make<O::GetCoolDownResponse>,
         Code(OperationCodes::GetCoolDown),
         {{0, "items", "Dictionary", false}},
         {}},
        {"GetCoolDownResponse::CoolDownState", Make<O::GetCoolDownResponse::CoolDownState>,
         -1,
         {{0, "seconds", "Int32", false}, {1, "currentPrice", "Int32", false}},
         {}},
        {"EnergyFillResponse", Make<O::EnergyFillResponse>,
         Code(OperationCodes::EnergyFill),
         {{0, "energyDelta", "Int32", false}, {1, "nextCheckTime", "Int64", true}},
         {}},
        {"PvpTokensFillResponse", Make<O::PvpTokensFillResponse>,
         Code(OperationCodes::TokensFill),
         {{0, "tokensDelta", "Int32", false}, {1, "nextCheckTime", "Int64", true}},
         {}},
        {"GetRatingByCounterResponse", Make<O::GetRatingByCounterResponse>,
         Code(OperationCodes::GetRatingByCounter),
         {{0, "rating", "Object", false}},
         {}},
        {"PurchaseRatingCounterResponse", Make<O::PurchaseRatingCounterResponse>,
         Code(OperationCodes::PurchaseRatingCounter),
         {{0, "ratingDelta", "Int32", false}},
         {}},
        {"GetTableRatingResponse", Make<O::GetTableRatingResponse>,
         Code(OperationCodes::GetTableRating),
         {{0, "rating", "Object", false}},
         {}},
        {"GetAccountRankDataResponse", Make<O::GetAccountRankDataResponse>,
         Code(OperationCodes::GetAccountRankData),
         {{0, "league", "Int32", false}, {1, "rank", "Int32", false}, {2, "isQualifiedForLeagues", "Boolean", false},
          {3, "leagueRank", "Int32", false}},
         {}},
        {"GetNewAccountsRatingTableResponse", Make<O::GetNewAccountsRatingTableResponse>,
         Code(OperationCodes::GetNewRatingTable),
         {{0, "ratingsData", "List", false}},
         {}},
        {"GetLeaguesSeasonDataResponse", Make<O::GetLeaguesSeasonDataResponse>,
         Code(OperationCodes::GetLeaguesSeasonData),
         {{0, "seasonEndTime", "Int64", false}, {1, "prevLeague", "Int32", false}, {2, "prevRank", "Int32", false}},
         {}},
        {"ClaimPvpSeasonRewardsResponse", Make<O::ClaimPvpSeasonRewardsResponse>,
         Code(OperationCodes::ClaimPvpSeasonRewards),
         {{0, "rewards", "Object[]", false}},
         {}},
        {"GetCurrentTournamentsResponse", Make<O::GetCurrentTournamentsResponse>,
         Code(OperationCodes::GetCurrentTournaments),
         {{0, "accountCurrentTournaments", "List", false}, {1, "accountTournamentGroupsData", "List", false}},
         {}},
        {"LocalTournamentRatingResponse", Make<O::LocalTournamentRatingResponse>,
         Code(OperationCodes::LocalTournamentRating),
         {{0, "ratingTable", "List", false}},
         {}},
        {"GlobalTournamentRatingResponse", Make<O::GlobalTournamentRatingResponse>,
         Code(OperationCodes::GlobalTournamentRating),
         {{0, "ratingTable", "List", false}},
         {}},
        {"GetPointsTournamentRewardResponse", Make<O::GetPointsTournamentRewardResponse>,
         Code(OperationCodes::PointsTournamentReward),
         {{0, "reward", "Object", false}},
         {}},
        {"GetPlaceTournamentRewardResponse", Make<O::GetPlaceTournamentRewardResponse>,
         Code(OperationCodes::PlaceTournamentReward),
         {{0, "reward", "Object", false}},
         {}},
        {"GetEarnedTournamentRewardsResponse", Make<O::GetEarnedTournamentRewardsResponse>,
         Code(OperationCodes::EarnedTournamentRewards),
         {{0, "earnedRewards", "List", false}},
         {}},
        {"GetPersonalTournamentsResponse", Make<O::GetPersonalTournamentsResponse>,
         Code(OperationCodes::GetPersonalTournaments),
         {{0, "PersonalTournamentStates", "List", false}},
         {}},
        {"UpdateSkullsModeStateResponse", Make<O::UpdateSkullsModeStateResponse>,
         Code(OperationCodes::UpdateSkullsModeState),
         {{0, "skullsCount", "Int32", false}, {1, "boxesState", "Int32", false},
          {2, "currentDifficulty", "Int32", false}, {3, "currentLaunch", "Int32", false},
          {4, "pvpWins", "Int32", false}, {5, "lastDayOfSeason", "Int32", false}, {6, "bonusX2Count", "Int32", false},
          {7, "bonusMultiplier", "Int32", false}, {8, "startMission", "Boolean", false}, {9, "reward", "Object", true}},
         {}},
        {"UpdatePiggybankFillingResponse", Make<O::UpdatePiggybankFillingResponse>,
         Code(OperationCodes::UpdatePiggybank),
         {{0, "piggyId", "Int32", false}, {1, "currentFilling", "Int32", false}, {2, "multiplier", "Int32", false}},
         {}},
        {"SetPiggybankEndTimeResponse", Make<O::SetPiggybankEndTimeResponse>,
         Code(OperationCodes::SetPiggybankEndTime),
         {{0, "piggyId", "Int32", false}, {1, "endTime", "Int64", false}},
         {}},
        {"BuyPiggybankResponse", Make<O::BuyPiggybankResponse>,
         Code(OperationCodes::BuyPiggybank),
         {{0, "NextLevelPiggies", "Array:Int32", false}},
         {}},
        {"ActivateAppropriatePiggiesResponse", Make<O::ActivateAppropriatePiggiesResponse>,
         Code(OperationCodes::ActivateAppropriatePiggyIds),
         {{0, "аppropriatePiggyIds", "Array:Int32", false}},
         {}},
        {"ClaimBattlePassRewardResponse", Make<O::ClaimBattlePassRewardResponse>,
         Code(OperationCodes::ClaimBattlePassReward),
         {{0, "reward", "Object", false}},
         {}},
        {"GetCurrentBattlePassDataResponse",
         [] {
            // Make<T> is not enough here. Key 1 is a required object held through a pointer, and
            // Sample has no value for the kind Object, so the record has to be in place before the
            // answer is first written to a table.
            auto r = std::make_unique<O::GetCurrentBattlePassDataResponse>();
            // The answer owns the record. As the same lambda also builds the receiver, that one
            // starts with a record of its own and not with an empty pointer.
            r->battlePassAccountData = std::make_unique<KorvaneCommon::BattlePassAccountData>();
            // The lambda's own return type is a pointer to the concrete answer; the std::function
            // in the row converts it to the base pointer.
            return r;
        },
         Code(OperationCodes::GetCurrentBattlePassData),
         {{0, "battlePassData", "Object", false}, {1, "battlePassAccountData", "Object", false}},
         {}},
        {"GetAccountBattlePassProgressResponse", Make<O::GetAccountBattlePassProgressResponse>,
         Code(OperationCodes::GetAccountBattlePassProgress),
         {{0, "battlePassPoints", "Int32", false}, {1, "premiumBattlePassLastDay", "Int64", false},
          {2, "commonRewardClaimedLevels", "List", false}, {3, "premiumRewardClaimedLevels", "List", false}},
         {}},
        {"DailyTaskResponse", Make<O::DailyTaskResponse>,
         Code(OperationCodes::DailyTasks),
         {{0, "DailyTasks", "List", false}},
         {}},
        {"ClaimDailyTaskRewardResponse", Make<O::ClaimDailyTaskRewardResponse>,
         Code(OperationCodes::ClaimDailyTaskReward),
         {{0, "reward", "Object", true}},
         {}},
        {"UpdateEventsCounterResponse", Make<O::UpdateEventsCounterResponse>,
         Code(OperationCodes::UpdateEventCounter),
         {{0, "CounterId", "Int32", false}, {1, "Value", "Int64", false}, {2, "TasksAfterModification", "List", true},
          {3, "PointsForHeroPath", "Int32", true}},
         {{0, -1}}},
        {"OpenHeroPathSlotResponse", Make<O::OpenHeroPathSlotResponse>,
         Code(OperationCodes::OpenHeroPathSlot),
         {{0, "IsSuccess", "Boolean", false}, {1, "SlotId", "Int32", false}, {2, "Rewards", "Object", true}},
         {}},
        {"DropCardsResponse", Make<O::DropCardsResponse>,
         Code(OperationCodes::DropCards),
         {{0, "unitId", "Int32", false}, {1, "cardsDrawed", "Array:Int32", false}},
         {}},
        {"LevelUpResponse", Make<O::LevelUpResponse>,
         Code(OperationCodes::Levelup),
         {{0, "armorType", "Enum", false}, {1, "newLevel", "Int32", false}, {2, "state", "Enum", false},
          {3, "upgradeId", "Int32", true}},
         {}},
        {"SyncGameResponse", Make<O::SyncGameResponse>,
         Code(OperationCodes::SyncGame),
         {{0, "units", "List", false}, {1, "error", "String", false}},
         {}},
        {"SyncGameResponse::UnitInfo", Make<O::SyncGameResponse::UnitInfo>,
         -1,
         {{0, "id", "Int32", false}, {1, "type", "Enum", false}, {2, "team", "Int32", false},
          {3, "health", "Int32", false}, {4, "effort", "Int32", false}, {5, "defence", "Int32", false},
          {6, "rage", "Single", false}, {7, "cellI", "Int32", false}, {8, "cellJ", "Int32", false},
          {9, "direction", "Enum", false}, {10, "hand", "List", true}, {11, "slot1Card", "Int32", true},
          {12, "slot1Ammo", "Int32", true}, {13, "slot2Card", "Int32", true}, {14, "slot2Ammo", "Int32", true},
          {15, "turnIndex", "Int64", true}},
         {}},
        {"AccountActiveSubsOfferData", Make<KorvaneCommon::AccountActiveSubsOfferData>,
         -1,
         {{0, "Id", "Int32", false}, {1, "LastRecievedStep", "Int32", false},
          {2, "LastRecievedStepDate", "Int64", false}, {3, "IsRebuyable", "Boolean", false}},
         {}},
        {"AccountShownSubsOfferData", Make<KorvaneCommon::AccountShownSubsOfferData>,
         -1,
         {{0, "Id", "Int32", false}, {1, "ShowDate", "Int64", false}},
         {}},
        {"AccountPvpData", Make<KorvaneCommon::AccountPvpData>,
         -1,
         {{0, "accountId", "Int32", false}, {1, "matches", "Int32", false}, {2, "wins", "Int32", false},
          {3, "loses", "Int32", false}, {4, "rating", "Int32", false}, {5, "league", "Int32", false},
          {6, "winLossRatio", "Double", false}, {7, "rank", "Int32", false}, {8, "name", "String", false},
          {9, "leagueRank", "Int32", false}},
         {}},
        {"BattlePassData", Make<KorvaneCommon::BattlePassData>,
         -1,
         {{0, "lastDay", "Int64", true}, {1, "seasonNumber", "Int32", true},
          {2, "commonRewardsByLevel", "Dictionary", true}, {3, "premiumRewardsByLevel", "Dictionary", true},
          {4, "startSeasonPosterBgKey", "String", true}, {5, "startSeasonPosterTextKey", "String", true},
          {6, "startSeasonPosterRewardId", "Int32", true}},
         {}},
        {"ChangeUnitDirectionRequest", Make<G::ChangeUnitDirectionRequest>,
         Code(OperationCodes::ChangeUnitDirection),
         {{0, "direction", "Enum", false}},
         {}},
        {"DropCardsRequest", Make<G::DropCardsRequest>,
         Code(OperationCodes::DropCards),
         {{0, "unitId", "Int32", false}, {1, "cardsToDrop", "Array:Int32", false}},
         {}},
        {"EndTurnRequest", Make<G::EndTurnRequest>,
         Code(OperationCodes::EndTurn),
         {},
         {}},
        {"ReserveQteTimeRequest", Make<G::ReserveQteTimeRequest>,
         Code(OperationCodes::ReserveQteTime),
         {},
         {}},
        {"UseCardRequest", Make<G::UseCardRequest>,
         Code(OperationCodes::UseCard),
         {{0, "action", "Byte", false}, {1, "cardIndex", "Int32", false}, {2, "equipSlot", "Int32", true},
          {3, "targetCellI", "Int32", true}, {4, "targetCellJ", "Int32", true}, {5, "qtePercent", "Int32", true},
          {6, "moveDirection", "Int32", true}, {7, "cardId", "Int32", true}, {8, "unitId", "Int32", true},
          {9, "cardsInHand", "Array:Int32", true}, {10, "isAutoRepeat", "Boolean", true}},
         {{5, -1}, {6, -1}, {7, -1}, {8, -1}}},
        {"SyncGameRequest", Make<G::SyncGameRequest>,
         Code(OperationCodes::SyncGame),
         {{0, "units", "List", true}},
         {}},
        {"LevelUpRequest", Make<G::LevelUpRequest>,
         Code(OperationCodes::Levelup),
         {{0, "armorType", "Enum", false}},
         {}},
        {"AbortGameRequest", Make<O::AbortGameRequest>,
         Code(OperationCodes::AbortGame),
         {},
         {}},
        {"ClientReadyRequest", Make<O::ClientReadyRequest>,
         Code(OperationCodes::ClientReady),
         {},
         {}},
        {"PlayerReadyForTurn", Make<O::PlayerReadyForTurn>,
         Code(OperationCodes::PlayerReadyForTurn),
         {{0, "clientTime", "Int64", true}},
         {}},
        {"ReconnectGameRequest", Make<O::ReconnectGameRequest>,
         Code(OperationCodes::ReconnectGame),
         {{0, "forceRestart", "Boolean", true}},
         {}},
        {"RestartGameRequest", Make<O::RestartGameRequest>,
         Code(OperationCodes::RestartGame),
         {},
         {}},
        {"ReviveMainHeroRequest", Make<O::ReviveMainHeroRequest>,
         Code(OperationCodes::ReviveMainHero),
         {},
         {}},
        {"EndArenaGameRequest", Make<O::EndArenaGameRequest>,
         Code(OperationCodes::EndArenaGame),
         {},
         {}},
        {"UseCardResponse", Make<O::UseCardResponse>,
         Code(OperationCodes::UseCard),
         {{0, "useCardProcessor", "Object", true}, {1, "actions", "Int32", false},
          {2, "delayedRequest", "Object", true}, {3, "isInterruptable", "Boolean", true}},
         {},
         {{0, Make<KorvaneServer::Utils::UseCardProcessor>}, {2, Make<G::UseCardRequest>}}},
        {"CardUsedEvent", Make<E::CardUsedEvent>,
         -1,
         {{0, "unitId", "Int32", false}, {1, "cardId", "Int32", false}, {2, "targetI", "Int32", false},
          {3, "targetJ", "Int32", false}, {4, "equipSlotIndex", "Int32", false},
          {5, "useCardProcessor", "Object", true}, {6, "action", "Byte", false}, {7, "cardIndex", "Int32", false},
          {8, "qtePercent", "Int32", true}, {9, "isInterruptor", "Boolean", true},
          {10, "isIterruptable", "Boolean", true}},
         {},
         {{5, Make<KorvaneServer::Utils::UseCardProcessor>}}},
        {"OverwatchUsedEvent", Make<E::OverwatchUsedEvent>,
         -1,
         {{0, "cardUsedEvent", "Object", false}, {1, "equipSlotIndex", "Int32", false},
          {2, "currentAmmoCapacity", "Int32", false}},
         {},
         {{0, Make<E::CardUsedEvent>}}},
        {"MeleeOverwatchUsedEvent", Make<E::MeleeOverwatchUsedEvent>,
         -1,
         {{0, "cardUsedEvent", "Object", false}, {1, "equipSlotIndex", "Int32", false},
          {2, "currentAmmoCapacity", "Int32", false}},
         {},
         {{0, Make<E::CardUsedEvent>}}},
        {"UnitDiedEvent", Make<E::UnitDiedEvent>,
         -1,
         {{0, "cardUsedEvent", "Object", false}},
         {},
         {{0, Make<E::CardUsedEvent>}}},
        {"CardsDroppedEvent", Make<E::CardsDroppedEvent>,
         -1,
         {{0, "unitId", "Int32", false}, {1, "cardsDroppedIndexes", "Array:Int32", false},
          {2, "cardsDrawed", "Array:Int32", false}},
         {}},
        {"GameEndedEvent", Make<E::GameEndedEvent>,
         -1,
         {{0, "winnerTeamId", "Int32", false}},
         {}},
        {"GameReadyEvent", Make<E::GameReadyEvent>,
         -1,
         {{0, "missionId", "Int32", false}, {1, "team", "Int32", false}, {2, "teamsHumanity", "Dictionary", false},
          {3, "opponentData", "Object", true}, {4, "randomNumbers", "Array:Int32", true},
          {5, "precalculatedChallengeRewards", "Dictionary", true},
          {6, "calculatedCardActionRewards", "Dictionary", true}, {7, "gameType", "Enum", true},
          {8, "consumedTokens", "Int32", true}, {9, "nextFillTokensTime", "Int64", true},
          {10, "SelectedWave", "Int32", true}},
         {{10, -1}}},
        {"GameReadyEvent::OpponentData", Make<E::GameReadyEvent::OpponentData>,
         -1,
         {{0, "name", "String", false}, {1, "pvpRating", "Int32", false}, {2, "selectedArmor", "Enum", false},
          {3, "upgrades", "Array:Int32", false}, {4, "deck", "Array:Int32", false},
          {5, "legendaryPlace", "Int32", false}, {6, "registrationDate", "String", false},
          {7, "pvpLeague", "Int32", false}, {8, "rank", "Int32", false}},
         {}},
        {"KillUnitsEvent", Make<E::KillUnitsEvent>,
         -1,
         {{0, "unitIds", "Array:Int32", false}, {1, "forGameEvent", "Boolean", false}},
         {}},
        {"MessageFromServerEvent", Make<E::MessageFromServerEvent>,
         -1,
         {{0, "messageType", "Enum", false}, {1, "data", "Int32", false}, {2, "systemMessage", "String", true}},
         {}},
        {"MissionCompletedEvent", Make<E::MissionCompletedEvent>,
         -1,
         {{0, "reward", "Object", true}, {1, "legendaryLadderPlace", "Int32", true},
          {2, "originalLadderPlace", "Int32", true}, {3, "winnerTeam", "Int32", true}, {4, "league", "Int32", true},
          {5, "rank", "Int32", true}},
         {}},
        {"MissionCompletedEvent::Reward", Make<E::MissionCompletedEvent::Reward>,
         -1,
         {{0, "cash", "Array:Int32", true}, {1, "cards", "Array:Int32", true},
          {2, "completedChallenges", "Array:Int32", true}, {3, "unlockedMissions", "Array:Int32", true},
          {4, "ratingChange", "Int32", true}, {5, "lootboxes", "Array:Int32", true},
          {6, "alternateRewards", "Array:Int32", true}, {7, "armor", "Array:Int32", true},
          {8, "mates", "Array:Int32", true}, {9, "runes", "Array:Int32", true}},
         {}},
        {"PlayerReservedQteTimeEvent", Make<E::PlayerReservedQteTimeEvent>,
         -1,
         {},
         {}},
        {"RemoveStatusEvent", Make<E::RemoveStatusEvent>,
         -1,
         {{0, "unitId", "Int32", false}, {1, "statusId", "Int32", false}, {2, "isHidden", "Boolean", false}},
         {}},
        {"SpawnedUnitEvent", Make<E::SpawnedUnitEvent>,
         -1,
         {{0, "unitId", "Int32", false}, {1, "unitLevel", "Int32", false}, {2, "deckId", "Int32", false},
          {3, "unitDataId", "Int32", false}, {4, "cellI", "Int32", false}, {5, "cellJ", "Int32", false},
          {6, "team", "Int32", false}, {7, "direction", "Int32", false}, {8, "turnIndex", "Int64", false}},
         {}},
        {"SpawnEvent", Make<E::SpawnEvent>,
         -1,
         {{0, "unitId", "Int32", false}, {1, "unitLevel", "Int32", false}, {2, "deckId", "Int32", false},
          {3, "spawnerId", "Int32", false}, {4, "cellIndex", "Int32", false}, {5, "unitIndex", "Int32", false},
          {6, "cellI", "Int32", false}, {7, "cellJ", "Int32", false}, {8, "turnIndex", "Int64", false}},
         {}},
        {"TurnTimeEndedEvent", Make<E::TurnTimeEndedEvent>,
         -1,
         {},
         {}},
        {"UnitChangedDirectionEvent", Make<E::UnitChangedDirectionEvent>,
         -1,
         {{0, "direction", "Enum", false}},
         {}},
        {"UnitPassedTurnEvent", Make<E::UnitPassedTurnEvent>,
         -1,
         {},
         {}},
        {"UnitTurnEvent", Make<E::UnitTurnEvent>,
         -1,
         {{0, "unitId", "Int32", false}, {1, "cardsDrawed", "Array:Int32", false},
          {2, "effortChange", "Int32", false}, {3, "isAFK", "Boolean", false}, {4, "unitTurnIndex", "Int32", false}},
         {}},
        {"AchievementEvent", Make<E::AchievementEvent>,
         -1,
         {{0, "achievements", "List", false}},
         {}},
        {"UnitsTurnQueueInitializationEvent", Make<E::UnitsTurnQueueInitializationEvent>,
         -1,
         {{0, "unitTurnIndexes", "Dictionary", false}},
         {}},
    };
    return rows;
}

// A value of the field's kind that differs from every zero value, or null for a
// kind that only an object of its own can fill.
korv::Value Sample(const FieldRow& f) {
    // Makes the value depend on the key, so that two neighbouring fields of the same kind carry
    // different values and an exchange of their keys becomes visible. Key 0 gives 3 and key 15,
    // the largest in use, gives 18: never 0 and small enough for a byte.
    const int32_t n = f.key + 3;
    // The key decides the number and the kind decides the stored type. Both matter, because the
    // tables are compared value by value after the round trip.
    if (f.kind == "Int32") return korv::Value(n);
    // Larger than a 32-bit integer can hold, so a field that is narrowed anywhere on its way loses
    // its value. Key 0 gives 1000000000003.
    if (f.kind == "Int64") return korv::Value(int64_t{1'000'000'000'000} + n);
    // True is the one value that differs from the default false, so all boolean fields of a class
    // get the same sample.
    if (f.kind == "Boolean") return korv::Value(true);
    // Key 1, as in fillingRate, gives n = 4 and so 5.5; key 6, as in rage, gives 10.5. Halves of
    // this size are exact in a float, which is why the round trip may be compared with plain
    // equality.
    if (f.kind == "Single") return korv::Value(1.5f + static_cast<float>(n));
    // For winLossRatio, key 6, this is 2.25 + 9 = 11.25, again an exact binary fraction, so no
    // tolerance is needed.
    if (f.kind == "Double") return korv::Value(2.25 + n);
    // The cast keeps the stored type at one byte; without it the value would be an int32 and stand
    // for another wire kind. The action of UseCardRequest, key 0, gets 3.
    if (f.kind == "Byte") return korv::Value(static_cast<uint8_t>(n));
    // The letter U+0430 lies outside ASCII, so the text also shows whether strings pass unchanged
    // when they are not plain ASCII. The number at the end keeps the strings of one class apart:
    // key 0 ends in 3, key 1 in 4.
    if (f.kind == "String") return korv::Value("text \u0430" + std::to_string(n));
    // An enum has no wire type of its own and travels as an int32. The sample is a fixed 1 and not
    // n, so it stays at 1 however high the key is, and it still differs from the zero value.
    if (f.kind == "Enum") return korv::Value(int32_t{1});
    // Key 0 gives {3, -3, 0}: a positive, a negative and a zero element, so sign, order and a
    // trailing zero all have to survive.
    if (f.kind == "Array:Int32") return korv::Value(std::vector<int32_t>{n, -n, 0});
    // The elements are single bytes and the array is a type of its own next to the int32 array,
    // which is why the kind names the element after the colon.
    if (f.kind == "Array:Byte") return korv::Value(std::vector<uint8_t>{1, 2, static_cast<uint8_t>(n)});
    // Enum arrays travel as int32 arrays, just as a single enum travels as an int32. In the
    // catalogue this is the kind of selectedMates in StartGameRequest.
    if (f.kind == "Array:Enum") return korv::Value(std::vector<int32_t>{1, 2});
    // Both kinds are object arrays on the wire. The kind does not tell the class of the elements,
    // so the array is left empty. That still tests something: a list that is present but empty
    // must come back as present and empty, not vanish from the table.
    if (f.kind == "List" || f.kind == "Object[]") return korv::Value(korv::ObjectArray{});
    // Reached for Object and Dictionary. Null tells the round trip to leave the key as the
    // constructor wrote it, or to let the row's records fill it. A kind that is misspelled in a
    // row also ends here, and its field then gets no sample.
    return korv::Value();
}

// Same keys with equal values, in any order; nested tables compared the same way.
void ExpectSameTable(const korv::DataTable& got, const korv::DataTable& want) {
    // Equal counts, together with every wanted key being found below, mean that both tables have
    // exactly the same keys; a key that exists only in the received table is caught by the count
    // alone. The check does not end the function, so the loop still names the keys that differ,
    // and both tables are printed in full.
    EXPECT_EQ(got.Count(), want.Count()) << Serializer::DataToString(&got) << " / " << Serializer::DataToString(&want);
    for (const uint8_t key : want.Keys()) {
        // The traces add up through the recursion, so a difference deep inside a nested record is
        // reported with the whole path of keys leading to it.
        SCOPED_TRACE("key " + std::to_string(key));
        const korv::Value* value = got.Find(key);
        // Protects the dereferences below. It leaves only the current call: inside a nested table
        // the caller goes on with its next key.
        ASSERT_NE(value, nullptr);
        // As gives null when the value holds another type, so these two pointers also tell whether
        // the value is a nested table at all.
        const auto* gotTable = value->As<korv::DataTable>();
        const auto* wantTable = want.At(key).As<korv::DataTable>();
        // Two tables are compared key by key, which makes the order of their entries irrelevant
        // and reports the exact key that differs. Everything else is compared as a whole. If only
        // one side is a table the plain comparison runs as well and reports the mismatch. A class
        // id inside a nested table is an entry like any other and has to match too.
        if (gotTable && wantTable)
            ExpectSameTable(*gotTable, *wantTable);
        else
            EXPECT_EQ(*value, want.At(key));
    }
}

// The catalogue writes constructor values as int32, but the field may be wider on the wire:
// nextEnergyCheckTime of StartGameResponse is an Int64 holding -1, while counterId of
// UpdateShopCounterRequest is an Int32 holding -1. Both are widened to int64 so that one
// comparison serves them.
int64_t Number(const korv::Value& value) {
    // The stored type has to be asked for exactly, so each width gets its own attempt, and the
    // pointer is null when the type does not fit.
    if (const auto* i = value.As<int32_t>()) return *i;
    if (const auto* l = value.As<int64_t>()) return *l;
    // An ASSERT cannot be used in a function that returns a value. This one records the failure
    // and lets the function go on to its return.
    ADD_FAILURE() << "not a whole number";
    // Only reached after a recorded failure. None of the constructor values in the catalogue is 0,
    // so the comparison in the caller fails as well and names the key.
    return 0;
}

// The parameter is an index into Rows(), not a row. GoogleTest creates a new fixture for every
// pair of test and index, and the class holds no members, so no state passes from one row to the
// next.
class WireTable : public ::testing::TestWithParam<size_t> {};

// Checks the static description of a class, without sending anything: its own fields in order,
// then its operation code, and for requests whether the turn counter is there. A failure here
// usually explains one in the round trip of the same row, because the round trip takes its keys
// and kinds from the same list.
TEST_P(WireTable, FieldTableMatchesTheCatalogue) {
    // The index comes from the range over Rows().size() at the end, so it is always within the
    // table.
    const WireRow& row = Rows()[GetParam()];
    // An object is needed, not just a class, because the operation code is read from the instance
    // and its kind is found out by casting.
    const std::unique_ptr<korv::Serializable> object = row.make();
    std::vector<const korv::FieldInfo*> own;
    // The field table of a class also holds what it inherits, such as the turn counter of the
    // battle commands, while a row lists only what the class itself adds. Keys from 248 up belong
    // to that shared part and are left out; what remains keeps its registration order.
    for (const korv::FieldInfo& f : object->GetClassInfo().fields)
        if (f.code < 248) own.push_back(&f);
    // Has to end the test when it fails, because the loop uses one index for both lists and would
    // run past the end of the shorter one.
    ASSERT_EQ(own.size(), row.fields.size());
    for (size_t i = 0; i < own.size(); ++i) {
        const FieldRow& want = row.fields[i];
        // Adds the expected name to each message, so that a wrong key or kind can be traced to its
        // field without counting positions.
        SCOPED_TRACE(want.name);
        // Key and position are both fixed by this: a field moved to another place in the
        // registration fails here even if its key did not change.
        EXPECT_EQ(own[i]->code, want.key);
        EXPECT_EQ(own[i]->name, want.name);
        // The field table knows an array only as Array, so the part from the colon on is cut off:
        // "Array:Int32" becomes "Array". For a kind without a colon find returns npos and substr
        // keeps the whole text, as with "Int32" or "Object[]". The element kind is therefore not
        // compared here; it takes effect in the round trip, where Sample chooses the array type by
        // it.
        EXPECT_EQ(own[i]->typeName, want.kind.substr(0, want.kind.find(':')));
        EXPECT_EQ(own[i]->isOptional, want.optional);
    }
    // Records and events have -1 and end here, as they carry no operation code.
    if (row.code >= 0) {
        // Requests and answers have different base classes and different accessors for the code.
        // The pointer cast gives null for an answer, which leads to the else branch below.
        if (auto* op = dynamic_cast<O::AbstractOperation*>(object.get())) {
            EXPECT_EQ(static_cast<int>(op->operationCode()), row.code);
            // Only the battle commands carry the engine's turn counter.
            const korv::FieldInfo* turn = nullptr;
            // Goes through the complete field table, inherited entries included, because the turn
            // counter was filtered out of the list used above. The pointer stays null if the class
            // does not have it.
            for (const korv::FieldInfo& f : object->GetClassInfo().fields)
                if (f.code == O::AbstractOperation::KEY_UNIT_TURN_INDEX) turn = &f;
            // Compares two yes-or-no answers, so it works in both directions: a battle command
            // without the counter fails, and so does any other request that has it.
            ASSERT_EQ(turn != nullptr, dynamic_cast<G::AbstractGameOperation*>(op) != nullptr);
            // For requests outside the battle commands null is the expected result, and there is
            // nothing further to check.
            if (turn) {
                EXPECT_EQ(turn->name, "unitTurnIndex");
                // Optional means that a table without the counter is still accepted when such a
                // command is read.
                EXPECT_TRUE(turn->isOptional);
            }
        } else {
            // Anything with a code that is not a request has to be an answer. The cast to a
            // reference throws for any other class, so a row that gives a code to a record or an
            // event fails here and is not passed over.
            EXPECT_EQ(static_cast<int>(dynamic_cast<O::AbstractResponse&>(*object).code()), row.code);
        }
    }
}

// Checks that the defaults set by a constructor really reach the table, which matters where -1
// means something other than 0. For a row without such values the test only shows that a newly
// built object can be written.
TEST_P(WireTable, ConstructorValuesGoOnTheWire) {
    const WireRow& row = Rows()[GetParam()];
    // ToData returns an optional; taking an empty table in its place lets the key check below
    // report what is missing, where using an absent result directly would be undefined. The
    // temporary object lives to the end of this statement, and the table does not depend on it
    // afterwards.
    const korv::DataTable table = Serializer::ToData(*row.make()).value_or(korv::DataTable());
    // The values may belong to optional fields too: keys 4 and 7 of StartGameRequest are optional,
    // and their -1 still has to be written and not left out as a default.
    for (const auto& [key, value] : row.constructorValues) {
        // Ends the test before At is asked for a key that is not there. The key is converted to
        // int for the message because a uint8_t would be printed as a character.
        ASSERT_TRUE(table.ContainsKey(key)) << int(key);
        // Number accepts both integer widths, so a row need not say whether its -1 travels as
        // Int32 or as Int64; the width is checked through the kind in the field table.
        EXPECT_EQ(Number(table.At(key)), value) << int(key);
    }
}

// Builds a table by hand, reads it into a new object, writes that object out again and expects the
// same table. Reading and writing are thus checked against each other: a field that is read but
// not written, written under another key or stored in a narrower type makes the two tables differ.
TEST_P(WireTable, RoundTripKeepsEveryValue) {
    const WireRow& row = Rows()[GetParam()];
    // Starts from what the constructor writes and not from an empty table. This keeps the fields
    // that Sample has no value for, such as required objects and dictionaries; without them the
    // read would be refused, as a missing required field is an error.
    korv::DataTable table = Serializer::ToData(*row.make()).value_or(korv::DataTable());
    // All listed fields are filled, so that as many as possible differ from what a new receiver
    // already holds.
    for (const FieldRow& f : row.fields) {
        korv::Value sample = Sample(f);
        // A null sample must not be stored, because it would replace the nested table that the
        // constructor provided. Any other sample replaces the value under its key: the -1 that
        // StartGameResponse writes under key 0 becomes 1000000000003.
        if (!sample.IsNull()) table[f.key] = std::move(sample);
    }
    // Only a few rows have records, for object fields that the constructor may leave unset. Their
    // fields have the kind Object, for which the loop above stores nothing, so the two loops do
    // not overwrite each other.
    for (const auto& [key, make] : row.records) {
        // The record is built only to get its table. The object itself is never attached to the
        // message; the receiver has to create its own from the nested table.
        const std::unique_ptr<korv::Serializable> record = make();
        // The nested table has only the record's constructor values, with no samples. The fields
        // of a record class are tested by its own row where it has one, as CardUsedEvent does.
        korv::DataTable nested = Serializer::ToData(*record).value_or(korv::DataTable());
        // A record of a bound class travels with its class id.
        if (const int id = Serializer::GetClassId(record->GetClassInfo()); id > 0)
            nested[Serializer::KEY_TYPE] = korv::Value(int32_t{id});
        // The class id has to be in the nested table by now, since the table is moved into the
        // value and is not usable afterwards. The assignment also replaces whatever the
        // constructor may have written under this key.
        table[key] = korv::Value(std::move(nested));
    }
    // A second, untouched object from the same row. It holds nothing but constructor values, so
    // every sample found in its output must have come through the read.
    const std::unique_ptr<korv::Serializable> received = row.make();
    // Fills the existing object in place; the class is fixed by the row, so no class id is needed
    // for the outer table.
    Serializer::FromData(table, *received);
    // Written by the same function that produced the starting table, so both follow the same rules
    // about which fields are left out.
    const korv::DataTable again = Serializer::ToData(*received).value_or(korv::DataTable());
    // The received table goes first and the expected one second; the loop in the comparison runs
    // over the keys of the second. A field that the receiver writes although the input did not
    // have it shows up in the count.
    ExpectSameTable(again, table);
}

// Gives each instance the name of its class, so that a failure or a test filter reads
// Catalogue/WireTable.RoundTripKeepsEveryValue/StartGameRequest and not a row number that shifts
// with every new row.
std::string RowName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name = Rows()[info.param].className;
    std::string out;
    // GoogleTest allows only letters, digits and underscores in these names, so the colons of
    // nested classes are dropped: GameReadyEvent::OpponentData becomes GameReadyEventOpponentData.
    // Any other special character in a className would have to be handled here as well.
    for (char c : name)
        if (c != ':') out += c;
    return out;
}

// The range excludes its end, so it gives exactly the indexes 0 to size - 1, and a new row is
// picked up without a change here. The explicit size_t makes the range produce the parameter type
// of the fixture, since a plain 0 would be an int.
INSTANTIATE_TEST_SUITE_P(Catalogue, WireTable, ::testing::Range<size_t>(0, Rows().size()), RowName);

}  // namespace
