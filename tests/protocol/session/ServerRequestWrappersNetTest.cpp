// Every operation wrapper through the online session and a scripted peer: the
// code and the fields on the wire, and whether the caller's callback runs on
// the answer. Then the wrappers that send nothing, change the account first or
// post-process the answer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/Piggybank.h"
#include "account/UtilitesAccount.h"
#include "account/OperationsCalculator.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/DeviceInfo.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/SceneLoading.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "data/economy/PiggybankItemsDB.h"
#include "data/economy/PiggybanksDB.h"
#include "data/economy/PvpGroupsDB.h"
#include "data/economy/RevolverSuggestionsDB.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/ResponseFactory.h"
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
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"
#include "protocol/messages/operations/PvpTokensFillRequest.h"
#include "protocol/messages/operations/ReceiveADVRequest.h"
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
#include "rules/engine/GameOperations.h"
#include "rules/engine/LevelUpRequest.h"
#include "rules/engine/SyncGameRequest.h"
#include "rules/engine/UseCardRequest.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "core/Files.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/TempDir.h"

namespace KorvaneServer {
namespace {

using korv::Value;
using korv::net::StatusCode;
using korv::test::FakePeer;
using GameData::AccountData;
using Operations::AbstractOperation;
using Operations::AbstractResponse;
using Operations::OperationCodes;
using Enums = GameData::AccountDataEnums;
using Listener = ServerRequest::ResponseListener;


// The fixture behind these tests. ServerRequest, the account and the data tables are process-wide,
// so a test works on shared statics and not on an object of its own. What goes out is read from
// Peer().Sends(); an answer is handed to the peer and takes effect for the checks once the host
// has run a frame.
class WrappersOnlineTest : public korv::test::OnlineSessionTest {
protected:
    // The order matters. The statics are reset before the session goes online, the account is
    // installed once the session is up, and the tables are filled last, after the GameDataManager
    // reset. A test that needs other state, such as PvP or another rating, changes it on top of
    // this.
    void SetUp() override {
        ServerRequest::ResetForTests();
        UtilitesAccount::ResetForTests();
        // Authorize loads the data first: from an empty folder here, never the machine's.
        korv::Files::SetResourcesRoot(data.Path().string());
        // The persistent folder lies under the same temporary directory as the resources root, but
        // in a subfolder, so files written there don't turn up among the data files that Authorize
        // looks for.
        korv::Files::SetPersistentDataPath((data.Path() / "persistent").string());
        GameDataManager::ResetForTests();
        GoOnline();
        auto account = std::make_unique<AccountData>();
        // Five currencies of 1000 each make a local charge readable as a plain difference: a price
        // of {10, 0, 0, 0, 0} must leave cash[0] at 990, and {0, 5, 0, 0, 0} must leave cash[1] at
        // 995.
        account->cash = {1000, 1000, 1000, 1000, 1000};
        // Guarantees an entry for each mate up to MATES_COUNT, because FinishMateRest and
        // GetMateData address a mate's record by its enum value.
        account->matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(1, 0));
        // Ownership passes to ServerRequest here. From now on the tests reach the account through
        // Account(), and SetAccount(nullptr) takes it away again.
        ServerRequest::SetAccount(std::move(account));
        FillTables();
    }
    // Undoes what SetUp and the test bodies put into process-wide state. Rows, paths or an account
    // left behind would be seen by the next test in the same binary and could make it pass or fail
    // depending on the run order.
    void TearDown() override {
        ServerRequest::ResetForTests();
        UtilitesAccount::ResetForTests();
        GameDataManager::ResetForTests();
        korv::Files::ResetForTests();
        // This table and the four after it are the ones FillTables fills. A table added there
        // needs its Clear() here as well.
        GameData::MissionsDB::Instance().Clear();
        GameData::PiggybanksDB::Instance().Clear();
        GameData::PiggybankItemsDB::Instance().Clear();
        GameData::PvpGroupsDB::Instance().Clear();
        GameData::RevolverSuggestionsDB::Instance().Clear();
        // FillTables doesn't touch this table; the post-processing test fills it with its own
        // rules. Clearing it here keeps those rules out of later tests, which would otherwise find
        // them joined to their tournaments.
        GameData::PersonalTournamentsRulesDB::Instance().Clear();
    }

    // Puts in the few rows the wrappers look up, with ids and amounts that reappear in the
    // expected wire values. It is static so that a lambda without captures can call it, as the
    // Authorize row does to refill the tables in the middle of its test.
    static void FillTables() {
        GameData::MissionData mission;
        // Mission 5 is the one that StartGame is called with and that the tests store as
        // savedMissionId, so the table has to know it.
        mission.id = 5;
        mission.sceneName = "m5";
        GameData::MissionData tutorial;
        // The tutorial mission takes its id from GameParameters and not from a literal, so this
        // row keeps matching what StartTutorialMission writes into savedMissionId.
        tutorial.id = GameParameters::newTutorialMissionId;
        tutorial.sceneName = "tutorial";
        korv::testing::FillRows<GameData::MissionsDB>(std::vector<GameData::MissionData>{mission, tutorial});
        GameData::PiggybankData piggy;
        // Piggybank 7 feeds two requests. SetPiggybankEndTime must send the 3600 as piggyLifeTime,
        // and CheckPiggybankFilling must send the rate as a fraction: 50 here becomes 0.5 on the
        // wire.
        piggy.id = 7;
        piggy.piggyTimerDuration = 3600;
        piggy.fillingRate = 50;
        korv::testing::FillRows<GameData::PiggybanksDB>(std::vector<GameData::PiggybankData>{piggy});
        GameData::PiggybankItemData item;
        item.id = 1;
        // Ties the item to piggybank 7. Its targetFilling of 40 is what CheckPiggybankFilling must
        // send as maxFilling. With a multiplier of 1 in the row, the multiplier on the wire equals
        // the 2 passed by the caller.
        item.piggyId = 7;
        item.fillingRank = 1;
        item.multiplier = 1;
        item.targetFilling = 40;
        item.enabled = true;
        korv::testing::FillRows<GameData::PiggybankItemsDB>(std::vector<GameData::PiggybankItemData>{item});
        GameData::PvpGroupData group;
        // Group 0 sets the rating from which UpdateLegendaryPlace sends its request. The tests use
        // both sides of the bound: 2500 and exactly 2000 send, 1999 doesn't.
        group.id = 0;
        group.requiredRating = 2000;
        korv::testing::FillRows<GameData::PvpGroupsDB>(std::vector<GameData::PvpGroupData>{group});
        GameData::RevolverSuggestion offer;
        // GetFreeOffer is called with "FREE_GIFT" while the row says "free_gift", so the lookup
        // must ignore case. What travels is the numeric id 31, not the string.
        offer.id = 31;
        offer.strId = "free_gift";
        korv::testing::FillRows<GameData::RevolverSuggestionsDB>(std::vector<GameData::RevolverSuggestion>{offer});
    }

    // Dereferences without a check, so it may be used only while an account is set. After
    // SetAccount(nullptr) a test must not call it.
    AccountData& Account() { return *ServerRequest::account(); }
    size_t SendCount() { return Peer().Sends().size(); }

    // Answers the request of the send with an empty answer of its code's class
    // (with the records an answer must hold).
    void AnswerEmpty(const FakePeer::Sent& sent) {
        // The factory picks the answer class from the operation code of the request, so the loop
        // over the wrappers needs no answer of its own per row. The result comes back as the base
        // class, hence the casts below to reach the two classes that need a record.
        auto answer = Operations::ResponseFactory::CreateEmpty(static_cast<OperationCodes>(sent.code));
        if (auto* pass = dynamic_cast<Operations::GetCurrentBattlePassDataResponse*>(answer.get()))
            pass->battlePassAccountData = std::make_unique<KorvaneCommon::BattlePassAccountData>();
        if (auto* personal = dynamic_cast<Operations::GetPersonalTournamentsResponse*>(answer.get()))
            personal->PersonalTournamentStates = std::make_shared<korv::List<GameData::PersonalTournamentState>>();
        // The answer repeats the UID that the request carried. That is how the session finds the
        // pending request, and with it the caller's listener; an answer with another UID would not
        // belong to this send.
        answer->requestUID = SentUid(sent);
        answer->serverTimestampUTC = 5'000'000;
        // The answer is serialised and goes in as wire data with return code 0, so decoding is
        // part of what is tested. No frame is run here, unlike in Answer(): the caller has to run
        // one before it looks at the effects.
        Peer().Respond(sent.code, 0, *Utils::Serializer::ToData(*answer));
    }
    // Answers the last send with this answer (its UID set).
    void Answer(AbstractResponse& answer) {
        // Takes the newest send, so Answer() must be called right after the request it is meant
        // for, and at least one request must have gone out. The copy stays valid even if handling
        // the answer makes the peer record more sends.
        const FakePeer::Sent sent = Peer().Sends().back();
        answer.requestUID = SentUid(sent);
        answer.serverTimestampUTC = 5'000'000;
        // The operation code is the one of the request, not one taken from the answer object. A
        // test can therefore pass in an answer of another class and still have it arrive under the
        // code that the session is waiting for.
        Peer().Respond(sent.code, 0, *Utils::Serializer::ToData(answer));
        host.Frame();
    }

    // Declared as a member so the directory exists before SetUp points the resources root and the
    // persistent path at it.
    korv::test::TempDir data;
    CapturingLogSink log;
    // Records scene changes instead of loading anything. A refused request asks for
    // "ConnectionScene", so an empty loadedLevels is the sign that no wrapper was refused.
    korv::RecordingSceneLoader scenes;
    // Must stay below scenes. It holds a pointer to the recorder, and since members are destroyed
    // in reverse order, the scoped loader goes first and never points at a dead recorder.
    korv::ScopedSceneLoader scopedScenes{&scenes};
};

// The wire value of a request's field, named as its class names it.
const Value* FieldOnWire(const FakePeer::Sent& sent, const korv::ClassInfo& info, const std::string& field) {
    // Translates the field's name to its wire code through the class info, then looks that code up
    // in the sent table. Tests can thus name fields as the request class does and need not repeat
    // wire codes.
    for (const korv::FieldInfo& f : info.fields)
        if (f.name == field) return sent.table.Find(f.code);
    // A name the class doesn't know is a mistake in the test and is reported here. A known field
    // that is absent from the wire gives a null result without a report, so callers must check the
    // pointer before they use it.
    ADD_FAILURE() << info.name << " has no field " << field;
    return nullptr;
}

// One wrapper call with what it must put on the wire. Rows run in table order against the same
// session and account, so a row sees what the ones before it changed.
struct Row {
    std::string name;
    // Receives the loop's counting listener. Wrappers that take no listener ignore the argument,
    // and their rows set callback to false.
    std::function<void(Listener)> call;
    OperationCodes code;
    // A reference to the class's static info, which outlives the table. It serves to find wire
    // codes by field name; the row doesn't own it.
    const korv::ClassInfo& info;
    // The fields to check, not the full request: one that isn't listed goes unchecked, and an
    // empty list checks the code and the UID alone. The C++ type of the value counts too, which is
    // why rows write uint8_t{2} or int64_t{3600} where a bare literal would make an int.
    std::vector<std::pair<std::string, Value>> fields;
    // True means that the listener must run exactly once for the answer, false that it must not
    // run at all.
    bool callback;
};

// Gives the rows one way to get at the info of a request class. A class without StaticClassInfo()
// fails to compile here instead of failing at run time.
template <class Request>
const korv::ClassInfo& InfoOf() {
    return Request::StaticClassInfo();
}


// Keeps the rows short. It expands where it is used, so names such as LoginRequest resolve through
// the using directive inside the test, while the game operations need their namespace spelled out.
#define INFO(R) InfoOf<R>()

// Calls the wrappers one after another on a single connection. For each row it checks that exactly
// one request goes out with the right code, a UID and the listed fields, then answers it and
// counts the listener's calls. Giving each request its answer before the next row starts keeps a
// late answer from being counted for another row.
TEST_F(WrappersOnlineTest, EveryWrapperSendsItsRequestWithItsFields) {
    using namespace Operations;
    using GameOperations::ReserveQteTimeRequest;
    using V = std::vector<int32_t>;
    // PlayerReadyForTurn and ReserveQteTime send nothing outside PvP, so without this their rows
    // would fail on the count of sends. StartGame and StartPVPDuel state isPvp themselves, and
    // their rows expect false and true.
    ServerRequest::SetPVP(true, GameType::PVP_DUEL);
    // The battle commands read this static by themselves; it isn't an argument. The 17 must match
    // the constant turn below, which the rows expect as unitTurnIndex.
    ServerRequest::unitTurnIndex = 17;
    // Above the 2000 of group 0, so that the UpdateLegendaryPlace row does send.
    Account().pvpRating = 2500;
    Account().savedMissionId = 5;
    // The set goes out as an array in insertion order: 4 and 9 must arrive as {4, 9}. Adding them
    // the other way round would call for another expected value in the CraftCard(runes) row.
    korv::HashSet<int32_t> runes;
    runes.Add(4);
    runes.Add(9);
    korv::Dictionary<int32_t, int32_t> deck{{11, 2}};
    korv::List<SyncGameResponse::UnitInfo> units(1);
    // The record names piggybank 7, so the object built from it can be matched with the rows of
    // FillTables. CheckPiggybankFilling then has its rate of 0.5 and its limit of 40 to send.
    AccountData::AccountPiggybankData piggyRecord;
    piggyRecord.piggyId = 7;
    const GameData::Piggybank piggy(piggyRecord, Account());
    // Two ids but three deltas: lists of unequal length must still lead to one request. The row
    // checks no fields, so it says nothing about how the pairs are formed.
    const std::vector<int32_t> ids{3, 4}, deltas{5, 6, 7};
    const int32_t turn = 17;
    // Enums travel as int32_t, so expected values are cast to match. The conversion takes the
    // enum's number as it is and hides no mapping.
    auto e = [](auto v) { return static_cast<int32_t>(v); };
    // Mind the numbering of the enums in the expected values. PlayerUnits::Mate2 goes out as 2,
    // yet AccountData::Mate::Mate3 is 2 as well, since that enum counts from zero;
    // CraftLevel::Level3 is also 2. UseCard, UseCardAsMove and EquipCard share one code and differ
    // by action: 2, 1 and 4. Lambdas that capture by reference rely on the locals above living as
    // long as the table.
    const std::vector<Row> rows = {
        // Connection and account.
        {"Login", [](Listener) { ServerRequest::Login("player", "dev", true); }, OperationCodes::Login, INFO(LoginRequest),
         {{"login", "player"}, {"deviceId", "dev"}, {"isTutorialStarting", true}, {"clientVersion", "1.4.44"},
          {"provider", e(Store::GooglePlay)}}, false},
        {"Authorize", [](Listener) {
             // Authorize reads the data files before it sends, and the resources root is an empty
             // folder, so the tables come back without rows.
             ServerRequest::Authorize("player", "dev", "Name", "gc", false);
             // Later rows depend on these tables: GetFreeOffer needs offer 31, SetPiggybankEndTime
             // the 3600 of piggybank 7, and UpdateLegendaryPlace the rating of group 0. Without
             // the refill they would fail far away from the cause.
             FillTables();  // the data load emptied them
         },
         OperationCodes::Authorize, INFO(AuthorizationRequest),
         {{"login", "player"}, {"deviceId", "dev"}, {"userName", "Name"}, {"isRecconecting", false},
          {"oldGameCenterId", "gc"}, {"provider", e(Store::GooglePlay)}, {"buildType", "Release"}}, false},
        {"SendAuthToken", [](Listener) { ServerRequest::SendAuthToken({1, 2}); }, OperationCodes::SaveRefreshToken,
         INFO(SaveRefreshTokenRequest), {{"authenticationToken", std::vector<uint8_t>{1, 2}}}, false},
        {"RevokeToken", [](Listener l) { ServerRequest::RevokeToken(l); }, OperationCodes::RevokeToken,
         INFO(RevokeRefreshTokenRequest), {}, true},
        {"DeleteAccountRequest", [](Listener) { ServerRequest::DeleteAccountRequest("a@b.c"); },
         OperationCodes::DeleteAccount, INFO(DeleteAccountRequest), {{"email", "a@b.c"}}, false},
        {"CancelAccountDeletion", [](Listener) { ServerRequest::CancelAccountDeletion(); },
         OperationCodes::CancelDeleteAccount, INFO(CancelAccountDeletionRequest), {}, false},
        {"ResetAccountProgress", [](Listener l) { ServerRequest::ResetAccountProgress(l); },
         OperationCodes::ResetAccountProgress, INFO(ResetAccountProgressRequest), {}, true},
        // Games.
        {"StartGame", [](Listener l) { ServerRequest::StartGame(5, {Enums::PlayerUnits::Mate1}, Enums::ArmorType::Scout, false, l, true, 3); },
         OperationCodes::StartGame, INFO(StartGameRequest),
         {{"missionId", 5}, {"isPvp", false}, {"selectedMates", V{1}}, {"selectedArmor", 2}, {"isWaitForRealPlayer", true},
          {"currentWave", 3}}, true},
        {"StartPVPDuel", [](Listener l) { ServerRequest::StartPVPDuel(12, l); }, OperationCodes::StartGame,
         INFO(StartGameRequest),
         {{"missionId", -1}, {"isPvp", true}, {"selectedMates", V{}}, {"selectedArmor", 0}, {"selectedDuelUnit", 12},
          {"gameType", e(GameType::PVP_DUEL)}}, true},
        {"StartTutorialMission(true)", [](Listener) { ServerRequest::StartTutorialMission(true); },
         OperationCodes::ReconnectGame, INFO(ReconnectGameRequest), {{"forceRestart", true}}, false},
        {"ReconnectGame", [this](Listener) {
             // Rows before this one change the saved mission; StartPVPDuel leaves it at -1.
             // Putting back 5, a mission the table holds, makes this row independent of them. The
             // lambda captures this because Account() is a member of the fixture.
             Account().savedMissionId = 5;
             ServerRequest::ReconnectGame();
         }, OperationCodes::ReconnectGame,
         INFO(ReconnectGameRequest), {}, false},
        {"AbortMatchMaking", [](Listener l) { ServerRequest::AbortMatchMaking(true, l); }, OperationCodes::AbortMatchMaking,
         INFO(AbortMatchMakingRequest), {{"playWithBot", true}}, true},
        {"AbortGame", [](Listener) { ServerRequest::AbortGame(); }, OperationCodes::AbortGame, INFO(AbortGameRequest),
         {{"unitTurnIndex", turn}}, false},
        {"RestartGame", [](Listener) { ServerRequest::RestartGame(); }, OperationCodes::RestartGame,
         INFO(RestartGameRequest), {{"unitTurnIndex", turn}}, false},
        {"EndArenaGame", [](Listener) { ServerRequest::EndArenaGame(); }, OperationCodes::EndArenaGame,
         INFO(EndArenaGameRequest), {}, false},
        // Battle commands.
        {"SendGameReady", [](Listener) { ServerRequest::SendGameReady(); }, OperationCodes::ClientReady,
         INFO(ClientReadyRequest), {{"unitTurnIndex", turn}}, false},
        {"UseCard", [](Listener) { ServerRequest::UseCard(1, 200, 3, 4, false, 80, 9, {200, 201}); },
         OperationCodes::UseCard, INFO(GameOperations::UseCardRequest),
         {{"cardIndex", 1}, {"cardId", 200}, {"targetCellI", 3}, {"targetCellJ", 4}, {"qtePercent", 80}, {"unitId", 9},
          {"cardsInHand", V{200, 201}}, {"action", uint8_t{2}}, {"unitTurnIndex", turn}}, false},
        {"UseCardAsMove", [](Listener) { ServerRequest::UseCardAsMove(1, 200, 3, 4, UnitDirection::Down, 9, {200}); },
         OperationCodes::UseCard, INFO(GameOperations::UseCardRequest),
         {{"qtePercent", -1}, {"action", uint8_t{1}}, {"moveDirection", e(UnitDirection::Down)}}, false},
        {"EquipCard", [](Listener) { ServerRequest::EquipCard(1, 200, 2, true, 9, {200}); }, OperationCodes::UseCard,
         INFO(GameOperations::UseCardRequest),
         {{"equipSlot", 2}, {"action", uint8_t{4}}, {"targetCellI", 0}, {"targetCellJ", 0}}, false},
        {"SetUnitDirection", [](Listener) { ServerRequest::SetUnitDirection(UnitDirection::Left); },
         OperationCodes::ChangeUnitDirection, INFO(GameOperations::ChangeUnitDirectionRequest),
         {{"direction", e(UnitDirection::Left)}}, false},
        {"EndTurn", [](Listener) { ServerRequest::EndTurn(); }, OperationCodes::EndTurn,
         INFO(GameOperations::EndTurnRequest), {{"unitTurnIndex", turn}}, false},
        {"DropCards", [](Listener) { ServerRequest::DropCards(9, {1, 2}); }, OperationCodes::DropCards,
         INFO(GameOperations::DropCardsRequest), {{"unitId", 9}, {"cardsToDrop", V{1, 2}}}, false},
        {"ReviveMainHero", [](Listener) { ServerRequest::ReviveMainHero(); }, OperationCodes::ReviveMainHero,
         INFO(ReviveMainHeroRequest), {{"unitTurnIndex", turn}}, false},
        {"PlayerReadyForTurn", [](Listener) { ServerRequest::PlayerReadyForTurn(); }, OperationCodes::PlayerReadyForTurn,
         INFO(PlayerReadyForTurn), {}, false},
        {"ReserveQteTime", [](Listener) { ServerRequest::ReserveQteTime(); }, OperationCodes::ReserveQteTime,
         INFO(ReserveQteTimeRequest), {}, false},
        {"SendSyncGameRequest", [&](Listener) { ServerRequest::SendSyncGameRequest(units); }, OperationCodes::SyncGame,
         INFO(GameOperations::SyncGameRequest), {}, false},
        // Cards, decks, armours and mates.
        {"ModifyDeck", [&](Listener) { ServerRequest::ModifyDeck(3, deck, "Deck"); }, OperationCodes::ModifyDeck,
         INFO(ModifyDeckRequest), {{"deckId", 3}, {"deckName", "Deck"}}, false},
        {"AddDeck", [](Listener l) { ServerRequest::AddDeck("New", Enums::ArmorType::Juggernaut, l); }, OperationCodes::AddDeck,
         INFO(AddDeckRequest), {{"deckName", "New"}, {"armorType", 1}}, true},
        {"RemoveDeck", [](Listener l) { ServerRequest::RemoveDeck(4, l); }, OperationCodes::RemoveDeck,
         INFO(RemoveDeckRequest), {{"deckId", 4}}, true},
        {"SelectCurrentDeck", [](Listener l) { ServerRequest::SelectCurrentDeck(4, l); }, OperationCodes::SelectCurrentDeck,
         INFO(SelectCurrentDeckRequest), {{"deckId", 4}}, true},
        {"GetDecksIdForArmor", [](Listener l) { ServerRequest::GetDecksIdForArmor(Enums::ArmorType::Skyleader, l); },
         OperationCodes::GetArmorDeckIds, INFO(GetArmorDeckIdsRequest), {{"armorType", 3}}, true},
        {"UnlockUpgradeSlot", [](Listener) { ServerRequest::UnlockUpgradeSlot(2, GameData::UpgradeData::TargetType::HeroPowerArmor, 40); },
         OperationCodes::UnlockUpgradeSlot, INFO(UnlockUpgradeSlotRequest),
         {{"slotIndex", 2}, {"upgradeId", 40}, {"targetType", e(GameData::UpgradeData::TargetType::HeroPowerArmor)}}, false},
        {"ApplyUpgrades", [](Listener) { ServerRequest::ApplyUpgrades({5, 6}); }, OperationCodes::SelectUpgrades,
         INFO(SelectUpgradesRequest), {{"upgradesIds", V{5, 6}}}, false},
        {"DisassembleCard", [](Listener l) { ServerRequest::DisassembleCard(200, 3, l, true); }, OperationCodes::DisassembleCard,
         INFO(DisassembleCardRequest), {{"cardId", 200}, {"count", 3}, {"cardsUseCheckIsSkipped", true}}, true},
        {"UpgradeCard", [](Listener) { ServerRequest::UpgradeCard(200, 2, false); }, OperationCodes::UpgradeCards,
         INFO(UpgradeCardsRequest), {{"cardId", 200}, {"count", 2}, {"cardsUseCheckIsSkipped", false}}, false},
        {"CraftCard", [](Listener l) { ServerRequest::CraftCard(GameData::AccountUtils::CraftLevel::Level3, true, l); },
         OperationCodes::CraftCards, INFO(CraftCardRequest), {{"craftLevel", 2}, {"useCraftEnhancer", true}}, true},
        {"CraftCard(runes)", [&](Listener l) { ServerRequest::CraftCard(runes, l); }, OperationCodes::CraftCards,
         INFO(CraftCardRequest),
         {{"craftLevel", GameParameters::craftLevel}, {"useCraftEnhancer", false}, {"usedRunes", korv::ObjectArray{Value(4), Value(9)}}}, true},
        {"SaveBrokenCard", [](Listener l) { ServerRequest::SaveBrokenCard(l); }, OperationCodes::SaveCard,
         INFO(SaveCardRequest), {}, true},
        {"LogSaveBrokenCard", [](Listener) { ServerRequest::LogSaveBrokenCard(200, 3, true); }, OperationCodes::LogSaveCard,
         INFO(LogSaveCardRequest), {{"cardId", 200}, {"cardRarity", 3}, {"isPurchase", true}}, false},
        {"MergeShards", [](Listener l) { ServerRequest::MergeShards(200, l); }, OperationCodes::ShardsMerge,
         INFO(MergeShardsRequest), {{"cardId", 200}}, true},
        {"LevelUp", [](Listener l) { ServerRequest::LevelUp(Enums::ArmorType::Scout, l); }, OperationCodes::Levelup,
         INFO(GameOperations::LevelUpRequest), {{"armorType", 2}}, true},
        {"UpgradeMate", [](Listener l) { ServerRequest::UpgradeMate(AccountData::Mate::Mate3, l); }, OperationCodes::UpgradeMate,
         INFO(UpgradeMateRequest), {{"mate", 2}}, true},
        {"FinishMateRest", [](Listener) { ServerRequest::FinishMateRest(Enums::PlayerUnits::Mate2, {10, 0, 0, 0, 0}); },
         OperationCodes::FinishMateRest, INFO(FinishMateRestRequest), {{"mate", 2}, {"userPrice", V{10, 0, 0, 0, 0}}}, false},
        {"UnlockArmor", [](Listener) { ServerRequest::UnlockArmor(Enums::ArmorType::Juggernaut); }, OperationCodes::UnlockArmor,
         INFO(UnlockArmorRequest), {{"armorType", 1}}, false},
        // Shop, offers and currency.
        {"OpenBooster", [](Listener l) { ServerRequest::OpenBooster(l); }, OperationCodes::OpenBooster,
         INFO(OpenBoosterRequest), {}, true},
        {"UnlockAddon", [](Listener l) { ServerRequest::UnlockAddon(l, {0, 5}, 77); }, OperationCodes::UnlockAddon,
         INFO(UnlockAddonRequest), {{"priceArray", V{0, 5}}, {"rewardId", 77}}, true},
        {"ConvertCash", [](Listener) { ServerRequest::ConvertCash(ConvertCashRequestEnums::CashConversionPack::CraftRunesPack2); },
         OperationCodes::ConvertCash, INFO(ConvertCashRequest), {{"conversionPack", 6}}, false},
        {"BuyRewardForCash", [](Listener l) { ServerRequest::BuyRewardForCash({1, 2}, 3, 4, 5, 6, l); },
         OperationCodes::BuyRewardForCash, INFO(BuyRewardForCashRequest),
         {{"price", V{1, 2}}, {"rewardId", 3}, {"shopResourceId", 4}, {"offerId", 5}, {"offerVariantId", 6}}, true},
        {"AddCash", [](Listener l) { ServerRequest::AddCash({0, 0, 3}, l); }, OperationCodes::AddCash, INFO(AddCashRequest),
         {{"cash", V{0, 0, 3}}}, true},
        {"GetFreeOffer", [](Listener l) { ServerRequest::GetFreeOffer("FREE_GIFT", l); }, OperationCodes::GetFreeOffer,
         INFO(GetFreeOfferRequest), {{"offerId", 31}}, true},
        {"UpdateShopCounter", [](Listener l) { ServerRequest::UpdateShopCounter(8, l); }, OperationCodes::UpdateBuyCounter,
         INFO(UpdateShopCounterRequest), {{"counterId", 8}, {"delta", 1}}, true},
        {"UpdateDiscounts", [](Listener l) { ServerRequest::UpdateDiscounts(l); }, OperationCodes::UpdateDiscounts,
         INFO(UpdateDiscountsRequest), {{"clientStore", e(Store::GooglePlay)}}, true},
        {"RequestSuggestions", [](Listener l) { ServerRequest::RequestSuggestions(l); }, OperationCodes::ReceiveSuggestion,
         INFO(ReceiveSuggestionRequest), {}, true},
        {"ReportShowedSuggestion", [](Listener l) { ServerRequest::ReportShowedSuggestion("s1", l); },
         OperationCodes::ShowSuggestion, INFO(ShowSuggestionRequest), {{"strId", "s1"}}, true},
        {"MarkSuggestionAsCompleted", [](Listener l) { ServerRequest::MarkSuggestionAsCompleted("s2", l); },
         OperationCodes::MarkSuggestionAsCompleted, INFO(MarkSuggestionAsCompletedRequest), {{"strId", "s2"}}, true},
        {"OpenOwnedLootbox", [](Listener l) { ServerRequest::OpenOwnedLootbox(14, l); }, OperationCodes::OpenPendingLootbox,
         INFO(OpenPendingLootboxRequest), {{"lootboxId", 14}}, true},
        {"GetAccountSubsOffers", [](Listener l) { ServerRequest::GetAccountSubsOffers(l); }, OperationCodes::GetAccountSubsOffers,
         INFO(GetAccountSubsOffersRequest), {}, true},
        {"RecieveNextRewardOfSubsOffer", [](Listener l) { ServerRequest::RecieveNextRewardOfSubsOffer(15, l); },
         OperationCodes::RecieveNextSubsOfferReward, INFO(RecieveNextSubsOfferRewardRequest), {{"SubsOfferId", 15}}, true},
        {"BuySubsOffer", [](Listener l) { ServerRequest::BuySubsOffer({0, 1}, 16, l); }, OperationCodes::BuySubscriptionOffer,
         INFO(BuySubsOfferRequest), {{"Cash", V{0, 1}}, {"SubsOfferId", 16}}, true},
        // Rewards, cooldowns, counters and lobby data.
        {"GetDailyReward", [](Listener l) { ServerRequest::GetDailyReward(l); }, OperationCodes::GetDailyReward,
         INFO(GetDailyRewardRequest), {}, true},
        {"RedeemPromoCode", [](Listener l) { ServerRequest::RedeemPromoCode("CODE", l); }, OperationCodes::RedeemPromoCode,
         INFO(RedeemPromoCodeRequest), {{"promoCode", "CODE"}, {"promoType", 0}}, true},
        {"RedeemPromoSite(facebook)", [](Listener l) { ServerRequest::RedeemPromoSite(true, true, l); },
         OperationCodes::RedeemPromoCode, INFO(RedeemPromoCodeRequest), {{"promoType", 1}}, true},
        {"RedeemPromoSite(twitter)", [](Listener l) { ServerRequest::RedeemPromoSite(false, true, l); },
         OperationCodes::RedeemPromoCode, INFO(RedeemPromoCodeRequest), {{"promoType", 2}}, true},
        {"GetRewardById", [](Listener l) { ServerRequest::GetRewardById(21, l); }, OperationCodes::GetRewardById,
         INFO(GetRewardByIdRequest), {{"rewardId", 21}}, true},
        {"CheckPendingRewards", [](Listener l) { ServerRequest::CheckPendingRewards(l); }, OperationCodes::GetPendingRewards,
         INFO(GetPendingRewardsRequest), {{"claimRewards", false}}, true},
        {"ClaimPendingRewards", [](Listener l) { ServerRequest::ClaimPendingRewards(l); }, OperationCodes::GetPendingRewards,
         INFO(GetPendingRewardsRequest), {{"claimRewards", true}}, true},
        {"GetAlterRewards", [](Listener l) { ServerRequest::GetAlterRewards(true, l); }, OperationCodes::GetAlterReward,
         INFO(GetAlterRewardRequest), {{"isGetOnlyLast", true}}, true},
        {"RequestAltRewards", [](Listener l) { ServerRequest::RequestAltRewards(false, l); }, OperationCodes::GetAlterReward,
         INFO(GetAlterRewardRequest), {{"isGetOnlyLast", false}}, true},
        {"CheckCompletedAlterRewards", [](Listener l) { ServerRequest::CheckCompletedAlterRewards(l); },
         OperationCodes::CheckAlterReward, INFO(CheckAlterRewardRequest), {}, true},
        {"ChooseAltRewardItem", [](Listener l) { ServerRequest::ChooseAltRewardItem(2, l); }, OperationCodes::ChooseAlterReward,
         INFO(ChooseAlterRewardRequest), {{"choosenId", 2}}, true},
        {"MarkAppRated", [](Listener l) { ServerRequest::MarkAppRated(5, l); }, OperationCodes::MarkAppRated,
         INFO(MarkAppRatedRequest), {{"rating", 5}}, true},
        {"RequestRewardedVideo", [](Listener l) { ServerRequest::RequestRewardedVideo(l); }, OperationCodes::RewardedVideo,
         INFO(RewardedVideoRequest), {{"action", 0}}, true},
        {"RequestRewardedVideoWatched", [](Listener l) { ServerRequest::RequestRewardedVideoWatched(l); },
         OperationCodes::RewardedVideo, INFO(RewardedVideoRequest), {{"action", 1}}, true},
        {"RequestADV", [](Listener l) { ServerRequest::RequestADV(true, false, l); }, OperationCodes::ReceiveADV,
         INFO(ReceiveADVRequest), {{"isPvp", true}, {"isUserWin", false}}, true},
        {"LogEvent", [](Listener) { ServerRequest::LogEvent("Ev", {{"k", "v"}}); }, OperationCodes::LogEvent,
         INFO(LogEventRequest), {{"eventName", "Ev"}}, false},
        {"RequestInfoEvents", [](Listener l) { ServerRequest::RequestInfoEvents(l); }, OperationCodes::InfoEvents,
         INFO(InfoEventsRequest), {}, true},
        {"RequestSpecialMessages", [](Listener l) { ServerRequest::RequestSpecialMessages(l); },
         OperationCodes::LobbySpecialMessages, INFO(LobbySpecialMessagesRequest), {}, true},
        {"RequestUserCooldowns", [](Listener l) { ServerRequest::RequestUserCooldowns(l); }, OperationCodes::GetCoolDown,
         INFO(GetCoolDownRequest), {}, true},
        {"StartCooldown", [](Listener l) { ServerRequest::StartCooldown("k1", l); }, OperationCodes::StartCoolDown,
         INFO(StartCoolDownRequest), {{"key", "k1"}}, true},
        {"FinishCooldown", [](Listener l) { ServerRequest::FinishCooldown("k1", {0, 5, 0, 0, 0}, l); },
         OperationCodes::FinishCoolDown, INFO(FinishCoolDownRequest), {{"key", "k1"}, {"price", V{0, 5, 0, 0, 0}}}, true},
        {"UpdateEventsCounter", [](Listener l) { ServerRequest::UpdateEventsCounter(3, 9, l); }, OperationCodes::UpdateEventCounter,
         INFO(UpdateEventsCounterRequest), {{"CounterId", 3}, {"DeltaValue", int64_t{9}}}, true},
        {"CheckTokens", [](Listener l) { ServerRequest::CheckTokens(l); }, OperationCodes::TokensFill,
         INFO(PvpTokensFillRequest), {}, true},
        {"CheckEnergy", [](Listener l) { ServerRequest::CheckEnergy(l); }, OperationCodes::EnergyFill,
         INFO(EnergyFillRequest), {}, true},
        // Ratings, tournaments and skulls mode.
        {"UpdateLegendaryPlace", [](Listener) { ServerRequest::UpdateLegendaryPlace(); }, OperationCodes::UpdateLegendaryPlace,
         INFO(UpdateLegendaryPlaceRequest), {}, false},
        {"RequestPlayerRatingByRatingId", [](Listener l) { ServerRequest::RequestPlayerRatingByRatingId(6, l); },
         OperationCodes::GetRatingByCounter, INFO(GetRatingByCounterRequest), {}, true},
        {"RequestPlayerRatingTable", [](Listener l) { ServerRequest::RequestPlayerRatingTable(l); }, OperationCodes::GetTableRating,
         INFO(GetTableRatingRequest),
         {{"isPlayerIncluded", true}, {"offset", 0}, {"radius", GameParameters::ratingTableRadius}}, true},
        {"IncrementPlayerRating", [](Listener l) { ServerRequest::IncrementPlayerRating(6, 2, l); },
         OperationCodes::IncrementRatingCounter, INFO(IncrementRatingCounterRequest), {}, true},
        {"IncrementPlayerRatings", [&](Listener l) { ServerRequest::IncrementPlayerRatings(&ids, &deltas, l); },
         OperationCodes::IncrementRatingCounter, INFO(IncrementRatingCounterRequest), {}, true},
        {"PurchaseRatingCounter", [](Listener l) { ServerRequest::PurchaseRatingCounter(AccountData::PlayerRating::SkullsPvpWins, l); },
         OperationCodes::PurchaseRatingCounter, INFO(PurchaseRatingCounterRequest),
         {{"rating", e(AccountData::PlayerRating::SkullsPvpWins)}}, true},
        {"GetAccountRankData", [](Listener l) { ServerRequest::GetAccountRankData(l); }, OperationCodes::GetAccountRankData,
         INFO(GetAccountRankDataRequest), {}, true},
        {"RequestNewAccountsRatingTable", [](Listener l) { ServerRequest::RequestNewAccountsRatingTable(l); },
         OperationCodes::GetNewRatingTable, INFO(GetNewAccountsRatingTableRequest), {}, true},
        {"GetLeaguesSeasonData", [](Listener l) { ServerRequest::GetLeaguesSeasonData(l); }, OperationCodes::GetLeaguesSeasonData,
         INFO(GetLeaguesSeasonDataRequest), {}, true},
        {"ClaimPvpSeasonRewards", [](Listener l) { ServerRequest::ClaimPvpSeasonRewards(l); }, OperationCodes::ClaimPvpSeasonRewards,
         INFO(ClaimPvpSeasonRewardsRequest), {}, true},
        {"RequestCurrentTournaments", [](Listener l) { ServerRequest::RequestCurrentTournaments(l); },
         OperationCodes::GetCurrentTournaments, INFO(GetCurrentTournamentsRequest), {}, true},
        {"RequestLocalTournamentRating", [](Listener l) { ServerRequest::RequestLocalTournamentRating(1, 2, 3, l); },
         OperationCodes::LocalTournamentRating, INFO(LocalTournamentRatingRequest),
         {{"tournamentId", 1}, {"groupId", 2}, {"subgroup", 3}}, true},
        {"RequestGlobalTournamentRating", [](Listener l) { ServerRequest::RequestGlobalTournamentRating(1, 4, l); },
         OperationCodes::GlobalTournamentRating, INFO(GlobalTournamentRatingRequest),
         {{"tournamentId", 1}, {"currentTournamentId", 4}}, true},
        {"GetEarnedTournamentRewards", [](Listener l) { ServerRequest::GetEarnedTournamentRewards(1, l); },
         OperationCodes::EarnedTournamentRewards, INFO(GetEarnedTournamentRewardsRequest), {{"tournamentId", 1}}, true},
        {"ClaimTournamentRewardByPoints", [](Listener l) { ServerRequest::ClaimTournamentRewardByPoints(8, 1, l); },
         OperationCodes::PointsTournamentReward, INFO(GetPointsTournamentRewardRequest), {{"rewardId", 8}, {"tournamentId", 1}}, true},
        {"ClaimTournamentRewardByPlace", [](Listener l) { ServerRequest::ClaimTournamentRewardByPlace(8, 2, 1, 3, 4, true, l); },
         OperationCodes::PlaceTournamentReward, INFO(GetPlaceTournamentRewardRequest),
         {{"rewardId", 8}, {"currentTournamentId", 2}, {"tournamentId", 1}, {"groupId", 3}, {"subgroupId", 4}, {"isGlobal", true}},
         true},
        {"GetPersonalTournaments", [](Listener l) {
             // The wrapper wants a listener for its own answer class, so a small adapter passes
             // the typed pointer on as the base class. It captures l by value: the answer arrives
             // in a later frame, when the outer call has returned and a reference to its parameter
             // would dangle.
             ServerRequest::GetPersonalTournaments([l](std::shared_ptr<GetPersonalTournamentsResponse> r) { l(r); });
         },
         OperationCodes::GetPersonalTournaments, INFO(GetPersonalTournamentsRequest), {}, true},
        {"UpdateSkullsModeState", [](Listener l) { ServerRequest::UpdateSkullsModeState(l); }, OperationCodes::UpdateSkullsModeState,
         INFO(UpdateSkullsModeStateRequest), {{"rewardBox", -1}, {"startMission", false}}, true},
        {"OpenSkullsBox", [](Listener l) { ServerRequest::OpenSkullsBox(2, l); }, OperationCodes::UpdateSkullsModeState,
         INFO(UpdateSkullsModeStateRequest), {{"rewardBox", 2}}, true},
        {"StartSkullsMission", [](Listener l) { ServerRequest::StartSkullsMission(l); }, OperationCodes::UpdateSkullsModeState,
         INFO(UpdateSkullsModeStateRequest), {{"startMission", true}}, true},
        // Piggybanks, battle pass, daily tasks and hero path.
        {"ActivateAppropriatePiggyIds", [](Listener l) { ServerRequest::ActivateAppropriatePiggyIds(2, l); },
         OperationCodes::ActivateAppropriatePiggyIds, INFO(ActivateAppropriatePiggyIdsRequest), {{"piggiesAmount", 2}}, true},
        {"SetPiggybankEndTime", [](Listener l) { ServerRequest::SetPiggybankEndTime(7, l); }, OperationCodes::SetPiggybankEndTime,
         INFO(SetPiggybankEndTimeRequest), {{"piggyId", 7}, {"piggyLifeTime", int64_t{3600}}}, true},
        {"CheckPiggybankFilling", [&](Listener l) { ServerRequest::CheckPiggybankFilling(piggy, 2, l); },
         OperationCodes::UpdatePiggybank, INFO(UpdatePiggybankFillingRequest),
         {{"piggyId", 7}, {"fillingRate", 0.5f}, {"maxFilling", 40}, {"multiplier", 2}}, true},
        {"ToggleAccountPiggybanksActivation", [](Listener l) { ServerRequest::ToggleAccountPiggybanksActivation({7}, true, l); },
         OperationCodes::ToggleAccountPiggybankActivation, INFO(ToggleAccountPiggybanksActivationRequest),
         {{"PiggiesIds", V{7}}, {"AreActive", true}}, true},
        {"BuyPiggybank", [](Listener l) { ServerRequest::BuyPiggybank({7}, l); }, OperationCodes::BuyPiggybank,
         INFO(BuyPiggybankRequest), {{"PiggiesIds", V{7}}}, true},
        {"ClaimBattlePassReward", [](Listener l) { ServerRequest::ClaimBattlePassReward(3, true, l); },
         OperationCodes::ClaimBattlePassReward, INFO(ClaimBattlePassRewardRequest), {{"level", 3}, {"isPremium", true}}, true},
        {"GetCurrentBattlePassData", [](Listener l) {
             // Same adapter as for the personal tournaments. The typed listener runs only for an
             // answer of the right class, so the count also shows that the answer was decoded as
             // GetCurrentBattlePassDataResponse.
             ServerRequest::GetCurrentBattlePassData([l](std::shared_ptr<GetCurrentBattlePassDataResponse> r) { l(r); });
         },
         OperationCodes::GetCurrentBattlePassData, INFO(GetCurrentBattlePassDataRequest), {}, true},
        {"GetAccountBattlePassProgress", [](Listener l) { ServerRequest::GetAccountBattlePassProgress(l); },
         OperationCodes::GetAccountBattlePassProgress, INFO(GetAccountBattlePassProgressRequest), {}, true},
        {"GetDailyTasks", [](Listener l) { ServerRequest::GetDailyTasks([l](std::shared_ptr<DailyTaskResponse> r) { l(r); }); },
         OperationCodes::DailyTasks, INFO(DailyTasksRequest), {}, true},
        {"ClaimDailyTaskReward", [](Listener l) { ServerRequest::ClaimDailyTaskReward(6, l); }, OperationCodes::ClaimDailyTaskReward,
         INFO(ClaimDailyTaskRewardRequest), {{"taskId", 6}}, true},
        {"OpenHeroPathSlot", [](Listener l) { ServerRequest::OpenHeroPathSlot(l, 2); }, OperationCodes::OpenHeroPathSlot,
         INFO(OpenHeroPathSlotRequest), {{"slotId", 2}}, true},
    };
    for (const Row& row : rows) {
        // Adds the wrapper's name to a failure, since the checks below share their line numbers
        // across the whole table.
        SCOPED_TRACE(row.name);
        // The peer's list grows over the test and isn't cleared, so a row is judged by the growth
        // and not by the total.
        const size_t before = SendCount();
        // Lives for one pass of the loop and is captured by reference. The listener must therefore
        // run, if it runs, before the pass ends; answering the request and running a frame below
        // sees to that.
        int callbacks = 0;
        row.call([&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
        // A copy of the list. The reference sent points into it and stays valid while the answer
        // is handled, even if that makes the peer record further sends.
        const std::vector<FakePeer::Sent> sends = Peer().Sends();
        // Stops the test when nothing was sent: back() would then be the request of the row
        // before, and the checks below would judge the wrong one. More than one send is an error
        // as well.
        ASSERT_EQ(sends.size(), before + 1);
        const FakePeer::Sent& sent = sends.back();
        EXPECT_EQ(sent.code, static_cast<uint8_t>(row.code));
        // The UID is looked up by its key constant because it belongs to the base operation, not
        // to the fields a row lists. AnswerEmpty needs it right after this.
        EXPECT_NE(sent.table.Find(AbstractOperation::KEY_REQUEST_UID), nullptr);
        for (const auto& [field, value] : row.fields) {
            const Value* onWire = FieldOnWire(sent, row.info, field);
            // Has to be an assertion that stops, because the next line dereferences the pointer.
            ASSERT_NE(onWire, nullptr) << field;
            EXPECT_EQ(*onWire, value) << field << ": " << onWire->ToString();
        }
        AnswerEmpty(sent);
        host.Frame();
        // Compared as a count and not as a flag, so a listener that ran twice for one answer fails
        // too.
        EXPECT_EQ(callbacks, row.callback ? 1 : 0);
    }
    EXPECT_TRUE(scenes.loadedLevels.empty());  // no refusal on the way
}


// Covers the calls where a wrapper decides by itself not to send. The caller learns nothing from
// it: no request goes out and the listener isn't run, so code that waits for the listener must not
// rely on it in these cases.
TEST_F(WrappersOnlineTest, ConditionalWrappersSendNothing) {
    using namespace Operations;
    // Serves as the ids in one case and as the deltas in the other. Each of the two cases passes a
    // null pointer for the opposite list, which has to be enough to hold the request back.
    const std::vector<int32_t> ids{1};
    struct Case {
        std::string name;
        std::function<void(Listener)> call;
    };
    // Each case stands on the fixture's starting state. PvP is off because SetUp reset it and
    // nothing here switches it on; RedeemPromoSite gets neither of its two sites; "nothing"
    // matches no row of the offers table.
    const std::vector<Case> cases = {
        {"PlayerReadyForTurn outside PvP", [](Listener) { ServerRequest::PlayerReadyForTurn(); }},
        {"ReserveQteTime outside PvP", [](Listener) { ServerRequest::ReserveQteTime(); }},
        {"GetFreeOffer of an unknown offer", [](Listener l) { ServerRequest::GetFreeOffer("nothing", l); }},
        {"RedeemPromoSite(false, false)", [](Listener l) { ServerRequest::RedeemPromoSite(false, false, l); }},
        {"IncrementPlayerRatings without ids", [&](Listener l) { ServerRequest::IncrementPlayerRatings(nullptr, &ids, l); }},
        {"IncrementPlayerRatings without deltas", [&](Listener l) { ServerRequest::IncrementPlayerRatings(&ids, nullptr, l); }},
        {"UpdateLegendaryPlace below group 0", [](Listener) { ServerRequest::UpdateLegendaryPlace(); }},
        {"RequestPlayerRatingTableAtRange", [](Listener l) { ServerRequest::RequestPlayerRatingTableAtRange(l); }},
    };
    // One below the 2000 that group 0 requires, which pins the bound from below; the
    // post-processing test sends at exactly 2000.
    Account().pvpRating = 1999;
    for (const Case& c : cases) {
        int callbacks = 0;
        c.call([&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
        // Frames are run before the check, so a request or a listener call that is put off to a
        // later frame would be caught as well.
        host.Frames(2);
        // Looks at the whole list, not at the growth. Once a case sends something, the cases after
        // it fail too, so the first name reported is the one to look at.
        EXPECT_TRUE(Peer().Sends().empty()) << c.name;
        EXPECT_EQ(callbacks, 0) << c.name;
    }
    // With no account at all the wrappers must return early and not dereference it. This comes
    // last because the cases above, and Account() itself, need the account.
    ServerRequest::SetAccount(nullptr);
    ServerRequest::UpdateLegendaryPlace();
    // The return value tells the caller that no mission was started, both for a normal start and
    // for a forced restart.
    EXPECT_FALSE(ServerRequest::StartTutorialMission(false));
    EXPECT_FALSE(ServerRequest::StartTutorialMission(true));
    EXPECT_TRUE(Peer().Sends().empty());
}

// Shows that a start writes the selection into the account when the request is sent: none of the
// three requests gets an answer here, and the account has changed all the same. The second half
// shows that a refused start changes nothing and drops the connection.
TEST_F(WrappersOnlineTest, StartingAGameSetsTheAccountOrRefusesAndReturnsToTheConnectionScene) {
    RecordingLobbyController lobby;
    // Registers a pointer to a local object, so it has to be taken back before the test returns;
    // the last line does that.
    ClientServices::SetLobby(&lobby);
    // Set to true beforehand so that the check below proves StartGame cleared it; a false from the
    // start would prove nothing.
    ConnectionLogic::IsLoadedGame = true;
    ServerRequest::StartGame(5, {Enums::PlayerUnits::Mate1, Enums::PlayerUnits::Scout}, Enums::ArmorType::Juggernaut,
                             false, {}, false, 4);
    // Mates are kept in the order given, and the armour, the mission and the wave 4 are stored
    // next to them. The selection differs from what the duel leaves below, so both changes are
    // visible.
    EXPECT_EQ(Account().selectedMates, (std::vector<Enums::PlayerUnits>{Enums::PlayerUnits::Mate1, Enums::PlayerUnits::Scout}));
    EXPECT_EQ(Account().selectedArmor, Enums::ArmorType::Juggernaut);
    EXPECT_EQ(Account().savedMissionId, 5);
    EXPECT_EQ(ServerRequest::SelectedWave(), 4);
    EXPECT_FALSE(ConnectionLogic::IsLoadedGame);
    // A duel has no mission and no mates. It overwrites the selection of the previous start with
    // an empty list, PowerArmor and -1, so nothing of mission 5 is carried into it.
    ServerRequest::StartPVPDuel(12, {});
    EXPECT_TRUE(Account().selectedMates.empty());
    EXPECT_EQ(Account().selectedArmor, Enums::ArmorType::PowerArmor);
    EXPECT_EQ(Account().savedMissionId, -1);
    EXPECT_EQ(ServerRequest::SelectedWave(), 4);  // left as it was
    // Returns true because a request went out. The tutorial mission gets its own id and, like the
    // duel, an empty list of mates and PowerArmor, whatever was selected before.
    EXPECT_TRUE(ServerRequest::StartTutorialMission(false));
    EXPECT_EQ(Account().savedMissionId, GameParameters::newTutorialMissionId);
    EXPECT_TRUE(Account().selectedMates.empty());
    EXPECT_EQ(Account().selectedArmor, Enums::ArmorType::PowerArmor);
    // The lobby is asked once per start, in call order. The mission and the tutorial ask with
    // UNDEFINED and only the duel with PVP_DUEL.
    EXPECT_EQ(lobby.requestedGameTypes,
              (std::vector<GameType>{GameType::UNDEFINED, GameType::PVP_DUEL, GameType::UNDEFINED}));
    EXPECT_EQ(Peer().Sends().size(), 3u);
    EXPECT_TRUE(scenes.loadedLevels.empty());

    // Paused: refused, disconnected, back to the connection scene.
    ServerRequest::OnApplicationPause(true);
    // Taken after the pause, so a disconnect caused by the pause itself would not be counted with
    // those of the refused starts.
    const int disconnects = Peer().disconnects;
    // Asks for Scout on purpose. The account still holds PowerArmor from the tutorial, so a
    // refused start that wrote its selection anyway would show up in the armour check below.
    ServerRequest::StartGame(5, {}, Enums::ArmorType::Scout, false, {}, false, -1);
    ServerRequest::StartPVPDuel(3, {});
    EXPECT_EQ(Peer().Sends().size(), 3u);
    // One disconnect and one scene change for each refused start: two calls give two of both, and
    // the count of sends stays at three.
    EXPECT_EQ(Peer().disconnects, disconnects + 2);
    EXPECT_EQ(scenes.loadedLevels, (std::vector<std::string>{"ConnectionScene", "ConnectionScene"}));
    // The message names all three conditions. Connected and Authorized are true here, so the pause
    // alone is enough to refuse a request.
    EXPECT_TRUE(log.Contains("Can't send request! Paused: True, Connected: True, Authorized: True"));
    EXPECT_EQ(Account().selectedArmor, Enums::ArmorType::PowerArmor);
    ClientServices::SetLobby(nullptr);
}

// These wrappers take the price from the local account at once, without waiting for the answer; no
// answer is given in this test. Each charge works on what the one before left, so the order of the
// calls counts.
TEST_F(WrappersOnlineTest, LocalChargesChangeTheAccountBeforeSending) {
    // Any value other than zero will do: FinishMateRest must set it to 0 to end the rest, and a
    // zero beforehand would hide a missing write.
    Account().GetMateData(Enums::PlayerUnits::Mate2).timeWhenRested = 999'999'999;
    // A saved broken card of two elements, still in place when the first craft below clears it.
    // The charges in between must go through without needing it to be empty.
    Account().saveCard = {200, 3};
    ServerRequest::FinishMateRest(Enums::PlayerUnits::Mate2, {10, 0, 0, 0, 0});
    EXPECT_EQ(Account().GetMateData(Enums::PlayerUnits::Mate2).timeWhenRested, 0);
    EXPECT_EQ(Account().cash[0], 990);
    // Charges the second currency, 1000 - 5 = 995. The empty listener is allowed: a caller who
    // doesn't care about the answer can pass {}.
    ServerRequest::FinishCooldown("k", {0, 5, 0, 0, 0}, {});
    EXPECT_EQ(Account().cash[1], 995);
    int32_t delta = 0;
    // The expected price comes from the same calculator the game uses, so the test stays right
    // when the cost table changes. It has to be read before the purchase, in case the cost depends
    // on the account's state.
    const std::vector<int32_t> price =
        GameData::OperationsCalculator::GetRatingCost(AccountData::PlayerRating::SkullsPvpWins, delta);
    // Taken after the two charges above, since cash no longer holds 1000 throughout. The loop
    // below checks the difference in each currency that the price lists.
    const std::vector<int32_t> before = Account().cash;
    ServerRequest::PurchaseRatingCounter(AccountData::PlayerRating::SkullsPvpWins, {});
    for (size_t i = 0; i < price.size(); ++i) EXPECT_EQ(Account().cash[i], before[i] - price[i]);
    // Crafting clears the saved broken card, and only the elements there are.
    ServerRequest::CraftCard(GameData::AccountUtils::CraftLevel::Level1, false, {});
    // {200, 3} becomes {0, 0}: the elements are set to zero and the vector keeps its length.
    EXPECT_EQ(Account().saveCard, (std::vector<int32_t>{0, 0}));
    // With a single element, clearing must stop after index 0. A fixed write to two places would
    // run past the end of the vector. This call also takes the other overload, the one with runes,
    // with an empty set.
    Account().saveCard = {7};
    ServerRequest::CraftCard(korv::HashSet<int32_t>{}, {});
    EXPECT_EQ(Account().saveCard, std::vector<int32_t>{0});
    // The empty case: nothing to set to zero, and the vector must not grow to {0, 0}.
    Account().saveCard.clear();
    ServerRequest::CraftCard(GameData::AccountUtils::CraftLevel::Level1, false, {});
    EXPECT_TRUE(Account().saveCard.empty());
    // Mate rest, cooldown, rating purchase and three crafts make six. None of the local changes
    // replaces its request or sends a second one.
    EXPECT_EQ(Peer().Sends().size(), 6u);
}

// Two things about Authorize: which time it sends on a first login and on a reconnection, and how
// the device facts are joined into one string.
TEST_F(WrappersOnlineTest, AuthorizeKeepsTheLastTimeOnAReconnectionAndDescribesTheDevice) {
    // Each fact gets a value of its own, so two facts swapped in the description would change the
    // string that is compared at the end.
    auto device = std::make_shared<korv::FixedDeviceInfoProvider>();
    device->facts.model = "Board X";
    device->facts.graphicsDevice = "GPU";
    device->facts.graphicsDeviceVendor = "Vendor";
    device->facts.graphicsDeviceVersion = "2.1";
    device->facts.graphicsMemorySize = 256;
    device->facts.system = "Linux 6.1";
    device->facts.processorCount = 8;
    device->facts.processor = "CPU";
    device->facts.memoryMB = 4096;
    device->facts.maxTextureSize = 8192;
    // The provider is process-wide. The previous one is kept so that it can be put back at the end
    // and later tests don't describe this made-up device.
    auto previous = korv::DeviceInfo::SetProvider(device);
    korv::ManualClock clock;
    // The manual clock replaces the real one for the rest of this scope, so the times below change
    // only when the test moves them.
    korv::ScopedClock scoped(clock);
    // Reads the time from the newest request, as the peer saw it. The request is copied into a
    // local because the pointer from FieldOnWire leads into its table. A missing field gives -1,
    // which doesn't match a stored time and fails the comparison.
    const auto lastTime = [&] {
        const FakePeer::Sent sent = Peer().Sends().back();
        const Value* v = FieldOnWire(sent, Operations::AuthorizationRequest::StaticClassInfo(), "lastAuthorizationTime");
        return v ? *v->As<int64_t>() : -1;
    };
    clock.SetUtcMillis(1'000'000);
    ServerRequest::Authorize("p", "d", "u", "", false);
    // The static is compared with the wire value, so the test covers both that the time is
    // remembered and that the same time is sent.
    const int64_t first = ServerRequest::_lastAuthorizationTime;
    EXPECT_EQ(lastTime(), first);
    // Moves the clock well ahead before reconnecting. Had it stood still, a time taken anew would
    // equal the old one and the check below could not tell them apart.
    clock.SetUtcMillis(9'000'000);
    // With the last argument true, the stored time must neither be replaced nor left out: the
    // request repeats the time of the first authorization although the clock has moved by
    // 8,000,000 ms.
    ServerRequest::Authorize("p", "d", "u", "", true);
    EXPECT_EQ(ServerRequest::_lastAuthorizationTime, first);
    EXPECT_EQ(lastTime(), first);
    // Same clock, but not a reconnection, so now the time is taken anew and must be later than the
    // first.
    ServerRequest::Authorize("p", "d", "u", "", false);
    EXPECT_GT(ServerRequest::_lastAuthorizationTime, first);
    const FakePeer::Sent sent = Peer().Sends().back();
    const Value* model = FieldOnWire(sent, Operations::AuthorizationRequest::StaticClassInfo(), "deviceModel");
    ASSERT_NE(model, nullptr);
    // The whole string is compared, so the order of the facts, the separators and the build type
    // at the end are part of the expectation. The model stands in front of the bracket, and the
    // numbers go in without units.
    EXPECT_EQ(*model->As<std::string>(),
              "Board X[graphicsDeviceName: GPU; graphicsDeviceVendor: Vendor; graphicsDeviceVersion: 2.1; "
              "graphicsMemorySize: 256; operatingSystem: Linux 6.1; processorCount: 8; processorType: CPU; "
              "systemMemorySize: 4096; maxTextureSize: 8192; buildType:Release]");
    korv::DeviceInfo::SetProvider(previous);
}

// For some answers the facade stores data in the session or the account before it calls the
// listener, so a listener may read the new state at once. The parts below run in sequence on one
// account; Answer() replies to the newest request each time.
TEST_F(WrappersOnlineTest, PostProcessingStoresTheAnswerBeforeTheTypedListener) {
    using namespace Operations;
    // Battle pass: the session and the account take it first; a wrong answer class reaches nobody.
    int battlePassCalls = 0;
    // The checks sit inside the listener because the order is the point: checked after the frame,
    // they would pass even if the data were stored only after the call. The counter then proves
    // that the listener ran at all.
    ServerRequest::GetCurrentBattlePassData([&](std::shared_ptr<GetCurrentBattlePassDataResponse>) {
        ++battlePassCalls;
        EXPECT_TRUE(ServerRequest::BattlePassData.has_value());
        EXPECT_NE(Account().battlePass, nullptr);
    });
    GetCurrentBattlePassDataResponse pass;
    // The record has to be there before the answer is serialised, as in AnswerEmpty; here the
    // class is built by hand, so the test fills it in.
    pass.battlePassAccountData = std::make_unique<KorvaneCommon::BattlePassAccountData>();
    Answer(pass);
    EXPECT_EQ(battlePassCalls, 1);
    // Emptied so that the second request shows whether the wrong answer stores anything; otherwise
    // the data of the first answer would still be there.
    ServerRequest::BattlePassData.reset();
    ServerRequest::GetCurrentBattlePassData([&](std::shared_ptr<GetCurrentBattlePassDataResponse>) { ++battlePassCalls; });
    // Right code and right UID, but only the base class. It reaches the pending request, yet it
    // isn't the class the typed listener takes, so the counter stays at 1 and BattlePassData stays
    // empty.
    AbstractResponse wrong(OperationCodes::GetCurrentBattlePassData, 0);
    Answer(wrong);
    EXPECT_EQ(battlePassCalls, 1);
    EXPECT_FALSE(ServerRequest::BattlePassData.has_value());

    // Daily tasks and their day.
    int taskCalls = 0;
    // The listener compares the account's list with the answer it was given, so the tasks must
    // already be stored when it runs. The assertion on the optional leaves the lambda before the
    // size is read from an empty one.
    ServerRequest::GetDailyTasks([&](std::shared_ptr<DailyTaskResponse> answer) {
        ++taskCalls;
        ASSERT_TRUE(Account().DailyTasks().has_value());
        EXPECT_EQ(Account().DailyTasks()->size(), answer->DailyTasks.size());
    });
    DailyTaskResponse tasks;
    tasks.DailyTasks.resize(2);
    // Gives each task its TasksData record before serialising, since resize() leaves the tasks
    // default-built.
    for (auto& task : tasks.DailyTasks) task.TasksData = std::make_unique<GameData::DailyTasksData>();
    // Points on the second task only. Finding 30 at index 1 afterwards shows that contents and
    // order survive the trip, not just the number of tasks.
    tasks.DailyTasks[1].CurrentPoints = 30;
    Answer(tasks);
    EXPECT_EQ(taskCalls, 1);
    ASSERT_TRUE(Account().DailyTasks().has_value());
    ASSERT_EQ(Account().DailyTasks()->size(), 2u);
    EXPECT_EQ((*Account().DailyTasks())[1].CurrentPoints, 30);
    // The day is stored along with the list, so that the account can tell from which server day
    // its tasks are.
    EXPECT_EQ(Account().DailyTasksReceivedDay(), GameUtilsCore::CurrentServerDay());

    // Personal tournaments: rules in table order (a later row of one counter keeps the first's place).
    GameData::PersonalTournamentRuleData r1, r2, r3;
    // Three rules of tournament 40 in table order: counter 2 with 5, counter 1 with 7, then
    // counter 2 again with 9. The repeated counter must overwrite the value but keep its first
    // place, which gives the keys 2, 1 and the value 9 for counter 2.
    r1.id = 1; r1.personalTournamentId = 40; r1.counterType = Enums::EventCountersEnum(2); r1.coeff = 5; r1.enabled = true;
    r2.id = 2; r2.personalTournamentId = 40; r2.counterType = Enums::EventCountersEnum(1); r2.coeff = 7; r2.enabled = true;
    r3.id = 3; r3.personalTournamentId = 40; r3.counterType = Enums::EventCountersEnum(2); r3.coeff = 9; r3.enabled = true;
    // The rules come from the local table, not from the answer, so they have to be in place before
    // the answer is handled and joined to its tournaments.
    korv::testing::FillRows<GameData::PersonalTournamentsRulesDB>(std::vector<GameData::PersonalTournamentRuleData>{r1, r2, r3});
    int tournamentCalls = 0;
    ServerRequest::GetPersonalTournaments([&](std::shared_ptr<GetPersonalTournamentsResponse>) { ++tournamentCalls; });
    GetPersonalTournamentsResponse personal;
    // Two tournaments: 40 has the rules above, 41 has none and must still be kept.
    personal.PersonalTournamentStates = std::make_shared<korv::List<GameData::PersonalTournamentState>>(2);
    (*personal.PersonalTournamentStates)[0].TournamentDataId = 40;
    (*personal.PersonalTournamentStates)[1].TournamentDataId = 41;  // no rule rows
    Answer(personal);
    EXPECT_EQ(tournamentCalls, 1);
    ASSERT_NE(Account().PersonalTournaments(), nullptr);
    // A reference into the account's list, to be used only up to the next answer, which puts
    // another list in its place.
    const auto& states = *Account().PersonalTournaments();
    ASSERT_EQ(states.size(), 2u);
    // Compares the keys as a sequence. A container sorted by counter would give 1, 2 and fail, so
    // the rules have to keep their insertion order.
    EXPECT_EQ(states[0].TournamentRules.Keys(),
              (std::vector<Enums::EventCountersEnum>{Enums::EventCountersEnum(2), Enums::EventCountersEnum(1)}));
    EXPECT_EQ(states[0].TournamentRules.At(Enums::EventCountersEnum(2)), 9);
    EXPECT_TRUE(states[1].TournamentRules.empty());
    // No list (the wire always carries one; an answer made in-process may not): an empty one.
    ServerRequest::GetPersonalTournaments({});
    auto none = std::make_shared<GetPersonalTournamentsResponse>();
    none->requestUID = SentUid(Peer().Sends().back());
    // Hands the object straight to the handler instead of through the peer, because serialising it
    // would give it a list. The UID still comes from the request just sent, so the answer finds
    // its pending entry.
    ServerRequest::HandleServerResponse(none);
    // The account ends up with an empty list and not with a null pointer, and the two tournaments
    // stored before are gone.
    ASSERT_NE(Account().PersonalTournaments(), nullptr);
    EXPECT_TRUE(Account().PersonalTournaments()->empty());

    // Legendary place.
    Account().pvpRating = 2000;
    // The rating equals the 2000 of group 0, so the bound is inclusive. If nothing were sent here,
    // Answer() would reply to the request before this one and the place would not be stored.
    ServerRequest::UpdateLegendaryPlace();
    UpdateLegendaryPlaceResponse place;
    place.legendaryPlace = 12;
    Answer(place);
    EXPECT_EQ(Account().legendaryLadderPlace, 12);
}

// Two special cases: a request that is sent without waiting for an answer, and a battle command
// that reads its turn index at the moment of the call.
TEST_F(WrappersOnlineTest, LogEventHasNoPendingEntryAndTheBattleReviveCarriesTheTurnIndex) {
    ServerRequest::LogEvent("PlayLog", {{"part", "1/1"}, {"msg", "x"}});
    // The event went out, yet nothing is left waiting for an answer. Log events can therefore be
    // sent freely without piling up entries that no answer would remove.
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    const FakePeer::Sent sent = Peer().Sends().back();
    const Value* parameters = FieldOnWire(sent, Operations::LogEventRequest::StaticClassInfo(), "parameters");
    ASSERT_NE(parameters, nullptr);
    // Checks that the parameters travel at all; their contents are not compared here.
    EXPECT_FALSE(parameters->IsNull());
    // Changed after the first request went out, so the 23 on the wire shows that the index is read
    // when the command is sent.
    ServerRequest::unitTurnIndex = 23;
    ServerRequest::ReviveMainHero();
    // Looks the index up by its key constant, as with the UID, so no class info is needed.
    EXPECT_EQ(*Peer().Sends().back().table.Find(AbstractOperation::KEY_UNIT_TURN_INDEX)->As<int32_t>(), 23);
}

}  // namespace
}  // namespace KorvaneServer
