// The game service behind the offline session: each family's cases sent
// through ServerRequest, answered after the parking delay, the request's own
// listener first and once, then the scene listener; "service_account" and
// "service_state.json" in the persistent folder follow. A refused request
// reaches nobody and changes nothing; the service's account is its own.

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/service/ServiceCases.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "support/TempDir.h"

namespace korv::service_test {

using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::Service::GameService;

// The scene listener: which answers it heard, and how many callbacks had run by then.
class SceneListener : public KorvaneServer::IPhotonListener {
public:
    explicit SceneListener(const int& callbacks) : callbacks_(callbacks) {}
    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent>) override {}
    void OnServerResponse(std::shared_ptr<AbstractResponse> r) override {
        heard.push_back(r);
        callbacksBefore.push_back(callbacks_);
    }
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState) override {}

    std::vector<std::shared_ptr<AbstractResponse>> heard;
    std::vector<int> callbacksBefore;

private:
    const int& callbacks_;
};

class GameServiceOfflineTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseSampleData();
        GameUtilsCore::Seed(7);
        ServerRequest::ResetForTests();
        ServerRequest::SetPhotonListener(&scene);
        korv::Files::SetPersistentDataPath(dir.Path().string());
    }
    void TearDown() override {
        ServerRequest::ResetForTests();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }

    // Sends the request and runs the frames of its parking delay; the answer its listener got, or null.
    std::shared_ptr<AbstractResponse> Send(std::shared_ptr<AbstractOperation> request) {
        std::shared_ptr<AbstractResponse> got;
        ServerRequest::Execute(std::move(request), [&](std::shared_ptr<AbstractResponse> r) {
            ++callbacks;
            got = std::move(r);
        });
        ServerRequest::LocalUpdate(0.03f);
        EXPECT_EQ(callbacks, 0) << "answered before its delay";
        ServerRequest::LocalUpdate(0.03f);
        return got;
    }

    korv::ManualClock clock{CaseTime() * 10000};
    korv::ScopedClock scopedClock{clock};
    int callbacks = 0;
    SceneListener scene{callbacks};
    test::TempDir dir;
};

TEST_F(GameServiceOfflineTest, EachFamilysCasesReachTheRequestsListenerFirstAndChangeTheServiceAccount) {
    for (const ServiceFamily& family : Families())
        for (const ServiceCase& c : family.cases) {
            SCOPED_TRACE(family.name + ": " + c.name);
            LocalGameService::Drop();
            callbacks = 0;
            scene.heard.clear();
            scene.callbacksBefore.clear();
            PrepareFolder(dir.Path(), c);
            const std::unique_ptr<AccountData> before = LocalGameService::Get()->CopyOfAccount();
            const ServiceState stateBefore = LocalGameService::Get()->State();
            CapturingLogSink log;
            std::shared_ptr<AbstractResponse> answer = Send(c.request());
            const GameService& service = *LocalGameService::Get();
            if (c.refused) {
                EXPECT_EQ(callbacks, 0);
                EXPECT_TRUE(scene.heard.empty());
                EXPECT_TRUE(log.Contains(LogLevel::Error, "GameService refused"));
                EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
                ExpectFolderHolds(dir.Path(), *before, stateBefore);
                continue;
            }
            EXPECT_EQ(callbacks, 1);
            ASSERT_NE(answer, nullptr);
            ASSERT_EQ(scene.heard.size(), 1u);
            EXPECT_EQ(scene.heard[0], answer);
            EXPECT_EQ(scene.callbacksBefore[0], 1) << "the scene listener heard of it before its callback ran";
            c.after(*before, service.Account(), service.State(), *answer);
            ExpectFolderHolds(dir.Path(), service.Account(), service.State());
        }
}

// The service starts from the file "account" and keeps its own copy from then on;
// the session's account is never touched by it.
TEST_F(GameServiceOfflineTest, TheServiceStartsFromTheLocalAccountFileAndKeepsItsOwnCopy) {
    std::unique_ptr<AccountData> local = SampleAccount();
    local->name = "Local Commander";
    MemoryStream record;
    local->Write(record);
    WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());
    ServerRequest::SetAccount(SampleAccount());
    const Bytes session = RecordOf(*ServerRequest::account());

    auto modify = std::make_shared<KorvaneServer::Operations::ModifyDeckRequest>();
    modify->deckId = 1;
    modify->deckCards = korv::Dictionary<int32_t, int32_t>{{1001, 1}};
    ASSERT_NE(Send(modify), nullptr);
    const GameService& service = *LocalGameService::Get();
    EXPECT_EQ(service.Account().name, "Local Commander");
    EXPECT_EQ(service.Account().GetDeck(1)->GetCardsCount(), 1);
    EXPECT_EQ(RecordOf(*ServerRequest::account()), session);
    EXPECT_EQ(ReadAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME)), record.ToArray());
    // A later start finds the service's copy, whatever the local account file holds.
    std::filesystem::remove(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME));
    LocalGameService::Drop();
    EXPECT_EQ(LocalGameService::Get()->Account().GetDeck(1)->GetCardsCount(), 1);
}

// As a server's battle does, the local battle grants its reward to the account the
// service keeps, while its events reach the scene as before; a battle played with
// no service in the session keeps none.
TEST_F(GameServiceOfflineTest, TheLocalBattlesRewardIsTheServiceAccountsToo) {
    class Events : public SceneListener {
    public:
        using SceneListener::SceneListener;
        void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent>) override { ++events; }
        int events = 0;
    } events{callbacks};
    ServerRequest::SetPhotonListener(&events);
    KorvaneServer::Events::MissionCompletedEvent::Reward reward;
    reward.cash = std::vector<int32_t>{100, 0, 0, 0, 0};
    const auto completed = [&] { return std::make_shared<KorvaneServer::Events::MissionCompletedEvent>(reward, 0, 0, 0, -1, -1); };

    LocalGameService::BattlePlayer()->SendServerEvent(completed());
    EXPECT_EQ(events.events, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File(GameService::ACCOUNT_FILE_NAME)));

    const int32_t credits = LocalGameService::Get()->Account().cash[0];
    LocalGameService::BattlePlayer()->SendServerEvent(completed());
    EXPECT_EQ(events.events, 2);
    EXPECT_EQ(LocalGameService::Get()->Account().cash[0], credits + 100);
    ExpectFolderHolds(dir.Path(), LocalGameService::Get()->Account(), LocalGameService::Get()->State());
}

TEST_F(GameServiceOfflineTest, AParkedRequestIsNotSentAgainWhenItsRepeatPeriodPasses) {
    auto modify = std::make_shared<KorvaneServer::Operations::ModifyDeckRequest>();
    ServerRequest::Execute(modify, [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    ServerRequest::Update(static_cast<float>(GameParameters::serverRequestRepeatPeriod) + 1.0f);
    EXPECT_EQ(ServerRequest::DelayedRequests().size(), 1u);
    ServerRequest::LocalUpdate(0.05f);
    EXPECT_EQ(callbacks + static_cast<int>(scene.heard.size()), 0) << "an unknown deck is refused";
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
}

}  // namespace korv::service_test
