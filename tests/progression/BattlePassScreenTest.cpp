// The battle-pass screen's showing: it asks the server only for what is not of
// today's server day and waits behind its progress object; with both fresh it
// draws at once.

#include <gtest/gtest.h>

#include <memory>

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/DailyTaskModel.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/BattlePassScreen.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::BattlePassScreen;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

// Shows the battle-pass screen with each mix of fresh and stale data and counts the server
// requests this leads to. ScreenWorld sets the server day and stamps the daily tasks and the
// season with today or yesterday; Show then activates a screen, which is when it compares those
// days. The pending requests are static state of ServerRequest, so every case gets a new world
// that clears them at both ends.
constexpr int32_t kScreenDay = 740'000;

struct ScreenWorld {
    shell_test::ShellWorld shell;
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    engine::GameObject* progress = nullptr;

    ScreenWorld(bool tasksFresh, bool seasonFresh) {
        RegisterClientTypes();
        ServerRequest::ResetForTests();
        // The day is widened to 64 bits before the multiplication: 740,000 days are about 6.4e13
        // milliseconds, far beyond a 32-bit int.
        korv::Clock::SetServerTimeMillis(int64_t{kScreenDay} * 86'400'000 + 1000);
        account.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
        account.SetDailyTasksReceivedDay(tasksFresh ? kScreenDay : kScreenDay - 1);
        // Tasks and season data exist in every case, even the stale ones, so the stamped day alone
        // decides whether they are asked for again.
        account.DailyTasks().emplace();
        ServerRequest::BattlePassData.emplace();
        ServerRequest::BattlePassData->lastDay = seasonFresh ? kScreenDay : kScreenDay - 1;
        progress = shell.world.CreateGameObject("Progress");
    }
    ~ScreenWorld() { ServerRequest::ResetForTests(); }

    BattlePassScreen* Show() {
        engine::GameObject* object = shell.world.CreateGameObject("BattlePassScreen");
        // The screen stays inactive until it has its progress object, because activating it
        // already starts the requests and the waiting.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        auto* screen = object->AddComponent<BattlePassScreen>();
        screen->_progressDialog = progress;
        object->SetActive(true);
        return screen;
    }
};

TEST(BattlePassScreenTest, OnlyWhatIsStaleIsAskedForBehindTheProgressObject) {
    struct Case {
        const char* name;
        bool tasksFresh, seasonFresh;
        size_t requests;
    };
    const Case cases[] = {
        {"both fresh", true, true, 0},
        {"stale tasks alone", false, true, 1},
        {"a stale season alone", true, false, 1},
        {"both stale", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenWorld w(c.tasksFresh, c.seasonFresh);
        BattlePassScreen* screen = w.Show();
        // Tasks and season are asked for separately, so two stale parts make two requests. No
        // answer is delivered here, so they stay pending while they are counted.
        EXPECT_EQ(ServerRequest::PendingRequestsCount(), c.requests);
        EXPECT_EQ(screen->IsWaitingForData(), c.requests > 0);
        // The progress object is checked in both directions: with nothing to wait for it must be
        // hidden, not merely left alone.
        EXPECT_EQ(w.progress->activeSelf(), c.requests > 0);
    }
}

}  // namespace
