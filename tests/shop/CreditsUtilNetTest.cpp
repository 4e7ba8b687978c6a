// CreditsUtil online: a returning player signed in to korvane-testserver (its
// accounts in a folder) buys a shortfall through the message box and the local
// store, and the server's game service credits it; a store purchase that does
// not complete sends the server nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/LocalizationStore.h"
#include "engine/platform/LocalStore.h"
#include "protocol/service/GameService.h"
#include "protocol/service/ServiceStore.h"
#include "protocol/session/ConnectionFlowFixture.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/CreditsUtil.h"
#include "support/LocalStoreSupport.h"
#include "tests/shop/NoBreakSpace.h"
#include "tools/testserver/AccountHost.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Service::GameService;
using KorvaneServer::Service::ServiceStore;
using korv::test::StoreProduct;
using namespace std::chrono_literals;

// Joins a real test server process, the client's session and a local store, so that a purchase can
// be followed from the message box to the account the server keeps.
class CreditsUtilOnlineTest : public KorvaneServer::flow_test::ConnectionFlowTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the server and the sign-in below rely on it.
        ConnectionFlowTest::SetUp();
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        CreditsUtil::ResetForTests();
        server.emplace(KORVANE_TESTSERVER_TOOL, std::vector<std::string>{"--ca", ca, "--data",
                                                                         std::string(KORVANE_BINARY_DIR) + "/Export",
                                                                         "--accounts", accounts.string()});
        // The first line the server prints is its port, so the client cannot be pointed at it
        // earlier. Silence for five seconds fails the setup.
        const std::optional<std::string> port = server->ReadLine(5s);
        ASSERT_TRUE(port);
        UseServer("127.0.0.1:" + *port, ca);
        // A fatal failure inside a helper only leaves that helper. The wrapper also stops SetUp,
        // so no test runs without a signed-in account.
        ASSERT_NO_FATAL_FAILURE(RunToLobby());
    }
    void TearDown() override {
        // The static state is cleared before the base fixture is taken down, the reverse of SetUp.
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        CreditsUtil::ResetForTests();
        korv::LocalizationStore::ResetForTests();
        ConnectionFlowTest::TearDown();
    }
    // The store set up with the product's outcome, its initialisation answered.
    void StoreReady(const std::string& outcome) {
        // Replaces the store of the previous case with one whose single product gives the wanted
        // outcome when bought.
        store.emplace(std::vector<engine::LocalStore::ProductConfig>{
            StoreProduct("com.korvane.credits_pack", "$9.99", true, {outcome})});
        InAppsManager::Init();
        // The store's answer to Init arrives only when answers are delivered, so this has to come
        // before CreditsUtil is told that the store is ready.
        engine::Store::DeliverAnswers();
        CreditsUtil::InappsInitialized();
    }
    // Frames (the connection's controller updating the session) with the store's answers until the condition holds.
    bool FramesUntil(const std::function<bool()>& condition) {
        // Store answers are delivered before each look at the condition, so one loop waits for
        // both the store and the server.
        return host.FramesUntil([&] {
            engine::Store::DeliverAnswers();
            return condition();
        });
    }
    // The server's lines up to its exit.
    std::vector<std::string> StopServer() {
        // The client's session is dropped before the server is stopped. The remaining output is
        // then read until no line arrives within 100 ms.
        ServerRequest::ResetForTests();
        server->Stop();
        std::vector<std::string> lines;
        while (std::optional<std::string> line = server->ReadLine(100ms)) lines.push_back(*line);
        return lines;
    }
    int32_t ServersCredits() {
        const std::string folder = (accounts / korv::testserver::AccountHost::FolderName(
                                                   "0123456789abcdef0123456789abcdef")).string();
        // The balance is read from the account folder through a separate service object, so it
        // shows what the server has stored and not the client's copy.
        return GameService(ServiceStore(folder), {}).Account().cash.at(0);
    }
    bool BoxShown() { return dialogs.box->gameObject()->activeSelf(); }

    std::string ca = state.File("server-ca.pem");
    std::filesystem::path accounts = state.Path() / "accounts";
    std::optional<korv::test::ToolProcess> server;
    shell_test::ShellWorld shell;
    // The dialogs are registered in the shell's world, so the shell must be declared before them.
    ui_test::RegisteredDialogs dialogs{shell.world};
    std::optional<korv::test::ScopedLocalStore> store;
};

TEST_F(CreditsUtilOnlineTest, AShortfallBuysCreditsThroughTheStoreAndTheTestServer) {
    struct Case {
        std::string outcome;
        bool credited;
    };
    const int32_t start = ServerRequest::account()->cash.at(0);
    // Both sides must agree at the start, or the later comparisons with one expected value would
    // mean nothing.
    ASSERT_EQ(ServersCredits(), start);
    int32_t expected = start;
    for (const Case& c : {Case{"complete", true}, Case{"UserCancelled", false}, Case{"PaymentDeclined", false}}) {
        SCOPED_TRACE(c.outcome);
        // Manager, store and message box start afresh for each outcome, so a box left from the
        // previous case cannot satisfy the check below.
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        KorvaneCommon::UI::MessageBox::HideMessage();
        StoreReady(c.outcome);
        // The balance is read again for each case, which keeps the shortfall at 500 even after the
        // first case has added 1000.
        const int32_t have = ServerRequest::account()->cash.at(0);
        std::vector<CreditsUtil::Response> continued;
        CreditsUtil::CheckEnoughCash({have + 500, 0, 0, 0, 0}, [&](CreditsUtil::Response r) { continued.push_back(r); });
        ASSERT_TRUE(BoxShown());
        EXPECT_EQ(dialogs.box->_textLabel->text(), "You are ¾" + kNbsp + "500 short. Buy ¾" + kNbsp + "1000 for $9.99?")
            << "the sample's English, loaded on the way to the lobby";
        dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject());
        // For a completed purchase the processing lasts until the server has answered, so the
        // balances can be compared straight afterwards.
        ASSERT_TRUE(FramesUntil([] { return !CreditsUtil::IsPurchaseProcessing(); }));
        if (c.credited) {
            // The size is asserted before the element is used. The caller continues exactly once,
            // with the server's own response.
            ASSERT_EQ(continued.size(), 1u);
            ASSERT_NE(continued[0], nullptr);
            EXPECT_EQ(continued[0]->code(), OperationCodes::PurchaseCash);
            expected += 1000;
        } else {
            // After a cancelled or declined purchase the callback is not called at all, not even
            // with an empty response.
            EXPECT_TRUE(continued.empty());
        }
        // The total runs across the cases: it rises by 1000 in the first and must stay there
        // through the two failed ones.
        EXPECT_EQ(ServerRequest::account()->cash.at(0), expected);
        EXPECT_EQ(ServersCredits(), expected) << "the server's account folder";
        EXPECT_FALSE(dialogs.progress->gameObject()->activeSelf());
    }
    // The server is stopped before its lines are counted, so the log covers all three cases.
    const std::vector<std::string> lines = StopServer();
    const auto purchases = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("request PurchaseCash: ok") != std::string::npos;
    });
    EXPECT_EQ(purchases, 1) << "only the completed store purchase reached the server";
    // The local store's own record agrees: one transaction for three attempts.
    EXPECT_EQ(engine::LocalStore::ReadTransactionsFile(engine::LocalStore::TransactionsPath()).size(), 1u);
}

}  // namespace
