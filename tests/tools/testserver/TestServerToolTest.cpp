/*
 * Checks the server tool from the outside, after unit tests of its option parser and of the lines
 * it prints for requests. The fixture starts the tool as a child process and learns its port from
 * the first line of output. Tests then connect as a game client through Peer, or over HTTP for the
 * banners, and compare both the answers and the printed lines. Exit statuses are checked as well,
 * for a normal stop, a refused start and the help text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <httplib.h>

#include "account/AccountData.h"
#include "data/serialization/Serializer.h"
#include "data/economy/PersonalTournamentState.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/net/Peer.h"
#include "support/TempDir.h"
#include "support/ToolProcess.h"
#include "tools/testserver/RequestPrinter.h"
#include "tools/testserver/ServerOptions.h"

namespace korv::testserver {
namespace {

using namespace std::chrono_literals;
using KorvaneServer::Utils::Serializer;

constexpr auto kDeadline = 5s;

TEST(ServerOptionsTest, ParsesEveryOptionAndNamesTheFaults) {
    std::string error;
    // The second argument is the data folder to fall back on: it gives way to --data here and
    // comes back as "def" for the empty argument list below.
    auto options = ParseServerOptions({"--port", "4100", "--ca", "ca.pem", "--data", "d/Export", "--accounts", "acc",
                                       "--crosspromo", "banners"},
                                      "def", error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 4100);
    EXPECT_EQ(options->caFile, "ca.pem");
    EXPECT_EQ(options->dataDir, "d/Export");
    EXPECT_EQ(options->accountsDir, "acc");
    EXPECT_EQ(options->crosspromoDir, "banners");
    // No --seed was given, so this is the default.
    EXPECT_EQ(options->seed, 1);
    options = ParseServerOptions({"--seed", "-42"}, "def", error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->seed, -42);
    options = ParseServerOptions({}, "def", error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 0);
    EXPECT_FALSE(options->caFile);
    EXPECT_EQ(options->dataDir, "def");
    EXPECT_EQ(options->accountsDir, "");

    // Each entry pairs a faulty argument list with its exact message. The port cases cover a
    // number above the range, one below it and trailing letters; the seed cases cover a fraction
    // and an empty value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> faults = {
        {{"--port", "70000"}, "--port: \"70000\" is not a port number (0 to 65535)"},
        {{"--port", "-1"}, "--port: \"-1\" is not a port number (0 to 65535)"},
        {{"--port", "12x"}, "--port: \"12x\" is not a port number (0 to 65535)"},
        {{"--ca"}, "--ca needs a value"},
        {{"--seed", "1.5"}, "--seed: \"1.5\" is not a whole number"},
        {{"--seed", ""}, "--seed: \"\" is not a whole number"},
        {{"--verbose"}, "unknown argument \"--verbose\""},
    };
    for (const auto& [args, message] : faults) {
        EXPECT_FALSE(ParseServerOptions(args, "def", error));
        EXPECT_EQ(error, message);
    }
}

TEST(RequestLineTest, NamesRoleConnectionCodeAndUidOnly) {
    RecordedRequest request;
    request.role = kLoginRole;
    request.connection = 3;
    request.code = 19;
    request.uid = 42;
    // The table holds a login that must not show up in the output; comparing the whole line proves
    // that it doesn't.
    request.table.Add(0, Value(std::string("secret-login")));
    EXPECT_EQ(RequestLine(request), "request KorvaneLoginServer connection 3 code 19 Login uid 42");
    // Without a UID the line ends after the name, and a code that has no name, such as 200, prints
    // its number in the name's place.
    request.uid.reset();
    request.code = 200;
    EXPECT_EQ(RequestLine(request), "request KorvaneLoginServer connection 3 code 200 200");
}

// Only a StartGame has a fields line, and it names exactly its six fields.
TEST(RequestLineTest, AStartGameHasItsFieldsLine) {
    KorvaneServer::Operations::StartGameRequest start;
    start.missionId = 4133;
    // The mates are chosen by number, so the expected text below takes their names from
    // EnumToString instead of spelling them out.
    start.selectedMates = {static_cast<KorvaneServer::GameData::AccountDataEnums::PlayerUnits>(1),
                           static_cast<KorvaneServer::GameData::AccountDataEnums::PlayerUnits>(2)};
    start.selectedArmor = KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor;
    start.isWaitForRealPlayer = true;
    start.currentWave = 0;
    RecordedRequest request;
    request.code = 25;
    // The table is built by the request class itself, so the line is read from the same fields a
    // client would send. isPvp is left unset above and is expected as false.
    request.table = start.ToClientRequest().parameters;
    EXPECT_EQ(StartGameFieldsLine(request),
              "  StartGame missionId 4133 selectedMates [" + EnumToString(start.selectedMates[0]) + "," +
                  EnumToString(start.selectedMates[1]) + "] selectedArmor PowerArmor isPvp false "
                  "isWaitForRealPlayer true currentWave 0");
    // The table stays the same and only the code changes, so it is the code that decides whether
    // there is a line.
    request.code = 13;
    EXPECT_EQ(StartGameFieldsLine(request), "");
}

// A LogEvent's line names its event and none of its parameters; no other request has one.
TEST(RequestLineTest, ALogEventHasItsEventsNameOnALineOfItsOwn) {
    KorvaneServer::Operations::LogEventRequest event;
    event.eventName = "Open_ShopScreen";
    // The parameter's value must stay out of the output, which the comparison of the whole line
    // below checks.
    event.parameters = korv::Dictionary<std::string, std::string>{{"secret", "token-1234"}};
    RecordedRequest request;
    request.code = 36;
    request.table = event.ToClientRequest().parameters;
    EXPECT_EQ(LogEventLine(request), "  LogEvent Open_ShopScreen");
    request.code = 25;
    EXPECT_EQ(LogEventLine(request), "");
}

// The lists grow together, one entry in each per answer, so an index names the same answer in
// codes, returnCodes and tables. The debug text is not kept.
class Answers : public net::IPeerListener {
public:
    void DebugReturn(const std::string&) override {}
    void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string&, DataTable table) override {
        codes.push_back(code);
        returnCodes.push_back(returnCode);
        tables.push_back(std::move(table));
    }
    void OnStatusChanged(net::StatusCode status) override { statuses.push_back(status); }
    void OnEvent(DataTable) override {}

    std::vector<uint8_t> codes;
    std::vector<int16_t> returnCodes;
    std::vector<DataTable> tables;
    std::vector<net::StatusCode> statuses;
};

// The tool as a process, and one client connection to it.
class TestServerToolTest : public ::testing::Test {
protected:
    // Starts the tool without --port and takes the port from its first line. The CA file doesn't
    // exist beforehand, so finding it after that line shows that the tool writes it before it
    // announces the port, and a client may connect at once.
    void Start() {
        tool.emplace(KORVANE_TESTSERVER_TOOL,
                     std::vector<std::string>{"--ca", ca(), "--data", std::string(KORVANE_BINARY_DIR) + "/Export"});
        std::optional<std::string> line = tool->ReadLine(kDeadline);
        ASSERT_TRUE(line);
        port = std::stoi(*line);
        ASSERT_GT(port, 0);
        ASSERT_TRUE(std::filesystem::exists(ca()));
    }
    std::string ca() const { return folder.File("ca.pem"); }
    // Calls Service until the condition holds or the deadline passes. The peer is a parameter
    // because tests here open their own connections, one after another.
    bool ServiceUntil(net::Peer& peer, const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < end) {
            peer.Service();
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // A peer connected to the server as the role (its statuses and answers go to `answers`).
    std::unique_ptr<net::Peer> Connected(Answers& answers, const std::string& role) {
        net::PeerSettings settings;
        settings.caFile = ca();
        // The peer reports into answers, so the caller must declare answers before the pointer
        // that receives the peer and keep it alive longer.
        auto peer = std::make_unique<net::Peer>(answers, settings);
        peer->Connect("127.0.0.1:" + std::to_string(port), role, true, 10000, 1);
        // A function that returns a value can't use ASSERT, so a failure is only noted here and
        // the peer is returned anyway. Any first status ends the wait.
        EXPECT_TRUE(ServiceUntil(*peer, [&] { return !answers.statuses.empty(); }));
        return peer;
    }
    // Sends each code with its UID (1, 2, ...) as the role and returns the answers.
    Answers Exchange(const std::string& role, const std::vector<uint8_t>& codes) {
        Answers answers;
        std::unique_ptr<net::Peer> connected = Connected(answers, role);
        net::Peer& peer = *connected;
        // Raised before use, so the first code gets UID 1. For {13, 104, 40} the UIDs are 1, 2 and
        // 3, and the answer to code 40 is at index 2.
        int64_t uid = 0;
        for (uint8_t code : codes) {
            DataTable table;
            table.Add(kRequestUidKey, Value(++uid));
            EXPECT_TRUE(peer.Send(code, &table, true, 0, true));
        }
        // All requests go out before the first wait, so the order of the answers is tested too.
        // The connection ends when this function returns.
        EXPECT_TRUE(ServiceUntil(peer, [&] { return answers.codes.size() == codes.size(); }));
        return answers;
    }

    // Members are destroyed in reverse order, so the process object goes before the folder that
    // holds its CA file.
    test::TempDir folder;
    // Empty until a test starts the tool, as tests pass different arguments and some need to check
    // a start that fails.
    std::optional<test::ToolProcess> tool;
    int port = 0;
};

TEST_F(TestServerToolTest, AnswersTheClientScriptAndPrintsEachRequest) {
    // An ASSERT inside Start leaves only Start; this wrapper ends the test as well, which would
    // otherwise go on with port 0.
    ASSERT_NO_FATAL_FAILURE(Start());
    Answers login = Exchange(kLoginRole, {19});
    ASSERT_EQ(login.codes, std::vector<uint8_t>{19});
    KorvaneServer::Operations::LoginResponse loginAnswer;
    Serializer::FromData(login.tables[0], loginAnswer);
    EXPECT_EQ(loginAnswer.error, KorvaneServer::Operations::LoginResponse::LoginError::None);
    // The login answer sends the client to this same server and port for the game role.
    EXPECT_EQ(loginAnswer.gameServerAdress, "127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(loginAnswer.requestUID, 1);

    // A second connection, which is why the lines expected below say connection 2 for the game
    // role and connection 1 for the login.
    Answers game = Exchange(kGameRole, {13, 104, 40, 102, 100});
    ASSERT_EQ(game.codes, (std::vector<uint8_t>{13, 104, 40, 102, 100}));
    EXPECT_EQ(game.returnCodes, (std::vector<int16_t>{0, 0, 0, 0, 0}));
    KorvaneServer::Operations::AuthorizationResponse authorization;
    Serializer::FromData(game.tables[0], authorization);
    ASSERT_NE(authorization.account, nullptr);
    EXPECT_GT(authorization.account->id, 0);
    // Ten characters of date, a space and eight of time make 19.
    EXPECT_EQ(authorization.account->registrationDate.size(), 19u);  // "yyyy-MM-dd HH:mm:ss"
    EXPECT_EQ(authorization.country, "__");
    KorvaneServer::Operations::GetPersonalTournamentsResponse tournaments;
    Serializer::FromData(game.tables[1], tournaments);  // the account's game service: the sample's hero path begun
    ASSERT_NE(tournaments.PersonalTournamentStates, nullptr);
    ASSERT_EQ(tournaments.PersonalTournamentStates->size(), 1u);
    EXPECT_EQ(tournaments.PersonalTournamentStates->front().TournamentDataId, 1);
    EXPECT_EQ(*game.tables[2].Find(kRequestUidKey)->As<int64_t>(), 3);
    // The lobby's questions of a new day, answered by the account's game service: the
    // sample's three ordinary daily tasks, and the running season with its five levels.
    KorvaneServer::Operations::DailyTaskResponse tasks;
    // Reading the table into the response type is itself the check: a field that is missing or of
    // the wrong type may throw.
    EXPECT_NO_THROW(Serializer::FromData(game.tables[3], tasks));
    EXPECT_EQ(tasks.DailyTasks.size(), 3u);
    KorvaneServer::Operations::GetCurrentBattlePassDataResponse battlePass;
    EXPECT_NO_THROW(Serializer::FromData(game.tables[4], battlePass));
    EXPECT_NE(battlePass.battlePassAccountData, nullptr);
    EXPECT_TRUE(battlePass.battlePassData.IsActive());
    EXPECT_GT(battlePass.battlePassData.seasonNumber, 0);
    EXPECT_EQ(battlePass.battlePassData.startSeasonPosterBgKey, "BP_sample_season");
    ASSERT_TRUE(battlePass.battlePassData.premiumRewardsByLevel);
    EXPECT_EQ(battlePass.battlePassData.premiumRewardsByLevel->Count(), 5u);

    const std::vector<std::string> expected = {
        "request KorvaneLoginServer connection 1 code 19 Login uid 1",
        "request KorvaneServer connection 2 code 13 Authorize uid 1",
        "request KorvaneServer connection 2 code 104 GetPersonalTournaments uid 2",
        "request KorvaneServer connection 2 code 40 " + EnumToString(KorvaneServer::Operations::OperationCodes(40)) +
            " uid 3",
        "request KorvaneServer connection 2 code 102 DailyTasks uid 4",
        "request KorvaneServer connection 2 code 100 GetCurrentBattlePassData uid 5",
    };
    // The account's lines follow the requests they answer; the battle host leaves
    // EndArenaGame without a battle to the script.
    const std::vector<std::string> expectedAccount = {
        "account 1001 request Authorize: ok",
        "account 1001 request GetPersonalTournaments: ok",
        "account 1001 request DailyTasks: ok",
        "account 1001 request GetCurrentBattlePassData: ok",
    };
    // Request and account lines come mixed in one stream, so they are sorted by prefix into two
    // lists that each keep their order. The loop ends when both lists are long enough, here six
    // and four, and a missing line fails the test after the deadline.
    std::vector<std::string> requests, accounts;
    while (requests.size() < expected.size() || accounts.size() < expectedAccount.size()) {
        std::optional<std::string> line = tool->ReadLine(kDeadline);
        ASSERT_TRUE(line);
        (line->starts_with("account ") ? accounts : requests).push_back(*line);
    }
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(accounts, expectedAccount);
    // Stop gives a raw wait status, so WIFEXITED must hold before the exit code means anything; a
    // tool ended by a signal fails here.
    const int status = tool->Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(TestServerToolTest, RefusesAMissingAccountFile) {
    // The folder exists but has nothing in it, so the tool must end with code 1 and print no port
    // line.
    tool.emplace(KORVANE_TESTSERVER_TOOL, std::vector<std::string>{"--data", folder.Path().string()});
    EXPECT_FALSE(tool->ReadLine(kDeadline));
    const int status = tool->Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

}  // namespace
}  // namespace korv::testserver

namespace korv::testserver {
namespace {

// Killed while a client holds a connection, the server is started again on the
// port it had (one the system picked): the port is taken again at once.
TEST_F(TestServerToolTest, StartsAgainOnItsPortAfterAKill) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Answers answers;
    // The peer lives to the end of the test, so the client's side of the old connection is still
    // there when the port is taken again.
    const std::unique_ptr<net::Peer> peer = Connected(answers, kLoginRole);
    ASSERT_FALSE(answers.statuses.empty());
    kill(tool->pid(), SIGKILL);
    // The old process must be gone before the new one asks for its port.
    tool->Wait(kDeadline);
    test::ToolProcess again(KORVANE_TESTSERVER_TOOL, {"--port", std::to_string(port), "--data",
                                                     std::string(KORVANE_BINARY_DIR) + "/Export"},
                            {}, true);
    // The first line must repeat the port that was asked for, not name a new one.
    EXPECT_EQ(again.ReadLine(kDeadline), std::to_string(port));
}

// The sample banners: the list with its addresses filled in, the XML, the
// atlases from the bundles folder, a stats post printed without the device id,
// nothing outside the folder.
TEST_F(TestServerToolTest, ServesTheCrossPromotionBannersAndPrintsEachStatsPostWithoutTheDeviceId) {
    const std::string bundles = folder.File("bundles");
    std::filesystem::create_directories(bundles + "/crosspromo");
    // The content only has to be recognisable: the download further down must return the same five
    // letters.
    test::WriteTextFile(bundles + "/crosspromo/BannerA.png", "atlas");
    tool.emplace(KORVANE_TESTSERVER_TOOL,
                 std::vector<std::string>{"--data", std::string(KORVANE_BINARY_DIR) + "/Export", "--bundles", bundles,
                                          "--crosspromo", std::string(KORVANE_SOURCE_DIR) + "/content/sample/crosspromo"});
    // The lines come in a fixed order: the port, which isn't needed here, then the bundles
    // address, then the crosspromo address.
    ASSERT_TRUE(tool->ReadLine(kDeadline));
    const std::optional<std::string> bundlesLine = tool->ReadLine(kDeadline);
    const std::optional<std::string> line = tool->ReadLine(kDeadline);
    ASSERT_TRUE(bundlesLine && line && line->starts_with("crosspromo http://127.0.0.1:")) << line.value_or("");
    // "crosspromo " is 11 characters long, and the rest of the line is the address.
    const std::string address = line->substr(11);
    httplib::Client client(address);
    auto list = client.Get("/external/api/crosspromo/get?game_id=274&provider_id=629&device_id=d");
    ASSERT_TRUE(list);
    // The quotes on both sides make sure that the address is a complete string in the list, not
    // part of a longer one.
    EXPECT_NE(list->body.find("\"" + address + "/crosspromo/BannerA.xml\""), std::string::npos) << list->body;
    // Skips the 8 characters of "bundles ". The atlas address points to the bundles folder, while
    // the XML address above points to the crosspromo one.
    EXPECT_NE(list->body.find("\"" + bundlesLine->substr(8) + "/crosspromo/BannerA.png\""), std::string::npos);
    auto xml = client.Get("/crosspromo/BannerA.xml");
    ASSERT_TRUE(xml);
    EXPECT_NE(xml->body.find("<framesX>4</framesX>"), std::string::npos);
    // The path climbs out of /crosspromo/ by "..", and must be answered as not found.
    auto outside = client.Get("/crosspromo/../list.json");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
    httplib::Client files(bundlesLine->substr(8, bundlesLine->find('/', 15) - 8));
    auto atlas = files.Get(bundlesLine->substr(bundlesLine->find('/', 15)) + "/crosspromo/BannerA.png");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->body, "atlas");
    auto post = client.Post("/external/api/crosspromo/stats?", "banner_id=1&game_id=274&clicks=1&impressions=2&device_id=secret",
                            "application/x-www-form-urlencoded");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 200);
    std::optional<std::string> printed;
    // Skips other lines the tool has printed in the meantime. If no stats line comes, printed ends
    // up empty and the comparison below fails.
    while ((printed = tool->ReadLine(kDeadline)) && !printed->starts_with("crosspromo stats")) {
    }
    // The fields keep the order of the post, with spaces between them, and device_id is left out.
    EXPECT_EQ(printed, "crosspromo stats banner_id=1 game_id=274 clicks=1 impressions=2");
}

TEST(TestServerToolHelp, AnswersHelpWithItsUsage) {
    test::ToolProcess help(KORVANE_TESTSERVER_TOOL, {"--help"});
    EXPECT_EQ(help.ReadLine(kDeadline), "usage: korvane-testserver [options]");
    // With --help the tool ends by itself, so the test waits for it instead of stopping it. An
    // empty status means that it didn't end in time.
    const std::optional<int> status = help.Wait(kDeadline);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

}  // namespace
}  // namespace korv::testserver
