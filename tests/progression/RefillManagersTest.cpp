// The energy and PvP-token refills: the managers' wait for the account, one
// check per due time, the answers told (energy always, tokens on a change) and
// the factory's listeners; the two widgets' labels, countdown and shop button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountBalanceManagers.h"
#include "account/AccountData.h"
#include "core/Clock.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/RefillInfoUI.h"
#include "progression/RefillManagers.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/EnergyFillResponse.h"
#include "protocol/messages/responses/PvpTokensFillResponse.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/OnlineSession.h"
#include "ui/DialogsTestSupport.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::AccountEnergyManager;
using KorvaneCommon::AccountPvpTokensManager;
using KorvaneCommon::UI::EnergyInfoUI;
using KorvaneCommon::UI::PvpTokensInfoUI;
using KorvaneCommon::UI::UITimer;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::EnergyFillResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::PvpTokensFillResponse;

// Both the manual clock and the server time are set to this value, so due times can be written as
// offsets from it: minus 1000 is one second overdue, plus 60'000 is one minute ahead.
constexpr int64_t kRefillNow = 63'800'000'000'000LL;  // server milliseconds

// Keeps the values in the order they were told, so a test can check the number of calls, their
// order and their amounts in one comparison.
struct CountingEnergyListener : IEnergyListener {
    std::vector<int32_t> changes;
    int initialized = 0;
    void OnEnergyChanged(int32_t energy) override { changes.push_back(energy); }
    void OnEnergyInitialized() override { ++initialized; }
};

struct CountingTokenListener : IPvpTokenListener {
    std::vector<int32_t> changes;
    int initialized = 0;
    void OnTokensChanged(int32_t tokens) override { changes.push_back(tokens); }
    void OnTokensInitialized() override { ++initialized; }
};

// An online session over a scripted peer, both managers in the scene, the account signed in on demand.
struct RefillWorld {
    // Declaration order matters here: scopedClock is constructed from clock, so clock must come
    // first, and it is also destroyed after it.
    korv::ManualClock clock;
    korv::ScopedClock scopedClock{clock};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    AccountEnergyManager* energy = nullptr;
    AccountPvpTokensManager* tokens = nullptr;

    // The shared ServerRequest state is reset before connecting, so a session or account from an
    // earlier test cannot leak in. Both clocks are set before the managers are added, so no world
    // step sees a different time. No account exists yet; a test calls SignIn when it wants one.
    RefillWorld() {
        ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        clock.SetUtcMillis(kRefillNow);
        korv::Clock::SetServerTimeMillis(kRefillNow);
        engine::GameObject* managers = shell.world.CreateGameObject("Managers");
        energy = managers->AddComponent<AccountEnergyManager>();
        tokens = managers->AddComponent<AccountPvpTokensManager>();
    }
    ~RefillWorld() { ServerRequest::ResetForTests(); }

    // Hands a new account to ServerRequest, which then owns it. The times are absolute server
    // milliseconds, with 0 for no pending refill. The returned reference is to the live account,
    // so later changes to it are what the managers and widgets see; do not use it after the
    // account is replaced or reset.
    AccountData& SignIn(int64_t nextEnergy, int64_t nextTokens) {
        auto account = std::make_unique<AccountData>();
        account->nextFillEnergyTime = nextEnergy;
        account->nextFillTokensTime = nextTokens;
        // Five slots are needed because the tests write by index with at(): slot 2 holds the
        // energy and slot 3 the PvP tokens.
        account->cash = {0, 0, 0, 0, 0};
        ServerRequest::SetAccount(std::move(account));
        // The local pointer is empty after the move, so the account has to be read back from its
        // new owner.
        return *ServerRequest::account();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) shell.world.Step(0.02f);
    }
    // Counts the messages with this operation code on the current peer. The code is narrowed to
    // one byte to match the recorded sends, and each comparison adds 0 or 1.
    int Sent(OperationCodes code) {
        int sent = 0;
        for (const auto& s : peers.Current()->Sends()) sent += s.code == static_cast<uint8_t>(code);
        return sent;
    }
};

TEST(RefillManagers, ADueTimeSendsOneCheckOverManyStepsAndNoTimeSendsNone) {
    RefillWorld w;
    w.Steps(3);
    EXPECT_FALSE(w.energy->IsInitialized()) << "no account yet";
    // Energy is one second overdue, while tokens have no refill time, so one run covers both
    // outcomes.
    w.SignIn(kRefillNow - 1000, 0);
    // Many steps rather than one: a manager that asked again on every step would show here as a
    // count above 1.
    w.Steps(20);
    EXPECT_TRUE(w.energy->IsInitialized());
    EXPECT_EQ(w.Sent(OperationCodes::EnergyFill), 1) << "disarmed until an answer";
    EXPECT_EQ(w.Sent(OperationCodes::TokensFill), 0) << "next time 0: nothing pending";
    EXPECT_FALSE(w.energy->IsArmed());
    EXPECT_FALSE(w.tokens->IsArmed());
}

TEST(RefillManagers, EnergyAnswersTellEveryDeltaAndTokenAnswersOnlyAChange) {
    RefillWorld w;
    // With both times 0 the managers send nothing by themselves, so the answers passed in below
    // are the only source of changes.
    AccountData& account = w.SignIn(0, 0);
    account.cash.at(2) = 40;
    account.cash.at(3) = 5;
    // Lets the managers find the account first; the listeners added next then take the path for an
    // already initialised manager.
    w.Steps(2);
    CountingEnergyListener energyListener;
    CountingTokenListener tokenListener;
    w.energy->AddListener(&energyListener);
    w.tokens->AddListener(&tokenListener);
    EXPECT_EQ(energyListener.initialized, 1) << "added late: told at once";
    EXPECT_EQ(tokenListener.initialized, 1);

    auto energyAnswer = std::make_shared<EnergyFillResponse>();
    energyAnswer->energyDelta = 0;
    energyAnswer->nextCheckTime = kRefillNow + 60'000;
    w.energy->OnServerResponse(energyAnswer);
    // The same response object is reused with a new delta: 40 + 0 tells 40, then 40 + 45 tells 85.
    energyAnswer->energyDelta = 45;
    w.energy->OnServerResponse(energyAnswer);
    EXPECT_EQ(energyListener.changes, (std::vector<int32_t>{40, 85})) << "delta 0 told; no cap";
    EXPECT_EQ(account.nextFillEnergyTime, kRefillNow + 60'000);
    EXPECT_TRUE(w.energy->IsArmed());

    auto tokenAnswer = std::make_shared<PvpTokensFillResponse>();
    tokenAnswer->tokensDelta = 0;
    tokenAnswer->nextCheckTime = kRefillNow + 30'000;
    w.tokens->OnServerResponse(tokenAnswer);
    EXPECT_TRUE(tokenListener.changes.empty()) << "delta 0 tells nobody";
    EXPECT_TRUE(w.tokens->IsArmed()) << "but re-arms";
    // 5 - 9 would be -4, so the balance stops at 0. That still differs from 5, so the listener is
    // told.
    tokenAnswer->tokensDelta = -9;
    w.tokens->OnServerResponse(tokenAnswer);
    EXPECT_EQ(tokenListener.changes, std::vector<int32_t>{0}) << "floored at 0";
    w.tokens->OnServerResponse(std::make_shared<EnergyFillResponse>());
    EXPECT_EQ(tokenListener.changes.size(), 1u) << "another answer is ignored";
}

TEST(RefillManagers, ListenersBeforeTheAccountAreToldOnceItIsThereAndTheFactoryAddsToTheManager) {
    RefillWorld w;
    CountingEnergyListener early;
    LobbyControllers::Current().AddEnergyListener(&early);
    LobbyControllers::Current().AddEnergyListener(&early);
    w.Steps(2);
    EXPECT_EQ(early.initialized, 0);
    w.SignIn(0, 0);
    w.Steps(2);
    EXPECT_EQ(early.initialized, 1) << "once, though added twice";
    // One removal is enough although the listener was added twice. Energy answers are told
    // whatever the delta, so the empty list after the next answer shows that the listener is
    // really gone.
    LobbyControllers::Current().RemoveEnergyListener(&early);
    w.energy->OnServerResponse(std::make_shared<EnergyFillResponse>());
    EXPECT_TRUE(early.changes.empty());
    // The leading :: selects the global class, not the KorvaneCommon one that the using
    // declaration above brings in.
    EXPECT_EQ(::AccountEnergyManager::Current(), w.energy) << "installed for the account rules";
    EXPECT_EQ(::AccountPvpTokensManager::Current(), w.tokens);
}

struct EnergyWidget {
    EnergyInfoUI* ui = nullptr;
    engine::Text* label = nullptr;
    engine::Text* noTimer = nullptr;
    UITimer* timer = nullptr;
    engine::Button* shop = nullptr;
};

// Builds the widget under an inactive root and activates it last, so its labels, timer and button
// are all wired before it first runs. Without the no-timer label, both the widget's field and the
// returned noTimer stay null.
EnergyWidget MakeEnergyWidget(engine::World& world, bool withNoTimerLabel) {
    EnergyWidget e;
    engine::GameObject* root = world.CreateGameObject("Energy");
    root->SetActive(false);
    e.ui = root->AddComponent<EnergyInfoUI>();
    e.label = ui_test::Child(world, root, "Label")->AddComponent<engine::Text>();
    e.ui->_energyLabel = e.label;
    if (withNoTimerLabel) e.ui->_energyNoTimerLabel = e.noTimer =
        ui_test::Child(world, root, "NoTimer")->AddComponent<engine::Text>();
    engine::GameObject* timerObject = ui_test::Child(world, root, "Timer");
    e.timer = timerObject->AddComponent<UITimer>();
    e.timer->_label = timerObject->AddComponent<engine::Text>();
    e.ui->_timer = e.timer;
    e.ui->_shopButton = e.shop = ui_test::Child(world, root, "Shop")->AddComponent<engine::Button>();
    root->SetActive(true);
    return e;
}

TEST(EnergyInfoUI, TheLabelCasesByRefillAndShopGate) {
    // The first four fields after the name are the setup, the last four the expected visibility of
    // each part.
    struct Case {
        const char* name;
        int32_t energy;
        int64_t nextFill;
        bool shopOpen, noTimerLabel;
        bool labelShown, noTimerShown, timerShown, shopShown;
    };
    const Case cases[] = {
        {"full, refill time ahead", -1, kRefillNow + 60'000, true, true, false, true, false, false},
        {"pending, shop locked, no-timer label", 10, kRefillNow + 60'000, false, true, false, true, true, false},
        {"pending, shop open", 10, kRefillNow + 60'000, true, true, true, false, true, true},
        {"pending, shop locked, no no-timer label", 10, kRefillNow + 60'000, false, false, true, false, true, false},
        {"nothing pending, no no-timer label", 10, 0, true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so no account, completed challenge or widget carries over.
        RefillWorld w;
        AccountData& account = w.SignIn(c.nextFill, 0);
        const int32_t energy = c.energy < 0 ? account.GetMaxEnergy() : c.energy;  // -1: the maximum
        account.cash.at(2) = energy;
        // The shop gate opens once the challenge named by missionLockChallenge is among the
        // completed ones.
        if (c.shopOpen) {
            AccountData::ChallengeAccountData done;
            done.challengeId = GameParameters::missionLockChallenge;
            account.completedChallengesData.push_back(done);
        }
        w.Steps(1);
        EnergyWidget e = MakeEnergyWidget(w.shell.world, c.noTimerLabel);
        w.Steps(1);
        // Each case expects just one of the two labels to be visible, and the text is checked on
        // that one. A case that hides the main label must also set noTimerLabel, or this pointer
        // would be null.
        const engine::Text* shown = c.labelShown ? e.label : e.noTimer;
        const std::string max = std::to_string(account.GetMaxEnergy());
        EXPECT_EQ(shown->text(), "¬ " + std::to_string(energy) + "/" + max);
        EXPECT_EQ(e.label->gameObject()->activeSelf(), c.labelShown);
        if (e.noTimer) {
            EXPECT_EQ(e.noTimer->gameObject()->activeSelf(), c.noTimerShown);
        }
        EXPECT_EQ(e.timer->gameObject()->activeSelf(), c.timerShown);
        EXPECT_EQ(e.shop->gameObject()->activeSelf(), c.shopShown);
    }
}

TEST(EnergyInfoUI, TheCountdownRoundsDownToWholeSeconds) {
    RefillWorld w;
    // One millisecond short of a minute: 59'999 / 1000 gives 59 whole seconds, where rounding to
    // the nearest would show 00:01:00.
    AccountData& account = w.SignIn(kRefillNow + 59'999, 0);
    account.cash.at(2) = 1;
    w.Steps(1);
    EnergyWidget e = MakeEnergyWidget(w.shell.world, false);
    w.Steps(1);
    EXPECT_EQ(e.timer->_label->text(), "00:00:59");
}

TEST(PvpTokensInfoUI, ShowsTheTokensOfTheMaximumAndCountsDownOnlyBelowIt) {
    RefillWorld w;
    AccountData& account = w.SignIn(0, kRefillNow + 120'000);
    w.Steps(1);
    engine::GameObject* root = w.shell.world.CreateGameObject("Tokens");
    root->SetActive(false);
    auto* ui = root->AddComponent<PvpTokensInfoUI>();
    ui->_tokensLabel = ui_test::Child(w.shell.world, root, "Label")->AddComponent<engine::Text>();
    engine::GameObject* timerObject = ui_test::Child(w.shell.world, root, "Timer");
    ui->_timer = timerObject->AddComponent<UITimer>();
    ui->_timer->_label = timerObject->AddComponent<engine::Text>();
    root->SetActive(true);
    const int32_t max = account.GetMaxTokens();
    // At this call the account still holds 0 tokens although the argument is the maximum. The
    // checks wait until the account has been set to match and the widget told again.
    ui->OnTokensChanged(max);
    account.cash.at(3) = max;
    ui->OnTokensChanged(max);
    EXPECT_EQ(ui->_tokensLabel->text(), "‰ " + std::to_string(max) + "/" + std::to_string(max));
    EXPECT_FALSE(ui->_timer->gameObject()->activeSelf()) << "at the maximum";
    // The refill time is still two minutes ahead, so only the drop below the maximum brings the
    // timer back.
    account.cash.at(3) = 2;
    ui->OnTokensChanged(2);
    EXPECT_TRUE(ui->_timer->gameObject()->activeSelf());
}

}  // namespace
