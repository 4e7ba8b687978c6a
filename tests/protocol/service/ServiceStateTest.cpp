// "service_state.json": written and read back whole; damage refused with the
// file and the field named, and the service then starts with a fresh state.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "protocol/service/GameService.h"
#include "protocol/service/ServiceState.h"
#include "support/TempDir.h"

namespace korv::service_state_test {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::Service::GameService;
using KorvaneServer::Service::ServiceState;
using KorvaneServer::Service::ServiceStore;

ServiceState FullState() {
    ServiceState state;
    state.account.registrationDate = "2026-01-01 00:00:00";
    state.account.daysInGame = 4;
    state.account.ratings = {{5, 2}, {7, 739000}};
    state.account.eventCounters = {{73, 9000000000LL}};
    state.account.runes = {{1, 3}};
    state.account.shards = {{1001, 2}};
    state.account.lootboxes = {{4, 1}};
    state.account.saveCard = {1203, 1};
    state.account.lastCraftedCard = {1101, 0};
    state.account.extraMates = {3, 4};
    state.pendingRewards = {101, 102, 101};
    state.battlePass = {450, 739010, {1, 2}, {1}};
    state.dailyTasks = {739000, {{1, 2500, false}, {2, 10000, true}}};
    state.rewardedVideosLeft = 1;
    return state;
}

TEST(ServiceStateTest, EverySectionIsReadBackAsItWasWritten) {
    const ServiceState state = FullState();
    EXPECT_EQ(ServiceState::FromJson(state.ToJson(), "service_state.json"), state);
    EXPECT_EQ(ServiceState::FromJson(R"({"version": 1})", "service_state.json"), ServiceState());
}

TEST(ServiceStateTest, DamageIsRefusedNamingTheFileAndTheField) {
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"{\"version\": 1,", "line 1"},
        {"[1, 2]", "not a JSON object"},
        {R"({"pendingRewards": []})", "\"version\": missing"},
        {R"({"version": 2})", "\"version\": 2 is not the version 1"},
        {R"({"version": 1, "pendingRewards": {"a": 1}})", "\"pendingRewards\": not a list"},
        {R"({"version": 1, "pendingRewards": [1, 2.5]})", "\"pendingRewards[1]\": not a whole number"},
        {R"({"version": 1, "pendingRewards": [4294967296]})", "\"pendingRewards[0]\": out of range"},
        {R"({"version": 1, "account": {"ratings": {"999": 1}}})", "\"account.ratings.999\": the key is not an id"},
        {R"({"version": 1, "account": {"runes": {"x": 1}}})", "\"account.runes.x\": the key is not an id"},
        {R"({"version": 1, "account": {"saveCard": [1, 2, 3]}})", "\"account.saveCard\": not two numbers"},
        {R"({"version": 1, "account": {"registrationDate": 5}})", "\"account.registrationDate\": not a text"},
        {R"({"version": 1, "battlePass": []})", "\"battlePass\": not an object"},
        {R"({"version": 1, "dailyTasks": {"tasks": [{"rewardTaken": 1}]}})",
         "\"dailyTasks.tasks[0].rewardTaken\": not true or false"},
        {R"({"version": 1, "rewardedVideosLeft": -1})", "\"rewardedVideosLeft\": negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ServiceState::FromJson(c.text, "/data/service_state.json");
            ADD_FAILURE() << "read";
        } catch (const korv::InvalidDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("/data/service_state.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

TEST(ServiceStateTest, AnUnreadableFileIsNamedInTheLogKeptAsideAndAFreshStateUsed) {
    test::TempDir dir;
    test::WriteTextFile(dir.File(ServiceState::FILE_NAME), R"({"version": 1, "pendingRewards": "all of them"})");
    const auto seed = [] { return std::make_unique<AccountData>(); };
    CapturingLogSink log;
    GameService service(ServiceStore(dir.Path().string()), seed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, dir.File(ServiceState::FILE_NAME)));
    EXPECT_TRUE(service.State().pendingRewards.empty());
    EXPECT_EQ(test::ReadTextFile(dir.File(ServiceState::FILE_NAME) + ".damaged"),
              R"({"version": 1, "pendingRewards": "all of them"})");
}

}  // namespace korv::service_state_test
