#pragma once
// What the analytics wrappers' tests share: a fresh persistent folder (where
// the event log goes), preferences in memory, a fixed device clock, a world
// for the wrapper's singleton and routines, a signed-in account, and readers
// of the event log's lines by service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/DeviceCulture.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"
#include "data/tables/MissionTables.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/AttributionHelper.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"
#include "shell/DeviceInfo.h"
#include "shell/ShellWorld.h"
#include "support/TempDir.h"

namespace analytics_test {

using Json = nlohmann::ordered_json;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

// 2024-01-01 00:00:00 UTC.
inline constexpr int64_t kUnixMillis = 1704067200000;

// The bytes of a text.
inline korv::Bytes Text(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }

// A store product of that id and currency code.
inline korv::engine::Product Product(const std::string& id, const std::string& currency) {
    korv::engine::Product product;
    product.id = id;
    product.metadata.isoCurrencyCode = currency;
    return product;
}

class AnalyticsTest : public ::testing::Test {
protected:
    explicit AnalyticsTest(std::vector<std::string> scenes = {"Lobby", "0_01_jungle", "1_01_jungle", "Other"})
        : shell(std::move(scenes)) {
        korv::analytics::AnalyticsProviders::ResetForTests();
        ProductAnalyticsHelper::ResetForTests();
        ProgressAnalyticsHelper::ResetForTests();
        AttributionHelper::ResetForTests();
        AnalyticsHelper::ResetForTests();
        previousClock_ = korv::Clock::SetDevice(&clock);
        clock.SetUtcTicks(korv::DateTime::UNIX_EPOCH_TICKS + kUnixMillis * 10000);
        // Mission 1 opens mission 2 (challenge 101): the account's furthest is "mission_1".
        korv::testing::FillChallenges({{101, 1, "m1_Victory"}});
        korv::testing::FillMissions({{1}, {2, 101}});
    }
    ~AnalyticsTest() override {
        korv::analytics::AnalyticsProviders::ResetForTests();
        ProductAnalyticsHelper::ResetForTests();
        ProgressAnalyticsHelper::ResetForTests();
        AttributionHelper::ResetForTests();
        AnalyticsHelper::ResetForTests();
        korv::Clock::SetDevice(previousClock_);
        korv::DeviceCulture::SetDecimalMark(std::nullopt);
        ServerRequest::ResetForTests();
        GameParameters::ResetForTests();
        GameParametersStr::ResetForTests();
        DeviceInfo::ResetForTests();
        korv::testing::ClearMissionTables();
    }

    // A signed-in account: id 7, three mates' records, cash 500 credits and 40 parts.
    AccountData& SignIn(int32_t id = 7) {
        auto account = std::make_unique<AccountData>();
        account->id = id;
        account->name = "player";
        account->registrationDate = "2023-12-24";
        account->cash = {500, 40, 3, 2, 9};
        account->matesData.resize(14);
        account->matesData[0].level = 4;
        account->armorLevels = {2, 5, 0, 0};
        AccountData& raw = *account;
        ServerRequest::SetAccount(std::move(account));
        return raw;
    }
    void LoadScene(const std::string& name) {
        shell.world.sceneManager().LoadSceneNow(name, korv::engine::LoadSceneMode::Single);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) shell.world.Step(1.0f / 60);
    }

    // Every line of the log; those of one service; the "event" names of one service.
    std::vector<Json> Lines() const { return korv::analytics::AnalyticsEventLog::Read(persistent.File(kLog)); }
    std::vector<Json> Lines(const std::string& service) const {
        std::vector<Json> out;
        for (Json& line : Lines())
            if (line["service"] == service) out.push_back(std::move(line));
        return out;
    }
    std::vector<Json> Calls(const std::string& service, const std::string& call) const {
        std::vector<Json> out;
        for (Json& line : Lines(service))
            if (line["call"] == call) out.push_back(std::move(line["args"]));
        return out;
    }
    std::vector<std::string> EventNames(const std::string& service) const {
        std::vector<std::string> out;
        for (const Json& args : Calls(service, "event")) out.push_back(args["name"]);
        return out;
    }
    // The last event's properties ("parameters" for the progress service, "values" for attribution).
    Json LastEvent(const std::string& service) const {
        const std::vector<Json> events = Calls(service, "event");
        return events.empty() ? Json() : events.back();
    }

    static constexpr const char* kLog = korv::analytics::AnalyticsEventLog::FILE_NAME;
    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{persistent.Path().string(), persistent.Path().string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::ManualClock clock;
    CapturingLogSink log;
    shell_test::ShellWorld shell;

private:
    const korv::IClock* previousClock_ = nullptr;
};

}  // namespace analytics_test
