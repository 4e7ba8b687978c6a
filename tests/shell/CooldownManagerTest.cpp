// Cooldown labels from the server's answers, and the early end of the survival cooldown.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "engine/GameObject.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "services/FacadeEvents.h"
#include "shell/CooldownManager.h"
#include "shell/LobbyServices.h"
#include "shell/ShellWorld.h"
#include "ui/CooldownUI.h"

namespace {

using KorvaneCommon::UI::CooldownUI;
using KorvaneServer::Operations::GetCoolDownResponse;

// Drives the cooldown manager through a label registered under a mission key, a button press, a
// hand-built server answer and the callbacks of the dialog that follows. Requests, dialogs and
// payments land in a recording service object, so a test plays both the server and the player and
// then reads what was recorded. Order matters: a label has to be registered before an answer can
// reach it, and an answer opens the dialog only after a press.
class CooldownManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder is installed through a static setter, so the former pointer is kept and
        // TearDown puts it back before the fixture's members, the recorder among them, are
        // destroyed.
        previousServices_ = LobbyServices::SetCurrent(&services);
        // A set server time gives the tests a known base, since end times are expected as this
        // clock plus the cooldown.
        korv::Clock::SetServerTimeMillis(63'000'000'000'000);
        manager = CooldownManager::Instance();
        container = shell.world.CreateGameObject("Time");
        label = shell.world.CreateGameObject("Survival")->AddComponent<CooldownUI>();
        label->_timeContainer = container;
    }
    void TearDown() override { LobbyServices::SetCurrent(previousServices_); }
    // The extra mission.1 entry costs 3, below the minimum of ten, so a test can tell whether
    // entries without a label keep their price.
    GetCoolDownResponse Answer(int32_t seconds, int32_t price, const std::string& key = CooldownManager::SURVIVAL_MODE_KEY) {
        GetCoolDownResponse response;
        response.Add("mission.1", 40, 3);  // no label: skipped
        response.Add(key, seconds, price);
        return response;
    }

    shell_test::ShellWorld shell;
    RecordingLobbyServices services;
    analytics_test::FacadeRecorder analytics;
    CooldownManager* manager = nullptr;
    korv::engine::GameObject* container = nullptr;
    CooldownUI* label = nullptr;

private:
    ILobbyServices* previousServices_ = nullptr;
};

// Registrations count by key, not by call: the survival listener and mission 3127 share
// mission.3127, so together with mission 12 three calls leave two entries. A null label adds none,
// and mission 12 is accepted although it requires no cooldown.
TEST_F(CooldownManagerTest, KeysAndRegistrations) {
    EXPECT_EQ(CooldownManager::SURVIVAL_MODE_KEY, "mission.3127");
    EXPECT_EQ(CooldownManager::GetMissionKey(12), "mission.12");
    EXPECT_TRUE(CooldownManager::IsMissionRequiresCooldown(3127));
    EXPECT_FALSE(CooldownManager::IsMissionRequiresCooldown(12));
    manager->SetSurvivalCooldownListener(nullptr);
    EXPECT_EQ(manager->CooldownsCount(), 0);
    manager->SetSurvivalCooldownListener(label);
    manager->SetMissionCooldownListener(3127, label);
    manager->SetMissionCooldownListener(12, label);
    EXPECT_EQ(manager->CooldownsCount(), 2);
    manager->ResetMissionCooldownListener(12);
    EXPECT_EQ(manager->CooldownsCount(), 1);
    manager->ResetAllCooldownListeners();
    // With no label left to ask, the survival end time reads 0.
    EXPECT_EQ(manager->GetSurvivalModeCooldownTime(), 0);
}

TEST_F(CooldownManagerTest, NinetySecondsEndNinetyThousandMillisecondsAfterTheServerClock) {
    manager->SetSurvivalCooldownListener(label);
    GetCoolDownResponse response = Answer(90, 50);
    // The answer carries the remaining time in seconds while the label holds an absolute end in
    // milliseconds, so 90 becomes 90 x 1000 added to the server time.
    manager->OnReceiveCooldownResponse(response);
    EXPECT_EQ(label->GetTimeWhenIsOver(), korv::Clock::ServerTimeMillis() + 90'000);
    EXPECT_EQ(manager->GetSurvivalModeCooldownTime(), korv::Clock::ServerTimeMillis() + 90'000);
    EXPECT_TRUE(label->IsUpdating());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_TRUE(services.messages.empty()) << "no button was pressed";
}

// The pressed key works as a lock: while it is set, a second press sends nothing. The recorded
// request is the callback itself, so calling it with an answer plays the server's reply, empties
// the key and lets the third press send request number two.
TEST_F(CooldownManagerTest, TwoPressesSendOneRequestAndTheAnswerClearsThePressedKey) {
    manager->SetSurvivalCooldownListener(label);
    manager->OnSurvivalCooldownButtonClick();
    manager->OnSurvivalCooldownButtonClick();
    ASSERT_EQ(services.cooldownRequests.size(), 1u);
    GetCoolDownResponse response = Answer(90, 12);
    services.cooldownRequests[0](response);
    EXPECT_EQ(manager->KeyButtonPressed(), "");
    manager->OnSurvivalCooldownButtonClick();
    EXPECT_EQ(services.cooldownRequests.size(), 2u);
}

TEST_F(CooldownManagerTest, PricesOfNineOrLessAreRaisedToTenAndWrittenBack) {
    struct Row {
        int32_t price, offered;
    };
    // 5 and 9 fall under the minimum and become 10, while 12 passes through unchanged.
    for (const Row row : {Row{5, 10}, Row{9, 10}, Row{12, 12}}) {
        SCOPED_TRACE(row.price);
        // Cleared for each row so that the single dialog counted below belongs to this row's
        // answer.
        services.messages.clear();
        manager->SetSurvivalCooldownListener(label);
        manager->OnSurvivalCooldownButtonClick();
        GetCoolDownResponse response = Answer(90, row.price);
        manager->OnReceiveCooldownResponse(response);
        // The raised price is written into the caller's response object, so the entry agrees with
        // the amount the dialog offers.
        EXPECT_EQ(response.items[CooldownManager::SURVIVAL_MODE_KEY].currentPrice, row.offered);
        EXPECT_EQ(response.items["mission.1"].currentPrice, 3);
        ASSERT_EQ(services.messages.size(), 1u);
        const std::string priceText = UtilitesCore::CashToString(row.offered, 4);
        EXPECT_EQ(services.messages[0].text,
                  LocalizationUtils::LocalizeText("dialog_text_finish_arena_cooldown", {priceText}));
        EXPECT_EQ(services.messages[0].leftButton, priceText);
        EXPECT_EQ(services.messages[0].rightButton, LocalizationUtils::GetText("button_cancel"));
    }
}

TEST_F(CooldownManagerTest, ConfirmingPaysFinishesHidesTheTimerAndReports) {
    CapturingLogSink log;
    manager->SetSurvivalCooldownListener(label);
    manager->OnSurvivalCooldownButtonClick();
    GetCoolDownResponse response = Answer(90, 12);
    manager->OnReceiveCooldownResponse(response);
    ASSERT_EQ(services.messages.size(), 1u);
    services.messages[0].onLeft();
    // The cost is a list of five amounts with the price in the last one, index 4; the same list
    // goes to the balance check and to the finish request.
    const std::vector<int32_t> price{0, 0, 0, 0, 12};
    EXPECT_EQ(services.cashChecks, std::vector<std::vector<int32_t>>{price});
    ASSERT_EQ(services.finishes.size(), 1u);
    EXPECT_EQ(services.finishes[0].key, "mission.3127");
    EXPECT_EQ(services.finishes[0].price, price);
    EXPECT_EQ(services.messagesHidden, 1);
    // The timer is already reset and hidden here, before the finish answer is delivered below, so
    // the label does not wait for that answer.
    EXPECT_EQ(label->GetTimeWhenIsOver(), 0);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(services.survivalOpened, 1);
    // The gold spent, with no account to give a balance.
    EXPECT_EQ(analytics.EventTexts("progress"),
              std::vector<std::string>{"hard_spend {target=survival_cooldown, sum=12, balance=0, type=spend, source=context_buy}"});
    manager->OnReceiveFinishCooldownResponse();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnReceiveFinishCooldownReponse"));
}

// Both callbacks of one dialog run in turn: the left one stops at the failed balance check and
// sends no finish request, the right one reports the cancel. The one cancel counted covers both
// calls.
TEST_F(CooldownManagerTest, TooLittleGoldOrCancelSendsNothing) {
    services.canPay = false;
    manager->SetSurvivalCooldownListener(label);
    manager->OnSurvivalCooldownButtonClick();
    GetCoolDownResponse response = Answer(90, 12);
    manager->OnReceiveCooldownResponse(response);
    services.messages[0].onLeft();
    services.messages[0].onRight();
    EXPECT_TRUE(services.finishes.empty());
    EXPECT_EQ(services.survivalCanceled, 1);
}

}  // namespace
