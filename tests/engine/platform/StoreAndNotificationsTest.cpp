#include <gtest/gtest.h>

#include <fstream>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalStore.h"
#include "engine/platform/Store.h"
#include "support/TempDir.h"

namespace korv::engine::test {
namespace {

// Turns each callback into one line of text, so that a test can compare content and order in a
// single check. A successful start adds one line per product, which matters where tests count
// lines or index into them.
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
        // Accepts the purchase. The purchase test later finds the completed product in
        // Store::consumed().
        return true;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason reason) override {
        heard.push_back("failed " + p.id + " " + PurchaseFailureReasonName(reason));
    }
};

// The name only serves as the prefix of error messages; the configuration comes from the text, not
// from a file.
LocalStore::Config ConfigOf(const std::string& text) { return LocalStore::ReadConfig(text, "store.json"); }

class StoreTest : public ::testing::Test {
protected:
    // folders_ takes its path from dir_, so dir_ must stay declared before it: members are
    // initialised in the order of their declaration.
    StoreTest() : folders_(dir_.Path().string(), dir_.Path().string()) {}
    ~StoreTest() override {
        // The provider is a plain pointer to a store local to the test body, which is gone by now.
        // It is dropped here, while the listener and the temporary folder still exist, so the next
        // test starts with no provider.
        Store::SetProvider(nullptr);
        Store::ResetForTests();
    }
    RecordingListener listener;
    korv::test::TempDir dir_;
    Files::ScopedFolders folders_;
};

TEST_F(StoreTest, InitialisationFailureIsAnsweredLaterWithItsReason) {
    LocalStore store(ConfigOf(R"({"initialize": "NoProductsAvailable", "products": [{"id": "gems_small"}]})"));
    Store::SetProvider(&store);
    Store::Initialize(&listener, {"gems_small"});
    // Initialize must not call back from within itself; the failure is held until the next line
    // delivers it.
    EXPECT_TRUE(listener.heard.empty());
    Store::DeliverAnswers();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"init failed NoProductsAvailable"});
    EXPECT_FALSE(Store::isInitialized());
}

TEST_F(StoreTest, WithoutAProviderTheInitialisationFails) {
    // No provider was set, yet the caller still gets an answer in the usual delayed way, not
    // silence.
    Store::Initialize(&listener, {"gems_small"});
    Store::DeliverAnswers();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"init failed PurchasingUnavailable"});
}

TEST_F(StoreTest, PurchaseAndFailureReachTheListener) {
    LocalStore store(ConfigOf(R"({"products": [
        {"id": "gems_small", "priceText": "$0.99", "price": 0.99, "isoCurrencyCode": "USD",
         "outcomes": ["complete", "cancel", "fail:PaymentDeclined"]},
        {"id": "unknown", "priceText": "$5", "price": 5, "isoCurrencyCode": "USD"}]})"));
    Store::SetProvider(&store);
    Store::Initialize(&listener, {"gems_small", "gems_big"});
    Store::DeliverAnswers();
    ASSERT_TRUE(Store::isInitialized());
    // A product must be both configured and asked for. Of the names here, gems_big is only asked
    // for and unknown is only configured, which leaves gems_small.
    EXPECT_EQ(Store::products().size(), 1u) << "only configured products";

    // Four purchases meet three scripted outcomes, used in order. The fourth finds the list used
    // up and gets the last one, PaymentDeclined, again.
    for (int i = 0; i < 4; ++i) Store::InitiatePurchase("gems_small");
    // The single line is the "ready" one from the start; no purchase has been answered yet.
    EXPECT_EQ(listener.heard.size(), 1u) << "answered later";
    Store::DeliverAnswers();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready gems_small $0.99 USD", "bought gems_small local-1",
                                                        "failed gems_small UserCancelled",
                                                        "failed gems_small PaymentDeclined",
                                                        "failed gems_small PaymentDeclined"}))
        << "the last outcome repeats";
    // The cancelled and declined attempts are not consumed, so the product appears once for its
    // one completed purchase.
    EXPECT_EQ(Store::consumed(), std::vector<std::string>{"gems_small"});
}

TEST_F(StoreTest, CompletedPurchasesAreLoggedAndNumberedOnFromTheLog) {
    const std::string config = R"({"products": [{"id": "gems_small", "priceText": "$0.99"}, {"id": "off", "available": false}]})";
    {
        LocalStore store(ConfigOf(config));
        Store::SetProvider(&store);
        Store::Initialize(&listener, {"gems_small", "off"});
        Store::InitiatePurchase("gems_small");
        Store::InitiatePurchase("off");
        Store::InitiatePurchase("absent");
        Store::DeliverAnswers();
        // The store leaves scope at the end of this block, so the pointer to it must be cleared
        // first.
        Store::SetProvider(nullptr);
    }
    // Two "ready" lines come first, as a product marked unavailable is still announced, and then
    // one line for each of the three purchases. That is why the purchases start at index 2.
    ASSERT_EQ(listener.heard.size(), 5u);
    EXPECT_EQ(listener.heard[2], "bought gems_small local-1");
    EXPECT_EQ(listener.heard[3], "failed off ProductUnavailable") << "not available";
    EXPECT_EQ(listener.heard[4], "failed absent ProductUnavailable") << "not configured";
    // A cut last line (a crash while writing) and a foreign line are skipped.
    std::ofstream(LocalStore::TransactionsPath(), std::ios::app) << "not json\n{\"transaction\":\"local-7\",\"product\":\"x\"}\n{\"tr";
    LocalStore again(ConfigOf(config));
    Store::SetProvider(&again);
    Store::Initialize(&listener, {"gems_small"});
    Store::InitiatePurchase("gems_small");
    Store::DeliverAnswers();
    // The highest number readable in the file is 7, from the foreign line, so the next is 8.
    // Counting the entries instead would give 3.
    EXPECT_EQ(listener.heard.back(), "bought gems_small local-8");
    const auto transactions = LocalStore::ReadTransactionsFile(LocalStore::TransactionsPath());
    // The three are local-1, local-7 and local-8. Had the new entry been appended straight to the
    // cut line, both would be unreadable and only two would remain.
    ASSERT_EQ(transactions.size(), 3u) << "the next line starts after the cut one";
    EXPECT_EQ(transactions[2].transaction, "local-8");
    EXPECT_EQ(transactions[0].transaction, "local-1");
    EXPECT_EQ(transactions[0].product, "gems_small");
    EXPECT_EQ(transactions[0].priceText, "$0.99");
    EXPECT_GT(transactions[0].time, 0);
}

TEST_F(StoreTest, ABadConfigurationNamesItsField) {
    struct Case {
        std::string text, message;
    };
    // Each text has one fault, and the message names the file, the path to the field and the
    // problem. List indexes start at 0, so the repeated id is reported at products[1], the second
    // of the two.
    for (const Case& c : std::vector<Case>{
             {"[]", "store.json: the file: not a JSON object"},
             {R"({"initialize": "later"})", "store.json: initialize: \"later\" is not \"ready\" or an initialisation failure's name"},
             {R"({"products": {}})", "store.json: products: not a list"},
             {R"({"products": [{"price": 1}]})", "store.json: products[0].id: missing or not a text"},
             {R"({"products": [{"id": "a", "price": -1}]})", "store.json: products[0].price: not a number of 0 or more"},
             {R"({"products": [{"id": "a", "available": 1}]})", "store.json: products[0].available: not true or false"},
             {R"({"products": [{"id": "a", "outcomes": []}]})", "store.json: products[0].outcomes: not a list of outcomes"},
             {R"({"products": [{"id": "a", "outcomes": ["fail:Later"]}]})",
              "store.json: products[0].outcomes[0]: \"fail:Later\" is not \"complete\", \"cancel\" or \"fail:\" and a purchase failure's name"},
             {R"({"products": [{"id": "a"}, {"id": "a"}]})", "store.json: products[1].id: \"a\" is listed twice"},
             {R"({"products": [{"id": "a", "priceText": 5}]})", "store.json: products[0].priceText: not a text"},
         }) {
        try {
            ConfigOf(c.text);
            // Reached only if reading did not throw; without it a wrongly accepted configuration
            // would pass unnoticed.
            ADD_FAILURE() << c.text << " was read";
        } catch (const InvalidDataException& e) {
            // c.message is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(e.what(), c.message) << c.text;
        }
    }
    // A file that cannot be found is reported with the same exception type as one with bad
    // content.
    EXPECT_THROW(LocalStore::ReadConfigFile(dir_.File("absent.json")), InvalidDataException);
}

TEST(LocalNotificationsTest, IdsCancelOneAndAll) {
    // Ids and channels are static and this test has no fixture, so it resets them at both ends.
    // The ids expected below count from 1.
    LocalNotifications::ResetForTests();
    LocalNotifications::RegisterChannel({"standard", "Standard", "Standard notifications", NotificationImportance::Default});
    int first = LocalNotifications::Schedule({"Gift", "Your gift waits", 86400, Color(1, 0.27f, 0.27f, 1), "standard"});
    int second = LocalNotifications::Schedule({"Ready", "Survival is ready", 600, Color(1, 0.27f, 0.27f, 1), "standard"});
    // A channel that was never registered makes Schedule return -1, and no id is used up.
    EXPECT_EQ(LocalNotifications::Schedule({"X", "Y", 1, Color(), "absent"}), -1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(LocalNotifications::Cancel(first));
    // The first call already removed it, so there is nothing left to cancel.
    EXPECT_FALSE(LocalNotifications::Cancel(first));
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled()[0].notification.title, "Ready");
    LocalNotifications::Schedule({"Again", "Later", 5, Color(), "standard"});
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    // Ids 1 and 2 went to the first two, 3 to "Again", so this one is 4: neither the refused
    // notification nor CancelAll changes the count. The channel also outlives CancelAll, or this
    // would be -1.
    EXPECT_EQ(LocalNotifications::Schedule({"Next", "Id", 5, Color(), "standard"}), 4) << "ids are not reused";
    LocalNotifications::ResetForTests();
}

}  // namespace
}  // namespace korv::engine::test
