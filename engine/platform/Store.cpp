#include "engine/platform/Store.h"

#include <optional>
#include <variant>

namespace korv::engine {

namespace {

struct Ready {
    std::vector<Product> products;
};
struct PurchaseAnswer {
    std::string transactionID;
    std::string receipt;
};

struct StoreState {
    IStoreListener* listener = nullptr;
    bool initializing = false;
    bool initialized = false;
    std::vector<std::string> configured;
    std::vector<Product> products;
    std::vector<std::string> purchaseRequests;
    std::deque<std::string> waitingPurchases;
    std::vector<std::string> consumed;
    std::deque<std::variant<Ready, InitializationFailureReason>> initAnswers;
    std::deque<std::variant<PurchaseAnswer, PurchaseFailureReason>> purchaseAnswers;
};
StoreState& S() {
    static StoreState state;
    return state;
}

}  // namespace

std::string InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

std::string PurchaseFailureReasonName(PurchaseFailureReason reason) {
    static const char* kNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                   "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                   "DuplicateTransaction",  "Unknown"};
    int value = static_cast<int>(reason);
    return value >= 0 && value < 8 ? kNames[value] : "Unknown";
}

void Store::Initialize(IStoreListener* listener, const std::vector<std::string>& productIds) {
    S().listener = listener;
    S().configured = productIds;
    S().initializing = true;
}

bool Store::isInitialized() { return S().initialized; }
const std::vector<Product>& Store::products() { return S().products; }
const std::vector<std::string>& Store::consumed() { return S().consumed; }
const std::vector<std::string>& Store::purchaseRequests() { return S().purchaseRequests; }
const std::vector<std::string>& Store::configuredProducts() { return S().configured; }

void Store::InitiatePurchase(const std::string& productId) {
    S().purchaseRequests.push_back(productId);
    S().waitingPurchases.push_back(productId);
}

void Store::ScriptReady(std::vector<Product> products) { S().initAnswers.push_back(Ready{std::move(products)}); }
void Store::ScriptInitializationFailure(InitializationFailureReason reason) { S().initAnswers.push_back(reason); }
void Store::ScriptPurchase(std::string transactionID, std::string receipt) {
    S().purchaseAnswers.push_back(PurchaseAnswer{std::move(transactionID), std::move(receipt)});
}
void Store::ScriptPurchaseFailure(PurchaseFailureReason reason) { S().purchaseAnswers.push_back(reason); }

void Store::DeliverAnswers() {
    StoreState& s = S();
    if (s.initializing && !s.initAnswers.empty() && s.listener) {
        auto answer = s.initAnswers.front();
        s.initAnswers.pop_front();
        s.initializing = false;
        if (auto* ready = std::get_if<Ready>(&answer)) {
            // Only the configured products are offered, as consumables.
            s.products.clear();
            for (Product p : ready->products)
                for (const std::string& id : s.configured)
                    if (p.id == id) {
                        p.type = ProductType::Consumable;
                        s.products.push_back(p);
                    }
            s.initialized = true;
            s.listener->OnInitialized(s.products);
        } else {
            s.listener->OnInitializeFailed(std::get<InitializationFailureReason>(answer));
        }
    }
    while (s.initialized && s.listener && !s.waitingPurchases.empty() && !s.purchaseAnswers.empty()) {
        std::string id = s.waitingPurchases.front();
        s.waitingPurchases.pop_front();
        auto answer = s.purchaseAnswers.front();
        s.purchaseAnswers.pop_front();
        Product product;
        product.id = id;
        for (const Product& p : s.products)
            if (p.id == id) product = p;
        if (auto* bought = std::get_if<PurchaseAnswer>(&answer)) {
            product.transactionID = bought->transactionID;
            product.receipt = bought->receipt;
            if (s.listener->ProcessPurchase(product)) s.consumed.push_back(id);
        } else {
            s.listener->OnPurchaseFailed(product, std::get<PurchaseFailureReason>(answer));
        }
    }
}

void Store::ResetForTests() { S() = StoreState(); }

}  // namespace korv::engine
