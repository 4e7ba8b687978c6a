// "service_state.json": written and read back whole; damage refused with the
// file and the field named, the file set aside, and the service then starts
// from its seed (a copy of the player's own account) or, for a new account's
// seed, from its record with a fresh state.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "protocol/service/GameService.h"
#include "protocol/service/ServiceState.h"
#include "support/TempDir.h"

namespace korv::service_state_test {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::Service::GameService;
using KorvaneServer::Service::ServiceState;
using KorvaneServer::Service::ServiceStore;

// Gives its sections values that differ from the defaults, because the round trip below compares
// whole states. A field left at its default here would compare equal even if ToJson or FromJson
// skipped it, so a field added to the state needs a distinct value here too.
ServiceState FullState() {
    ServiceState state;
    state.account.registrationDate = "2026-01-01 00:00:00";
    state.account.daysInGame = 4;
    state.account.ratings = {{5, 2}, {7, 739000}};
    // 9000000000 does not fit in 32 bits, so a counter narrowed on the way to or from the text
    // would come back changed.
    state.account.eventCounters = {{73, 9000000000LL}};
    state.account.runes = {{1, 3}};
    state.account.shards = {{1001, 2}};
    state.account.lootboxes = {{4, 1}};
    state.account.saveCard = {1203, 1};
    state.account.lastCraftedCard = {1101, 0};
    state.account.extraMates = {3, 4};
    // 101 stands twice, so a reader or writer that dropped repeats would fail the comparison.
    state.pendingRewards = {101, 102, 101};
    state.altRewardGroups = {7800};
    state.battlePass = {450, 739010, {1, 2}, {1}, 26394};
    // One task has its flag false and the other true, so a flag read back as a constant is
    // noticed.
    state.dailyTasks = {739000, {{1, 2500, false}, {2, 10000, true}}};
    state.rewardedVideosLeft = 1;
    state.personalTournaments = {{3, 1, 63907444800000LL, 25, 2, {1, 4}}};
    state.openedLootboxes = {{1, 2}};
    return state;
}

TEST(ServiceStateTest, EverySectionIsReadBackAsItWasWritten) {
    const ServiceState state = FullState();
    EXPECT_EQ(ServiceState::FromJson(state.ToJson(), "service_state.json"), state);
    // Only the version is required: sections missing from the text keep the values of a
    // default-built state.
    EXPECT_EQ(ServiceState::FromJson(R"({"version": 1})", "service_state.json"), ServiceState());
}

TEST(ServiceStateTest, DamageIsRefusedNamingTheFileAndTheField) {
    // `named` is a part of the expected message, not the whole of it. List elements are named by
    // zero-based index: in [1, 2.5] the bad value is "pendingRewards[1]". 4294967296 is 2^32, one
    // past the largest unsigned 32-bit number.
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
        {R"({"version": 1, "altRewardGroups": [7800, "x"]})", "\"altRewardGroups[1]\": not a whole number"},
        {R"({"version": 1, "account": {"ratings": {"999": 1}}})", "\"account.ratings.999\": the key is not an id"},
        {R"({"version": 1, "account": {"runes": {"x": 1}}})", "\"account.runes.x\": the key is not an id"},
        {R"({"version": 1, "account": {"saveCard": [1, 2, 3]}})", "\"account.saveCard\": not two numbers"},
        {R"({"version": 1, "account": {"registrationDate": 5}})", "\"account.registrationDate\": not a text"},
        {R"({"version": 1, "battlePass": []})", "\"battlePass\": not an object"},
        {R"({"version": 1, "dailyTasks": {"tasks": [{"rewardTaken": 1}]}})",
         "\"dailyTasks.tasks[0].rewardTaken\": not true or false"},
        {R"({"version": 1, "rewardedVideosLeft": -1})", "\"rewardedVideosLeft\": negative"},
        {R"({"version": 1, "personalTournaments": [{"claimedSlots": [1, "2"]}]})",
         "\"personalTournaments[0].claimedSlots[1]\": not a whole number"},
        {R"({"version": 1, "openedLootboxes": {"1": -1}})", "\"openedLootboxes.1\": negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ServiceState::FromJson(c.text, "/data/service_state.json");
            // Reached only when the text was accepted. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "read";
        } catch (const korv::InvalidDataException& e) {
            // The path must be the one passed to FromJson, so the message points at the caller's
            // file and not at a fixed name.
            const std::string message = e.what();
            EXPECT_NE(message.find("/data/service_state.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

// A state file beside a good record, damaged each way: named in the log and told as the store's damage,
// kept aside byte for byte, and the service starts from its seed (the player's own account) with a
// fresh state written.
TEST(ServiceStateTest, ADamagedFileIsNamedKeptAsideAndTheServiceStartsFromItsSeed) {
    struct Case {
        const char* name;
        std::string text;
        bool huge = false;  // made sparse past what a file of the data folder may hold
    };
    // The huge case holds valid JSON, so its size is what has to get it refused. The nested case
    // opens 100000 lists, enough to exhaust the stack of a parser that recurses without a depth
    // limit.
    const Case cases[] = {
        {"wrong kind", R"({"version": 1, "pendingRewards": "all of them"})"},
        {"truncated", FullState().ToJson().substr(0, 40)},
        {"empty", ""},
        {"nested too deep", R"({"version": 1, "battlePass": )" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"huge", FullState().ToJson(), true},
    };
    // Builds a seed whose account carries the given id, so the tests can tell which source an
    // account came from. The id is captured by copy because the returned function outlives this
    // call.
    const auto withId = [](int32_t id) {
        return [id] {
            auto account = std::make_unique<AccountData>();
            account->id = id;
            return account;
        };
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string file = dir.File(ServiceState::FILE_NAME);
        { GameService first(ServiceStore(dir.Path().string()), withId(1)); }
        // The first service is already destroyed and has left a record with id 1; only the state
        // file is replaced.
        test::WriteTextFile(file, c.text);
        // Growing the file by resizing avoids writing its bytes out; one byte over the limit is
        // enough.
        if (c.huge) std::filesystem::resize_file(file, UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
        const Bytes before = c.huge ? Bytes() : ReadAllBytes(file);
        // Must exist before the service, which reads the files and logs the damage while it is
        // constructed.
        CapturingLogSink log;
        GameService service(ServiceStore(dir.Path().string()), withId(2), {}, GameService::SeedOf::PlayersAccount);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file));
        // Fatal, because the next lines index the first entry.
        ASSERT_EQ(service.Damage().size(), 1u);
        EXPECT_EQ(service.Damage()[0].name, ServiceState::FILE_NAME);
        // rfind from position 0 matches only at the start, so the problem has to begin with the
        // path.
        EXPECT_EQ(service.Damage()[0].problem.rfind(file + ": ", 0), 0u) << service.Damage()[0].problem;
        EXPECT_EQ(service.Account().id, 2) << "the seed's account, not the record's";
        EXPECT_TRUE(service.State().pendingRewards.empty());
        // The huge file is compared by size alone, which avoids loading it into memory.
        if (c.huge) EXPECT_EQ(std::filesystem::file_size(file + ".corrupt"), UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
        else EXPECT_EQ(ReadAllBytes(file + ".corrupt"), before);
        EXPECT_EQ(ServiceState::FromJson(test::ReadTextFile(file), file), service.State()) << "a fresh file in its place";
    }
    // A server's seed is a new account: the record stays the account, with a fresh state.
    test::TempDir dir;
    { GameService first(ServiceStore(dir.Path().string()), withId(1)); }
    test::WriteTextFile(dir.File(ServiceState::FILE_NAME), "{");
    // With no SeedOf argument the record wins: the account keeps id 1 though the seed would give
    // 2.
    GameService service(ServiceStore(dir.Path().string()), withId(2));
    EXPECT_EQ(service.Account().id, 1);
    EXPECT_EQ(test::ReadTextFile(dir.File(ServiceState::FILE_NAME) + ".corrupt"), "{");
}

}  // namespace korv::service_state_test
