#include <gtest/gtest.h>

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Store.h"

namespace korv::engine::test {
namespace {

class RecordingListener : public IStoreListener {
public:
    std::vector<std::string> heard;
    void OnInitialized(const std::vector<Product>& products) override {
        for (const Product& p : products)
            heard.push_back("ready " + p.id + " " + p.metadata.localizedPriceString + " " + p.metadata.isoCurrencyCode);
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        heard.push_back("init failed " + InitializationFailureReasonName(reason));
    }
    bool ProcessPurchase(const Product& p) override {
        heard.push_back("bought " + p.id + " " + p.transactionID);
        return true;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason reason) override {
        heard.push_back("failed " + p.id + " " + PurchaseFailureReasonName(reason));
    }
};

class StoreTest : public ::testing::Test {
protected:
    void TearDown() override { Store::ResetForTests(); }
    RecordingListener listener;
};

TEST_F(StoreTest, InitialisationFailureIsAnsweredLaterWithItsReason) {
    Store::Initialize(&listener, {"gems_small"});
    Store::ScriptInitializationFailure(InitializationFailureReason::NoProductsAvailable);
    EXPECT_TRUE(listener.heard.empty());
    Store::DeliverAnswers();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"init failed NoProductsAvailable"});
    EXPECT_FALSE(Store::isInitialized());
}

TEST_F(StoreTest, PurchaseAndFailureReachTheListener) {
    Store::Initialize(&listener, {"gems_small", "gems_big"});
    Product small{"gems_small", ProductType::Consumable, true, {"$0.99", 0.99, "USD"}, "", ""};
    Product other{"unknown", ProductType::Consumable, true, {"$5", 5, "USD"}, "", ""};
    Store::ScriptReady({small, other});
    Store::DeliverAnswers();
    ASSERT_TRUE(Store::isInitialized());
    EXPECT_EQ(Store::products().size(), 1u) << "only configured products";

    Store::InitiatePurchase("gems_small");
    Store::InitiatePurchase("gems_small");
    Store::ScriptPurchase("T-1", "receipt");
    Store::ScriptPurchaseFailure(PurchaseFailureReason::UserCancelled);
    Store::DeliverAnswers();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready gems_small $0.99 USD", "bought gems_small T-1",
                                                        "failed gems_small UserCancelled"}));
    EXPECT_EQ(Store::consumed(), std::vector<std::string>{"gems_small"});
}

TEST(LocalNotificationsTest, IdsCancelOneAndAll) {
    LocalNotifications::ResetForTests();
    LocalNotifications::RegisterChannel({"standard", "Standard", "Standard notifications", NotificationImportance::Default});
    int first = LocalNotifications::Schedule({"Gift", "Your gift waits", 86400, Color(1, 0.27f, 0.27f, 1), "standard"});
    int second = LocalNotifications::Schedule({"Ready", "Survival is ready", 600, Color(1, 0.27f, 0.27f, 1), "standard"});
    EXPECT_EQ(LocalNotifications::Schedule({"X", "Y", 1, Color(), "absent"}), -1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(LocalNotifications::Cancel(first));
    EXPECT_FALSE(LocalNotifications::Cancel(first));
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled()[0].notification.title, "Ready");
    LocalNotifications::Schedule({"Again", "Later", 5, Color(), "standard"});
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    EXPECT_EQ(LocalNotifications::Schedule({"Next", "Id", 5, Color(), "standard"}), 4) << "ids are not reused";
    LocalNotifications::ResetForTests();
}

}  // namespace
}  // namespace korv::engine::test
