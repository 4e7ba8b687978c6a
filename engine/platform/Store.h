#pragma once
// The in-app purchase service's front. The purchases themselves are a
// provider's (IStoreProvider: LocalStore.h is this platform's, set by
// configuration); the front keeps the listener, the products the service
// offers (only the configured ones, as consumables) and what was asked and
// completed, and hands the provider's answers to the listener once a frame in
// the world that asked (DeliverAnswers). Without a provider the initialisation
// is answered as failed (PurchasingUnavailable).

#include <memory>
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
// The reason of a name; false for a name that is none.
bool InitializationFailureReasonOfName(const std::string& name, InitializationFailureReason& reason);
bool PurchaseFailureReasonOfName(const std::string& name, PurchaseFailureReason& reason);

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

// One answer of a provider, in the order the provider gave them.
struct StoreAnswer {
    enum class Kind { Ready, InitializeFailed, Purchased, PurchaseFailed };
    Kind kind = Kind::Ready;
    std::vector<Product> products;  // Ready: what the service offers
    InitializationFailureReason initializationFailure = InitializationFailureReason::PurchasingUnavailable;
    Product product;  // Purchased (with its transaction and receipt) and PurchaseFailed
    PurchaseFailureReason purchaseFailure = PurchaseFailureReason::Unknown;
};

// A vendor's purchase service: it is asked, and answers later (TakeAnswers).
class IStoreProvider {
public:
    virtual ~IStoreProvider() = default;
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The answers due now, taken out in order.
    virtual std::vector<StoreAnswer> TakeAnswers() = 0;
};

class Store {
public:
    // The provider the next Initialize asks (the caller keeps it alive; null: none); returns the previous one.
    static IStoreProvider* SetProvider(IStoreProvider* provider);
    static IStoreProvider* Provider();

    // Starts the asynchronous initialisation with these consumable product ids.
    static void Initialize(IStoreListener* listener, const std::vector<std::string>& productIds);
    static bool isInitialized();
    static const std::vector<Product>& products();
    // Recorded and handed to the provider.
    static void InitiatePurchase(const std::string& productId);
    // Products confirmed complete (consumed), in order.
    static const std::vector<std::string>& consumed();
    static const std::vector<std::string>& purchaseRequests();
    static const std::vector<std::string>& configuredProducts();

    // Hands every answer the provider has due to the listener (the world that
    // asked does it once a frame, before its objects' updates).
    static void DeliverAnswers();
    // Forgets the listener, the products and what was asked; the provider stays (its setter puts it back).
    static void ResetForTests();
};

}  // namespace korv::engine
