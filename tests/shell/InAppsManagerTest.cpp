// The purchase front on the local store: set-up once, products by in-app and
// store id, one purchase at a time, failures, and stored and pending purchases
// completed through the shop's flow (here one that records what it is given).

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/InappsDB.h"
#include "core/Files.h"
#include "shell/InAppsManager.h"
#include "shell/PurchaseFlow.h"
#include "support/LocalStoreSupport.h"
#include "support/RecordingPurchaseFlow.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::GameData::InappData;
using KorvaneServer::GameData::InappsDB;
using PurchaseData = PurchaseFlow::PurchaseData;
using korv::test::RecordingPurchaseFlow;
using korv::test::StoreProduct;

// One call of a purchase callback as Into records it. The purchase stays empty when the callback
// is given none, as for a product that can't be bought.
struct Outcome {
    bool success = false;
    std::optional<PurchaseData> purchase;
    std::string error;
};

// Three table rows, ids 1 to 3, match the three products of a local store, of which "retired" is
// known but not for sale. Requests and answers are separate steps: the store answers when
// DeliverAnswers is called, so a test can look at the state in between.
class InAppsManagerTest : public ::testing::Test {
protected:
    InAppsManagerTest() {
        // The manager and the store keep static state, so it is reset at both ends of a test. This
        // body runs after the members are built, and the destructor's body before they are
        // destroyed.
        Reset();
        korv::testing::FillTable<InappsDB>(
            {korv::testing::RowOf<InappData>({{"id", 1}, {"product_id", std::string("gold_small")}, {"reward_id", 40}}),
             korv::testing::RowOf<InappData>({{"id", 2}, {"product_id", std::string("gold_big")}, {"reward_id", 41}}),
             korv::testing::RowOf<InappData>({{"id", 3}, {"product_id", std::string("retired")}, {"reward_id", 42}})});
    }
    ~InAppsManagerTest() override {
        Reset();
        InappsDB::Instance().Clear();
    }
    static void Reset() {
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
    }
    // The first Init with the store answering ready.
    void Ready() {
        InAppsManager::Init([this](const std::string& text) { billingTexts.push_back(text); });
        engine::Store::DeliverAnswers();
    }
    // The callback holds a reference to the vector, which therefore has to live until the last
    // answer that may reach it.
    Purchaser::PurchaseCallback Into(std::vector<Outcome>& out) {
        return [&out](bool success, const std::optional<PurchaseData>& purchase, const std::string& error) {
            out.push_back({success, purchase, error});
        };
    }

    // Each replacement is declared before the scoped object that installs it, so it is still alive
    // when the former one is put back.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingPurchaseFlow credits;
    ScopedPurchaseFlow scopedCredits{credits};
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.Path().string(), dir.Path().string()};
    // Optional, so that a test can drop this store or replace it with other products before the
    // first Init.
    std::optional<korv::test::ScopedLocalStore> store{
        std::in_place, std::vector{StoreProduct("gold_small"), StoreProduct("gold_big"), StoreProduct("retired", "$1.99", false)}};
    CapturingLogSink log;
    std::vector<std::string> billingTexts;
};

// Checks three stages: before Init, after Init but before the store's answer, and after the
// answer. In the middle stage the products are already configured, yet product lookups give null
// and a purchase is only logged, without a call to its callback.
TEST_F(InAppsManagerTest, SetUpOnceWithEveryRowAsAProduct) {
    EXPECT_FALSE(InAppsManager::IsBillingAvailable());
    InAppsManager::Init([this](const std::string& text) { billingTexts.push_back(text); });
    EXPECT_EQ(engine::Store::configuredProducts(), (std::vector<std::string>{"gold_small", "gold_big", "retired"}));
    EXPECT_TRUE(log.Contains("Initializing store"));
    EXPECT_FALSE(InAppsManager::IsBillingAvailable()) << "until the service is ready";
    EXPECT_EQ(InAppsManager::GetProductDetails("gold_small"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Billing is not availible"));
    std::vector<Outcome> outcomes;
    InAppsManager::PurchaseProduct(1, Into(outcomes));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IAP is not initialized yet"));
    EXPECT_TRUE(outcomes.empty());

    InAppsManager::Init([this](const std::string&) { billingTexts.push_back("second"); });  // never replaces the first
    engine::Store::DeliverAnswers();
    EXPECT_TRUE(log.Contains("IAP: Store initialized"));
    EXPECT_EQ(billingTexts, std::vector<std::string>{""});
    EXPECT_EQ(credits.inappsInitialized, 1);
    EXPECT_TRUE(InAppsManager::IsBillingAvailable());
    ASSERT_NE(InAppsManager::GetProductDetails(2), nullptr);
    // The in-app id is looked up in the table first: row 2 names the product gold_big. Id 9 has no
    // row and gives null.
    EXPECT_EQ(InAppsManager::GetProductDetails(2)->id, "gold_big");
    EXPECT_EQ(InAppsManager::GetProductDetails(9), nullptr);
    EXPECT_EQ(InAppsManager::GetProductDetails("gold_small")->metadata.localizedPriceString, "$1.99");
}

TEST_F(InAppsManagerTest, AFailedInitialisationIsOnlyLogged) {
    // Releases the fixture's store first, so that the two scoped stores don't overlap.
    store.reset();
    korv::test::ScopedLocalStore failing({StoreProduct("gold_small")}, false);
    // The configuration makes the set-up fail with this reason, which the logged error must
    // repeat.
    failing.store = engine::LocalStore(engine::LocalStore::ReadConfig(R"({"initialize": "AppNotKnown"})", "store.json"));
    InAppsManager::Init([this](const std::string& text) { billingTexts.push_back(text); });
    engine::Store::DeliverAnswers();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fail to initialize store. Error: AppNotKnown"));
    EXPECT_TRUE(billingTexts.empty());
    EXPECT_FALSE(InAppsManager::IsBillingAvailable());
}

// An id missing from the table throws, even with a null callback. A store id the store doesn't
// know is handled differently: it is logged and reported to the callback.
TEST_F(InAppsManagerTest, AnUnknownInappIdRaisesAnError) {
    Ready();
    try {
        InAppsManager::PurchaseProduct(77, nullptr);
        FAIL() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Inapp with ID 77 not found");
    }
}

// There is a single callback slot. The second request logs an error and overwrites it, yet both
// requests go to the store. The first answer, for gold_small, then goes to the second callback and
// empties the slot. The answer for gold_big finds no callback and is handed to the purchase flow.
TEST_F(InAppsManagerTest, BackToBackPurchasesReplaceTheCallbackAndCompleteAtOnce) {
    Ready();
    std::vector<Outcome> first, second;
    InAppsManager::PurchaseProduct(1, Into(first));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Previous purchase is not finished"));
    InAppsManager::PurchaseProduct("gold_big", Into(second));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Previous purchase is not finished"));
    EXPECT_TRUE(log.Contains("Purchasing product asychronously: 'gold_big'"));
    EXPECT_EQ(engine::Store::purchaseRequests(), (std::vector<std::string>{"gold_small", "gold_big"}));

    engine::Store::DeliverAnswers();
    EXPECT_TRUE(first.empty()) << "the second callback replaced the first";
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].success);
    ASSERT_TRUE(second[0].purchase);
    EXPECT_EQ(second[0].purchase->productId, "gold_small");
    EXPECT_EQ(second[0].purchase->transactionId, "local-1");
    EXPECT_NE(second[0].purchase->receipt.find("\"transaction\":\"local-1\""), std::string::npos);
    EXPECT_EQ(engine::Store::consumed(), (std::vector<std::string>{"gold_small", "gold_big"})) << "both completed";
    ASSERT_EQ(credits.payments.size(), 1u) << "the second event had no callback: the purchase flow takes it";
    EXPECT_EQ(credits.payments[0].purchase.productId, "gold_big");
    EXPECT_EQ(credits.payments[0].purchase.transactionId, "local-2");
    EXPECT_FALSE(credits.payments[0].callback);
    EXPECT_TRUE(log.Contains("Processing purchase gold_big"));
}

TEST_F(InAppsManagerTest, FailuresReportTheReasonAndKeepTheCallback) {
    // Replaces the store before Ready, so that Init works with these products. The extra list
    // scripts the outcome of a gold_small purchase.
    store.emplace(std::vector{StoreProduct("gold_small", "$1.99", true, {"UserCancelled"}), StoreProduct("gold_big"),
                              StoreProduct("retired", "$1.99", false)});
    Ready();
    std::vector<Outcome> outcomes;
    InAppsManager::PurchaseProduct(1, Into(outcomes));
    engine::Store::DeliverAnswers();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].error, "UserCancelled");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IAP: purchase failed. Product: gold_small, Reason: UserCancelled"));
    // Follows a failed purchase whose callback is still in the slot, which is why this request
    // logs that the previous one isn't finished.
    InAppsManager::PurchaseProduct(2, Into(outcomes));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Previous purchase is not finished")) << "the failed one stays registered";

    // A product the store does not offer, or offers but not for sale.
    struct Case {
        std::string product;
        std::string logged;
    };
    for (const Case& c : {Case{"retired", "BuyProductID: FAIL. Product retired is not available for purchase"},
                          Case{"unknown", "BuyProductID: FAIL. Product with id unknown not found"}}) {
        // Filled without DeliverAnswers: the refusal is reported during the call itself. It also
        // frees the callback slot, unlike a failure that comes back from the store.
        std::vector<Outcome> failed;
        InAppsManager::PurchaseProduct(c.product, Into(failed));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_FALSE(failed[0].success);
        EXPECT_FALSE(failed[0].purchase);
        EXPECT_EQ(failed[0].error, "Product is not availble");
        EXPECT_FALSE(Purchaser::HasPurchaseCallback());
    }
}

// The stored purchase is paid out inside Init, without waiting for the store's answer. A second
// Init must not pay it again, so the count stays at 1.
TEST_F(InAppsManagerTest, AStoredPurchaseIsCompletedAtTheFirstInitOnly) {
    credits.storedPurchase = PurchaseData{"gold_small", "T-9", "r"};
    InAppsManager::Init();
    ASSERT_EQ(credits.payments.size(), 1u);
    EXPECT_EQ(credits.payments[0].purchase.transactionId, "T-9");
    InAppsManager::Init();
    EXPECT_EQ(credits.payments.size(), 1u);

    // Makes the next Init count as the first again. The purchase flow's record isn't part of that
    // reset and is cleared by hand.
    Reset();
    credits.payments.clear();
    credits.storedPurchase = PurchaseData{"gold_small", "", "r"};  // no transaction id: nothing to complete
    InAppsManager::Init();
    EXPECT_TRUE(credits.payments.empty());
}

TEST_F(InAppsManagerTest, APendingSubscriptionOfferIsCompletedByTheLobbysInit) {
    // While this key holds an offer id, Init leaves the stored purchase alone until a call brings
    // a controller. That later call works although the one-time part has already run.
    preferences.SetInt(InAppsManager::PENDING_SUBSOFFER_KEY, 12);
    credits.storedPurchase = PurchaseData{"gold_big", "T-5", "r"};
    InAppsManager::Init();  // the battle scene's call: no controller
    EXPECT_TRUE(credits.payments.empty()) << "not completed in the one-time part";
    auto controller = std::make_shared<RecordingSubscriptionOfferClientController>();
    InAppsManager::Init(nullptr, controller);
    ASSERT_EQ(credits.payments.size(), 1u);
    EXPECT_EQ(credits.payments[0].purchase.transactionId, "T-5");
    EXPECT_TRUE(controller->completed.empty()) << "only on the server's answer";
    // Stands in for the server's answer. Before it the controller has heard nothing; after it the
    // controller gets offer 12, the id read from the preferences.
    credits.payments[0].callback();
    EXPECT_EQ(controller->completed, std::vector<int32_t>{12});
}

}  // namespace
