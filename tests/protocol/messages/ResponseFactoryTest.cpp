// The answer class of every operation code, as received answers are built, and
// the edge cases of receiving: plain answers keep the envelope, an empty table
// keeps the constructor values, a missing required key is refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/operations/AddDeckRequest.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/GetArmorDeckIdsRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "protocol/messages/responses/StartGameResponse.h"

using KorvaneServer::Operations::AbstractOperation;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::ResponseFactory;
using KorvaneServer::Utils::Serializer;
namespace O = KorvaneServer::Operations;
namespace E = KorvaneServer::Events;

namespace {

// One expectation for the factory: the operation code as a plain number and the name of the class
// that must be built for it. Many codes share AbstractResponse, which means the answer has no
// fields of its own to read.
struct CodeRow {
    int code;
    const char* className;
};

// The table is built on the first call and then shared, so the reference stays valid for the whole
// run.
const std::vector<CodeRow>& CodeRows() {
    static const std::vector<CodeRow> rows = {
        {0, "AbstractResponse"},
        {1, "AbstractResponse"},
        {2, "AbstractResponse"},
        {3, "PlayerReadyForTurnResponse"},
        {4, "DropCardsResponse"},
        {5, "AbstractResponse"},
        {6, "ReconnectGameResponse"},
        {7, "AbstractResponse"},
        {8, "AbstractResponse"},
        {9, "AbstractResponse"},
        {10, "UseCardResponse"},
        {11, "AbstractResponse"},
        {12, "AbortMatchMakingResponse"},
        {13, "AuthorizationResponse"},
        {14, "AbstractResponse"},
        {15, "CraftCardResponse"},
        {16, "DisassembleCardsResponse"},
        {17, "AbstractResponse"},
        {18, "GetDailyRewardResponse"},
        {19, "LoginResponse"},
        {20, "AbstractResponse"},
        {21, "OpenBoosterResponse"},
        {22, "PaidOperationResponse"},
        {23, "RedeemPromoCodeResponse"},
        {24, "AbstractResponse"},
        {25, "StartGameResponse"},
        {26, "UnlockAddonResponse"},
        {27, "AbstractResponse"},
        {28, "AbstractResponse"},
        {29, "UpdateLegendaryPlaceResponse"},
        {30, "AbstractResponse"},
        {31, "UpgradeMateResponse"},
        {32, "UpdateDiscountsResponse"},
        {33, "AbstractResponse"},
        {34, "ReceiveSuggestionResponse"},
        {35, "AbstractResponse"},
        {36, "AbstractResponse"},
        {37, "InfoEventsResponse"},
        {38, "SyncGameResponse"},
        {39, "ReceiveADVResponse"},
        {40, "AbstractResponse"},
        {41, "AbstractResponse"},
        {42, "AbstractResponse"},
        {43, "GetCoolDownResponse"},
        {44, "RewardedVideoResponse"},
        {45, "AbstractResponse"},
        {46, "AbstractResponse"},
        {47, "AbstractResponse"},
        {48, "AbstractResponse"},
        {49, "SaveCardResponse"},
        {50, "UpdateSkullsModeStateResponse"},
        {51, "GetRewardByIdResponse"},
        {52, "GetPendingRewardsResponse"},
        {53, "PurchaseRatingCounterResponse"},
        {54, "AbstractResponse"},
        {55, "ResetAccountProgressResponse"},
        {56, "BuyRewardForCashResponse"},
        {57, "LobbySpecialMessagesResponse"},
        {58, "UpdateShopCounterResponse"},
        {59, "OpenPendingLootboxResponse"},
        {60, "MarkAppRatedResponse"},
        {61, "AddCashResponse"},
        {62, "GetTableRatingResponse"},
        {63, "UpdatePiggybankFillingResponse"},
        {64, "GetFreeOfferResponse"},
        {65, "UpdateEventsCounterResponse"},
        {66, "AbstractResponse"},
        {67, "SetPiggybankEndTimeResponse"},
        {68, "BuyPiggybankResponse"},
        {69, "GetCurrentTournamentsResponse"},
        {70, "LocalTournamentRatingResponse"},
        {71, "GlobalTournamentRatingResponse"},
        {72, "GetPointsTournamentRewardResponse"},
        {73, "GetPlaceTournamentRewardResponse"},
        {74, "GetEarnedTournamentRewardsResponse"},
        {75, "MergeShardsResponse"},
        {76, "ActivateAppropriatePiggiesResponse"},
        {77, "GetAccountSubsOffersResponse"},
        {78, "RecieveNextSubsOfferRewardResponse"},
        {79, "BuySubsOfferResponse"},
        {80, "GetAlterRewardsResponse"},
        {81, "ChooseAlterRewardResponse"},
        {82, "CheckAlterRewardResponse"},
        {83, "AbstractResponse"},
        {84, "AbstractResponse"},
        {85, "RevokeTokenResponse"},
        {86, "AbstractResponse"},
        {87, "AbstractResponse"},
        {88, "AddDeckResponse"},
        {89, "RemoveDeckResponse"},
        {90, "SelectCurrentDeckResponse"},
        {91, "LevelUpResponse"},
        {92, "EnergyFillResponse"},
        {93, "GetAccountRankDataResponse"},
        {94, "GetNewAccountsRatingTableResponse"},
        {95, "GetArmorDeckIdsResponse"},
        {96, "PvpTokensFillResponse"},
        {97, "GetLeaguesSeasonDataResponse"},
        {98, "ClaimPvpSeasonRewardsResponse"},
        {99, "ClaimBattlePassRewardResponse"},
        {100, "GetCurrentBattlePassDataResponse"},
        {101, "GetAccountBattlePassProgressResponse"},
        {102, "DailyTaskResponse"},
        {103, "ClaimDailyTaskRewardResponse"},
        {104, "GetPersonalTournamentsResponse"},
        {105, "OpenHeroPathSlotResponse"},
    };
    return rows;
}

TEST(ResponseFactoryTest, EveryCodeBuildsItsClassWithItsCode) {
    // Codes run from 0 to 105, hence 106 rows. A code added to the table has to raise this number
    // too.
    ASSERT_EQ(CodeRows().size(), 106u);
    for (const CodeRow& row : CodeRows()) {
        SCOPED_TRACE(row.code);
        const auto code = static_cast<OperationCodes>(row.code);
        // With null instead of a table no field is read, so what is checked is purely the choice
        // of class and the code given to it.
        const std::unique_ptr<AbstractResponse> response = ResponseFactory::CreateOperationResponse(code, nullptr);
        // The class info comes from the object that was really built, not from the static type of
        // the pointer, so a code that falls back to the plain answer shows up here.
        EXPECT_EQ(response->GetClassInfo().name, row.className);
        // For the codes that share AbstractResponse the class name says nothing about which code
        // was asked for; this check does.
        EXPECT_EQ(response->code(), code);
    }
}

TEST(ResponseFactoryTest, PlainAnswersOf46And47KeepTheEnvelope) {
    // Both operations also have answer classes of their own, GetRatingByCounterResponse and
    // ClientIsAFKResponse, yet received answers are built as the plain class. What must survive is
    // the envelope: request id, server time and triggered events.
    for (OperationCodes code : {OperationCodes::GetRatingByCounter, OperationCodes::ClientIsAFK}) {
        AbstractResponse sent(code, 77);
        // The value is far beyond 32 bits, so a timestamp narrowed on the way would not compare
        // equal.
        sent.serverTimestampUTC = 63'900'000'000'000LL;
        // The event list is optional and starts unset; it has to be created before anything can be
        // pushed into it.
        sent.triggeredEvents.emplace();
        sent.triggeredEvents->push_back(std::make_unique<E::GameEndedEvent>(2));
        const korv::DataTable table = *Serializer::ToData(sent);
        const std::unique_ptr<AbstractResponse> received = ResponseFactory::CreateOperationResponse(code, &table);
        EXPECT_EQ(received->GetClassInfo().name, "AbstractResponse");
        EXPECT_EQ(received->requestUID, 77);
        EXPECT_EQ(received->serverTimestampUTC, 63'900'000'000'000LL);
        // These two assertions guard the dereference and the index [0] below; a missing or empty
        // list ends the test here.
        ASSERT_TRUE(received->triggeredEvents);
        ASSERT_EQ(received->triggeredEvents->size(), 1u);
        // Casting to a reference throws if the event came back as another class, which fails the
        // test as a wrong value would.
        EXPECT_EQ(dynamic_cast<E::GameEndedEvent&>(*(*received->triggeredEvents)[0]).winnerTeamId, 2);
    }
}

TEST(ResponseFactoryTest, StartGameAnswerKeepsItsConstructorValueOnlyFromAnEmptyTable) {
    // A table without any entry leaves the new object untouched, so the constructor's -1 remains.
    const korv::DataTable empty;
    auto kept = ResponseFactory::CreateOperationResponse(OperationCodes::StartGame, &empty);
    EXPECT_EQ(dynamic_cast<O::StartGameResponse&>(*kept).nextEnergyCheckTime, -1);

    korv::DataTable withoutKey0;
    // One unrelated key is enough to make the table count as data. Key 0, nextEnergyCheckTime, is
    // optional and absent, so reading resets it to 0 instead of keeping -1.
    withoutKey0.Add(AbstractOperation::KEY_REQUEST_UID, korv::Value(int64_t{5}));
    auto reset = ResponseFactory::CreateOperationResponse(OperationCodes::StartGame, &withoutKey0);
    EXPECT_EQ(dynamic_cast<O::StartGameResponse&>(*reset).nextEnergyCheckTime, 0);
    // Shows that the table was really read and that the 0 above is not the result of a skipped
    // read.
    EXPECT_EQ(reset->requestUID, 5);
}

TEST(ResponseFactoryTest, LoginAnswerWithoutItsErrorIsRefused) {
    korv::DataTable table;
    // Only key 1, the server address, is given. Key 0, the error, is a required field, and its
    // absence must stop the whole answer.
    table.Add(1, korv::Value("game.example:5055"));
    try {
        ResponseFactory::CreateOperationResponse(OperationCodes::Login, &table);
        // Reached only if nothing was thrown; it records the failure and leaves the test.
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        // The text is compared character for character, so its spelling is part of the contract;
        // Code=0 is the key of the missing field.
        EXPECT_STREQ(e.what(), "Recieved data does not contain required field: error(Code=0)");
    }
}

TEST(ResponseFactoryTest, ACooldownKeyAddedTwiceFails) {
    O::GetCoolDownResponse response;
    response.Add("revive", 30, 5);
    // The second Add must fail without touching the stored entry: there is still one item, with 30
    // seconds and price 5 rather than 10 and 1.
    EXPECT_THROW(response.Add("revive", 10, 1), korv::ArgumentException);
    ASSERT_EQ(response.items.Count(), 1u);
    EXPECT_EQ(response.items.At("revive").seconds, 30);
    EXPECT_EQ(response.items.At("revive").currentPrice, 5);
}

TEST(ResponseFactoryTest, OperatorMessagesAndAchievementsComeBackByClassId) {
    E::MessageFromServerEvent message;
    message.messageType = E::MessageFromServerEvent::MessageType::SystemMessage;
    message.data = 15;
    message.systemMessage = "restart at noon";
    KorvaneServer::GameData::AchievementState state;
    state.strId = "first_win";
    E::AchievementEvent achievements(korv::List<KorvaneServer::GameData::AchievementState>{state});

    // The read asks for the base class, so the concrete event class can only come from the class
    // id inside the serialized value.
    auto back = Serializer::DeserializeValue(E::AbstractEvent::StaticClassInfo(), Serializer::SerializeValue(message));
    auto& m = dynamic_cast<E::MessageFromServerEvent&>(*back);
    EXPECT_EQ(m.id, E::EventId::MessageFromServer);
    EXPECT_EQ(m.messageType, E::MessageFromServerEvent::MessageType::SystemMessage);
    EXPECT_EQ(m.data, 15);
    EXPECT_EQ(m.systemMessage, "restart at noon");

    // Assigning to back destroys the first event, and m refers into it. Every check on m therefore
    // has to stand above this line.
    back = Serializer::DeserializeValue(E::AbstractEvent::StaticClassInfo(), Serializer::SerializeValue(achievements));
    auto& a = dynamic_cast<E::AchievementEvent&>(*back);
    EXPECT_EQ(a.id, E::EventId::AchievementEvent);
    ASSERT_EQ(a.achievements.size(), 1u);
    EXPECT_EQ(a.achievements[0].strId, "first_win");
}

TEST(ResponseFactoryTest, AuthorizeCarriesNoPreferenceBlockAfterAChange) {
    // The session account is state shared by the whole process; the reset at the end keeps it from
    // reaching other tests. The checks in between are EXPECT, which do not leave the test, so a
    // failed one still gets to the reset.
    KorvaneServer::BattleSession::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>());
    // The changed preference is what later requests have to report to the server.
    KorvaneServer::BattleSession::account()->SetPref(3, 7);
    O::AuthorizationRequest authorize;
    EXPECT_FALSE(authorize.ToClientRequest().parameters.ContainsKey(AbstractOperation::KEY_ACCOUNT_PREFS));
    O::StartGameRequest next;
    // The next request does carry the block, so building the authorization did not use up the
    // pending change.
    EXPECT_TRUE(next.ToClientRequest().parameters.ContainsKey(AbstractOperation::KEY_ACCOUNT_PREFS));
    KorvaneServer::BattleSession::ResetForTests();
}

TEST(ResponseFactoryTest, StartGameRequestSendsItsConstructorValues) {
    // The parameters are taken into a table of their own, because both the request and the client
    // request are temporaries that end with this statement.
    const korv::DataTable table = O::StartGameRequest().ToClientRequest().parameters;
    // Keys 4 and 7 are selectedDuelUnit and currentWave, both -1 when not chosen. Key 5, gameType,
    // is an optional enum and is still sent when its value is 0.
    EXPECT_EQ(table.At(4), korv::Value(int32_t{-1}));
    EXPECT_EQ(table.At(7), korv::Value(int32_t{-1}));
    EXPECT_EQ(table.At(5), korv::Value(int32_t{0}));
}

TEST(ResponseFactoryTest, AnArmourTravelsAsTheSameNumberAsEnumAndAsPlainInteger) {
    O::AddDeckRequest add;
    // Scout is 2 on the wire. AddDeckRequest declares the armour as an enum under key 1 and
    // GetArmorDeckIdsRequest as an integer under key 0, and both must produce the same int32.
    add.armorType = KorvaneServer::GameData::AccountDataEnums::ArmorType::Scout;
    O::GetArmorDeckIdsRequest ids;
    ids.armorType = 2;
    EXPECT_EQ(add.ToClientRequest().parameters.At(1), korv::Value(int32_t{2}));
    EXPECT_EQ(ids.ToClientRequest().parameters.At(0), korv::Value(int32_t{2}));
}

}  // namespace
