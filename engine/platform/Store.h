#pragma once
// The in-app purchase service, recorded with scripted answers: products are
// configured as consumables; initialisation is answered later (ScriptReady or
// ScriptInitializationFailure), and so is each purchase (ScriptPurchase or
// ScriptPurchaseFailure); DeliverAnswers hands over the answers that have a
// question waiting.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace korv::engine {

enum class ProductType { Consumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
    UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown,
};
std::string InitializationFailureReasonName(InitializationFailureReason reason);
std::string PurchaseFailureReasonName(PurchaseFailureReason reason);

struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string transactionID;
    std::string receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(const std::vector<Product>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // The purchase event; the listener answers true when the purchase is complete.
    virtual bool ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    // Starts the asynchronous initialisation with these consumable product ids.
    static void Initialize(IStoreListener* listener, const std::vector<std::string>& productIds);
    static bool isInitialized();
    static const std::vector<Product>& products();
    // Recorded; answered by the next scripted purchase answer.
    static void InitiatePurchase(const std::string& productId);
    // Products confirmed complete (consumed), in order.
    static const std::vector<std::string>& consumed();
    static const std::vector<std::string>& purchaseRequests();
    static const std::vector<std::string>& configuredProducts();

    // Scripts (queued in order).
    static void ScriptReady(std::vector<Product> products);
    static void ScriptInitializationFailure(InitializationFailureReason reason);
    static void ScriptPurchase(std::string transactionID, std::string receipt);
    static void ScriptPurchaseFailure(PurchaseFailureReason reason);
    // Hands over every answer that has a question waiting.
    static void DeliverAnswers();
    static void ResetForTests();
};

}  // namespace korv::engine
