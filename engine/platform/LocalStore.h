#pragma once
// This platform's store: a purchase service that lives on the device and is
// set by a configuration file, so that a user can see and choose what the
// store answers. The file (JSON) lists the products and how each purchase of
// them ends, and how the initialisation ends:
//
//   {"initialize": "ready",
//    "products": [{"id": "com.korvane.credits_small", "priceText": "$0.99", "price": 0.99,
//                  "isoCurrencyCode": "USD", "available": true,
//                  "outcomes": ["complete", "cancel", "fail:PaymentDeclined"]}]}
//
// "initialize" is "ready" or an initialisation failure's name
// (PurchasingUnavailable, NoProductsAvailable, AppNotKnown); every field but
// "id" may be left out ("ready", "", 0, "", true, ["complete"]). The n-th
// purchase of a product ends as its n-th outcome, the last one repeating:
// "complete", "cancel" (the failure UserCancelled) or "fail:" and a purchase
// failure's name. Every answer comes the frame after its question.
//
// A completed purchase gets the transaction "local-N" (N one above the highest
// the log holds) and is appended as one JSON line to "store_transactions.jsonl"
// in the persistent data folder, with one write:
//
//   {"transaction":"local-1","product":"com.korvane.credits_small","priceText":"$0.99","time":1700000000000}
//
// ("time" in Unix milliseconds of the device clock); that line is also the
// purchase's receipt.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Store.h"

namespace korv::engine {

class LocalStore : public IStoreProvider {
public:
    static constexpr const char* TRANSACTIONS_FILE_NAME = "store_transactions.jsonl";

    struct Outcome {
        bool complete = true;
        PurchaseFailureReason failure = PurchaseFailureReason::Unknown;  // when not complete
    };
    struct ProductConfig {
        std::string id;
        std::string priceText;
        double price = 0;
        std::string isoCurrencyCode;
        bool available = true;
        std::vector<Outcome> outcomes;  // never empty
    };
    struct Config {
        bool ready = true;
        InitializationFailureReason initializationFailure = InitializationFailureReason::PurchasingUnavailable;
        std::vector<ProductConfig> products;
    };
    struct Transaction {
        std::string transaction;
        std::string product;
        std::string priceText;
        int64_t time = 0;
    };

    // The configuration of a text; InvalidDataException naming where and the field at fault.
    static Config ReadConfig(std::string_view text, const std::string& where);
    // The same for a file (one that cannot be read is named too).
    static Config ReadConfigFile(const std::string& path);

    // The transaction log's records in order. A last line without its line end
    // (cut by a crash) and a line that is not a transaction are skipped with a
    // warning naming the file and the line; a missing file reads as empty.
    static std::vector<Transaction> ReadTransactions(std::string_view text, const std::string& where);
    static std::vector<Transaction> ReadTransactionsFile(const std::string& path);
    // The log of the current persistent folder.
    static std::string TransactionsPath();

    explicit LocalStore(Config config);

    void Initialize(const std::vector<std::string>& productIds) override;
    void InitiatePurchase(const std::string& productId) override;
    std::vector<StoreAnswer> TakeAnswers() override;

    const Config& config() const { return config_; }

private:
    Product ProductOf(const ProductConfig& config) const;
    std::string AppendTransaction(const Product& product);

    Config config_;
    std::vector<size_t> purchasesMade_;  // per configured product
    std::vector<StoreAnswer> answers_;
    int64_t lastTransaction_ = -1;  // -1 until the log was read
};

}  // namespace korv::engine
