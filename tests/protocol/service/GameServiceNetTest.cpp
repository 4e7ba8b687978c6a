// The game service behind korvane-testserver: a case of each family sent over
// the wire by a signed-in device changes that device's account folder under
// --accounts as the service does in process, and the folder's files survive
// the server being killed between two requests.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "account/AccountData.h"
#include "core/Log.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"
#include "protocol/messages/operations/GetAccountSubsOffersRequest.h"
#include "protocol/messages/operations/GetPendingRewardsRequest.h"
#include "protocol/messages/operations/LocalTournamentRatingRequest.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"
#include "protocol/messages/operations/GetNewAccountsRatingTableRequest.h"
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/service/GameService.h"
#include "protocol/service/ServiceCases.h"
#include "support/TempDir.h"
#include "support/ToolProcess.h"
#include "support/WirePlayer.h"
#include "tools/testserver/TestServer.h"
#include "tools/testserver/AccountHost.h"

namespace korv::service_test {

using namespace std::chrono_literals;
using KorvaneServer::Service::GameService;
using KorvaneServer::Service::ServiceStore;

// The fixture derives the account folder from this name, so a test that signs in under another
// name will not find its files in `folder`.
constexpr const char* kDevice = "device-under-test";

// Runs the test server as a separate process and compares what it answers with what it leaves on
// disk. A test calls Start, sends requests through `player`, calls Stop, and then opens the
// account folder with a GameService of its own. That service runs inside the test process, which
// therefore needs game data loaded too.
class GameServiceNetTest : public ::testing::Test {
protected:
    void SetUp() override { UseSampleData(); }
    // These resets are static calls on state shared by the whole test process, so leaving one out
    // would let a test's data reach the next one.
    void TearDown() override {
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
    }

    // The server on the accounts folder (with more arguments when told), and a player signed in as the device.
    void Start(const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--ca", dir.File("ca.pem"), "--data", std::string(KORVANE_BINARY_DIR) + "/Export",
                                      "--accounts", accounts.string()};
        args.insert(args.end(), more.begin(), more.end());
        // The accounts folder is kept between calls, so a second Start in the same test works on
        // the files that the earlier server left.
        server.emplace(KORVANE_TESTSERVER_TOOL, args);
        // The first line the server prints is its port, so this read also waits, for up to five
        // seconds, until the server is up.
        const std::optional<std::string> port = server->ReadLine(5s);
        // A failed ASSERT returns only from Start, not from the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, without which they would go on with
        // a null `player`.
        ASSERT_TRUE(port);
        address = "127.0.0.1:" + *port;
        player = std::make_unique<test::WirePlayer>(address, dir.File("ca.pem"));
        ASSERT_TRUE(player->Authorize(kDevice));
    }
    // Its lines up to its exit.
    std::vector<std::string> Stop() {
        // The client goes first, so the server is not stopped under an open connection of this
        // player. Pointers obtained from `player` must not be used after Stop, so tests decode
        // their answers before calling it.
        player.reset();
        server->Stop();
        // The port line was already taken by Start, so the result holds only what was printed
        // after it. Reading ends at the first wait of 100 ms that yields no line.
        std::vector<std::string> lines;
        while (std::optional<std::string> line = server->ReadLine(100ms)) lines.push_back(*line);
        server.reset();
        return lines;
    }

    // The order of these members matters. `accounts` is built from `dir` and `folder` from
    // `accounts`, so they must be declared in this order. Destruction runs in reverse, so when a
    // test ends early the player goes first, then the server, and the temporary directory last.
    test::TempDir dir;
    std::filesystem::path accounts = dir.Path() / "accounts";
    std::filesystem::path folder = accounts / testserver::AccountHost::FolderName(kDevice);
    std::optional<test::ToolProcess> server;
    std::string address;
    std::unique_ptr<test::WirePlayer> player;
};

TEST_F(GameServiceNetTest, ACaseOfEachFamilyChangesTheDevicesAccountFolder) {
    for (const ServiceFamily& family : Families())
        for (const ServiceCase& c : family.cases) {
            if (!c.overTheWire) continue;
            SCOPED_TRACE(family.name + ": " + c.name);
            // Each case starts from an empty accounts folder, otherwise the changes of the case
            // before it would show up in `before`.
            std::filesystem::remove_all(accounts);
            PrepareFolder(folder, c);
            // The copy is taken before the server starts, and the temporary service is gone at the
            // end of this statement, so it does not share the folder with the running server.
            const std::unique_ptr<AccountData> before = GameService(ServiceStore(folder.string()), {}).CopyOfAccount();
            ASSERT_NO_FATAL_FAILURE(Start());
            std::shared_ptr<AbstractOperation> request = c.request();
            const test::WirePlayer::Received* answer = player->AnswerTo(player->Send(*request));
            ASSERT_NE(answer, nullptr);
            ASSERT_EQ(answer->returnCode, 0);
            const std::unique_ptr<AbstractResponse> response =
                KorvaneServer::Operations::ResponseFactory::CreateOperationResponse(request->operationCode(),
                                                                                    &answer->table);
            // Stopping the server before the folder is opened again means that the files are read
            // when it can no longer write to them.
            const std::vector<std::string> lines = Stop();
            const std::string line = "account " + std::to_string(before->id) + " request " +
                                     korv::EnumToString(request->operationCode()) + ": ok";
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
            // A new service loads the account from the folder, so the case's check sees what was
            // saved and not merely what was answered.
            const GameService after(ServiceStore(folder.string()), {});
            c.after(*before, after.Account(), after.State(), *response);
        }
}

// Two devices in the same tournament run: each one's rating holds the other's account too.
TEST_F(GameServiceNetTest, ATournamentsRatingHoldsTheServersOtherAccounts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    test::WirePlayer other(address, dir.File("ca.pem"));
    ASSERT_TRUE(other.Authorize("another-device"));
    using namespace KorvaneServer::Operations;
    // A fatal ASSERT cannot be used in a lambda that returns a value, so failures are recorded
    // with EXPECT and a missing answer becomes a null response. Callers check the result before
    // dereferencing it.
    const auto ask = [](test::WirePlayer& wire, AbstractOperation& request) {
        const test::WirePlayer::Received* answer = wire.AnswerTo(wire.Send(request));
        EXPECT_NE(answer, nullptr);
        EXPECT_EQ(answer ? answer->returnCode : -1, 0);
        return answer ? ResponseFactory::CreateOperationResponse(request.operationCode(), &answer->table) : nullptr;
    };
    GetCurrentTournamentsRequest current;
    // Both devices ask for the current tournaments before the rating is read, since the rating is
    // expected to hold both accounts.
    ASSERT_TRUE(ask(other, current));
    const auto mine = ask(*player, current);
    ASSERT_TRUE(mine);
    // This refers into the response owned by `mine`, which must stay alive while `groups` is used.
    const auto& groups = dynamic_cast<GetCurrentTournamentsResponse&>(*mine).accountTournamentGroupsData;
    ASSERT_FALSE(groups.empty());
    LocalTournamentRatingRequest local;
    local.tournamentId = groups.front().tournamentId;
    local.groupId = groups.front().groupId;
    const auto rating = ask(*player, local);
    ASSERT_TRUE(rating);
    const auto& table = dynamic_cast<LocalTournamentRatingResponse&>(*rating).ratingTable;
    // The size is a fatal check because the next line indexes both rows. Comparing the ids then
    // rules out one account listed twice.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_NE(table[0].accountId, table[1].accountId);
}

// Two signed-in devices: the PvP rating table holds both accounts, each placed once.
TEST_F(GameServiceNetTest, ThePvpRatingTableHoldsTheServersOtherAccounts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    test::WirePlayer other(address, dir.File("ca.pem"));
    ASSERT_TRUE(other.Authorize("another-device"));
    using namespace KorvaneServer::Operations;
    GetNewAccountsRatingTableRequest request;
    ASSERT_NE(other.AnswerTo(other.Send(request)), nullptr);
    const test::WirePlayer::Received* answer = player->AnswerTo(player->Send(request));
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->returnCode, 0);
    const auto response = ResponseFactory::CreateOperationResponse(request.operationCode(), &answer->table);
    const auto& rows = dynamic_cast<GetNewAccountsRatingTableResponse&>(*response).ratingsData;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].accountId, rows[1].accountId);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[1].rank, 2);
    // Equal ratings are accepted, but the ranks above must still be 1 and 2, so tied accounts do
    // not share a place.
    EXPECT_GE(rows[0].rating, rows[1].rating);
}

// A reward group given with --pending-reward waits for the device's claim, which grants it once.
TEST_F(GameServiceNetTest, APendingRewardOfTheCommandLineIsClaimedOnce) {
    ASSERT_NO_FATAL_FAILURE(Start({"--pending-reward", "101"}));
    KorvaneServer::Operations::GetPendingRewardsRequest check;
    KorvaneServer::Operations::GetPendingRewardsRequest claim;
    claim.claimRewards = true;
    std::vector<std::unique_ptr<AbstractResponse>> answers;
    // The order is the point of the test: a look that leaves claimRewards at its default, then a
    // claim, then the same claim again. The look must report the reward without using it up, or
    // the first claim would have nothing to grant.
    for (AbstractOperation* request : std::vector<AbstractOperation*>{&check, &claim, &claim}) {
        const test::WirePlayer::Received* answer = player->AnswerTo(player->Send(*request));
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->returnCode, 0);
        answers.push_back(KorvaneServer::Operations::ResponseFactory::CreateOperationResponse(
            request->operationCode(), &answer->table));
    }
    using KorvaneServer::Operations::GetPendingRewardsResponse;
    EXPECT_TRUE(dynamic_cast<GetPendingRewardsResponse&>(*answers[0]).hasPendingRewards);
    const auto& first = dynamic_cast<GetPendingRewardsResponse&>(*answers[1]);
    ASSERT_TRUE(first.rewards);
    EXPECT_EQ(first.rewards->size(), 1u);
    const auto& second = dynamic_cast<GetPendingRewardsResponse&>(*answers[2]);
    // Both a missing list and an empty one count as nothing granted.
    EXPECT_TRUE(!second.rewards || second.rewards->empty());
    const std::vector<std::string> lines = Stop();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "account 1001 pending reward 101"), lines.end());
    // Reads the state back from the folder, which shows that the claim was saved and would hold
    // after a restart.
    EXPECT_TRUE(GameService(ServiceStore(folder.string()), {}).State().pendingRewards.empty());
}

// With --offers every account is offered the tables' subscription offers and holds two of lootbox 1.
TEST_F(GameServiceNetTest, OffersOfTheCommandLineListTheTablesSubscriptionOffers) {
    ASSERT_NO_FATAL_FAILURE(Start({"--offers"}));
    KorvaneServer::Operations::GetAccountSubsOffersRequest list;
    const test::WirePlayer::Received* answer = player->AnswerTo(player->Send(list));
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->returnCode, 0);
    const std::unique_ptr<AbstractResponse> response =
        KorvaneServer::Operations::ResponseFactory::CreateOperationResponse(list.operationCode(), &answer->table);
    const auto& offers = dynamic_cast<KorvaneServer::Operations::GetAccountSubsOffersResponse&>(*response);
    std::vector<int32_t> ids;
    for (const auto& offer : offers.AvailableSubsOffers) ids.push_back(offer.Id);
    // The vectors are compared element by element, so the offers must come in this order and
    // without extra ones.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(offers.ActiveSubsOffers.empty());
    const std::vector<std::string> lines = Stop();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "account 1001 offers"), lines.end());
    const GameService after(ServiceStore(folder.string()), {});
    // The switch is read from the saved state and the lootboxes from the saved account, so both
    // files are covered.
    EXPECT_TRUE(after.State().subscriptionOffers.enabled);
    EXPECT_EQ(after.Account().lootboxes.GetValueOrDefault(GameService::OFFERED_LOOTBOX), GameService::OFFERED_LOOTBOXES);
}

TEST_F(GameServiceNetTest, ARefusedRequestIsAnErrorAnswerAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The record is read after Start has signed the device in, so any change made by the sign-in
    // is already part of it.
    const Bytes record = ReadAllBytes((folder / GameService::ACCOUNT_FILE_NAME).string());
    KorvaneServer::Operations::ModifyDeckRequest unknown;
    unknown.deckId = 99;
    const test::WirePlayer::Received* answer = player->AnswerTo(player->Send(unknown));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->returnCode, 1);
    const std::vector<std::string> lines = Stop();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "account 1001 request ModifyDeck: refused 1"), lines.end());
    // The comparison is byte for byte and comes after Stop, so a write made during shutdown would
    // be noticed as well.
    EXPECT_EQ(ReadAllBytes((folder / GameService::ACCOUNT_FILE_NAME).string()), record);
}

// In a test, a scripted answer wins over the account's service, and a scripted
// sign-in's account becomes the device's.
TEST_F(GameServiceNetTest, ScriptedAnswersWinOverTheDevicesService) {
    // This server lives inside the test process, so the fixture's `server` and `player` stay unset
    // and Start and Stop are not used.
    testserver::TestServer testServer;
    auto host = std::make_shared<testserver::AccountHost>(
        testserver::AccountHostSettings{ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"),
                                        "2026-01-01 00:00:00", accounts.string()});
    testServer.SetService(host);
    std::unique_ptr<AccountData> scripted = SampleAccount();
    scripted->id = 4242;
    KorvaneServer::Operations::AuthorizationResponse signIn;
    signIn.account = std::move(scripted);
    // Captures its own copy of the table and copies it again for each answer. The uid of the
    // request being answered is then set in that copy, so it does not carry over into another
    // answer.
    const auto stamped = [](DataTable table) {
        return [table](const testserver::RecordedRequest& request) {
            testserver::ServerAnswer answer{0, "", table};
            answer.table.Set(testserver::kRequestUidKey, Value(*request.uid));
            return answer;
        };
    };
    testServer.SetHandler(testserver::kGameRole, 13, stamped(*KorvaneServer::Utils::Serializer::ToData(signIn)));
    // A deck rewrite the service would refuse (no deck id), answered by the script.
    testServer.SetHandler(testserver::kGameRole, 20, stamped({}));
    test::WirePlayer wire(testServer.Address(), testServer.CaFile().string());
    ASSERT_TRUE(wire.Authorize(kDevice));
    const test::WirePlayer::Received* modified = wire.AnswerTo(wire.SendCode(20));
    ASSERT_NE(modified, nullptr);
    EXPECT_EQ(modified->returnCode, 0);
    // No script is set for code 69, so the request reaches the account's service, as the line
    // checked below shows.
    const test::WirePlayer::Received* tournaments = wire.AnswerTo(wire.SendCode(69));
    ASSERT_NE(tournaments, nullptr);
    EXPECT_EQ(tournaments->returnCode, 0);
    testServer.RunOnServerThread([] {});
    // The whole list is compared, so neither the scripted sign-in nor the scripted deck rewrite
    // may appear in it. The id 4242 shows that the service took over the scripted account.
    EXPECT_EQ(host->Lines(), std::vector<std::string>{"account 4242 request GetCurrentTournaments: ok"});
    EXPECT_EQ(GameService(ServiceStore(folder.string()), {}).Account().id, 4242);
}

// Killed while the device's deck changes with every request, the server leaves
// the old record or the new one, each read whole, and a state file that reads.
TEST_F(GameServiceNetTest, TheAccountFilesSurviveAKillBetweenTwoRequests) {
    // The two decks differ in their cards and counts, so a record mixing parts of both would match
    // neither.
    const korv::Dictionary<int32_t, int32_t> decks[] = {{{1001, 2}, {1005, 1}}, {{1001, 1}, {1501, 2}}};
    // The folder is not cleared between rounds, so each later round also signs the device in on
    // files left by a kill.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(Start());
        int64_t last = 0;
        for (int k = 0; k < 200; ++k) {
            KorvaneServer::Operations::ModifyDeckRequest modify;
            modify.deckId = 1;
            modify.deckCards = decks[k % 2];
            last = player->Send(modify);
            // Waits for one answer, at request 20, 50 or 80 depending on the round, so at least
            // one deck change has been served before the kill. The other requests are sent without
            // waiting, which lets the signal arrive while some are still unanswered.
            if (k == 20 + 30 * round) {
                ASSERT_NE(player->AnswerTo(last), nullptr);
            }
        }
        // SIGKILL cannot be caught, so the server has no chance to finish or tidy up a write.
        kill(server->pid(), SIGKILL);
        player.reset();
        // The process must be gone before its files are opened below.
        server->Wait(5s);
        server.reset();
        // The sink has to exist before the service is built, because errors in reading the files
        // would be logged while it loads.
        CapturingLogSink log;
        const GameService restarted(ServiceStore(folder.string()), {});
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
        const auto cards = restarted.Account().GetDeck(1)->ToCardsDictionary();
        korv::Dictionary<int32_t, int32_t> held;
        // Cards with a count of zero are dropped, since the decks sent list only the cards they
        // hold and would otherwise compare unequal.
        for (const auto& [id, count] : cards)
            if (count) held.Set(id, count);
        EXPECT_TRUE(held == decks[0] || held == decks[1]);
    }
}

}  // namespace korv::service_test
