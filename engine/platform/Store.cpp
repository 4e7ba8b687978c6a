#include "engine/platform/Store.h"

#include <array>

#include "engine/World.h"

namespace korv::engine {

namespace {

struct StoreState {
    IStoreProvider* provider = nullptr;
    IStoreListener* listener = nullptr;
    IStoreProvider* asked = nullptr;  // the provider of the last Initialize
    bool initializing = false;
    bool failedWithoutProvider = false;
    bool initialized = false;
    std::vector<std::string> configured;
    std::vector<Product> products;
    std::vector<std::string> purchaseRequests;
    std::vector<std::string> consumed;
};
StoreState& S() {
    static StoreState state;
    return state;
}

// Hands the provider's answers over once a frame in the world that asked.
class StorePump : public WorldService {
public:
    explicit StorePump(World& world) { world.AddPhaseWork(FramePhase::Input, [] { Store::DeliverAnswers(); }); }
};

void Pump() {
    if (World* world = World::CurrentOrNull()) world->Service<StorePump>();
}

constexpr std::array<const char*, 3> kInitializationNames = {"PurchasingUnavailable", "NoProductsAvailable",
                                                             "AppNotKnown"};
constexpr std::array<const char*, 8> kPurchaseNames = {"PurchasingUnavailable", "ExistingPurchasePending",
                                                       "ProductUnavailable",    "SignatureInvalid",
                                                       "UserCancelled",         "PaymentDeclined",
                                                       "DuplicateTransaction",  "Unknown"};

template <class Reason, size_t N>
bool ReasonOfName(const std::array<const char*, N>& names, const std::string& name, Reason& reason) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) {
            reason = static_cast<Reason>(i);
            return true;
        }
    return false;
}

void Deliver(StoreState& s, const StoreAnswer& answer) {
    switch (answer.kind) {
    case StoreAnswer::Kind::Ready:
        if (!s.initializing) return;
        s.initializing = false;
        // Only the configured products are offered, as consumables.
        s.products.clear();
        for (const std::string& id : s.configured)
            for (Product p : answer.products)
                if (p.id == id) {
                    p.type = ProductType::Consumable;
                    s.products.push_back(std::move(p));
                    break;
                }
        s.initialized = true;
        s.listener->OnInitialized(s.products);
        return;
    case StoreAnswer::Kind::InitializeFailed:
        if (!s.initializing) return;
        s.initializing = false;
        s.listener->OnInitializeFailed(answer.initializationFailure);
        return;
    case StoreAnswer::Kind::Purchased: {
        Product product = answer.product;
        for (const Product& p : s.products)
            if (p.id == product.id) {
                product.metadata = p.metadata;
                product.availableToPurchase = p.availableToPurchase;
            }
        if (s.listener->ProcessPurchase(product)) s.consumed.push_back(product.id);
        return;
    }
    case StoreAnswer::Kind::PurchaseFailed: s.listener->OnPurchaseFailed(answer.product, answer.purchaseFailure); return;
    }
}

}  // namespace

std::string InitializationFailureReasonName(InitializationFailureReason reason) {
    const auto value = static_cast<size_t>(reason);
    return value < kInitializationNames.size() ? kInitializationNames[value] : "Unknown";
}

std::string PurchaseFailureReasonName(PurchaseFailureReason reason) {
    const auto value = static_cast<size_t>(reason);
    return value < kPurchaseNames.size() ? kPurchaseNames[value] : "Unknown";
}

bool InitializationFailureReasonOfName(const std::string& name, InitializationFailureReason& reason) {
    return ReasonOfName(kInitializationNames, name, reason);
}

bool PurchaseFailureReasonOfName(const std::string& name, PurchaseFailureReason& reason) {
    return ReasonOfName(kPurchaseNames, name, reason);
}

IStoreProvider* Store::SetProvider(IStoreProvider* provider) {
    IStoreProvider* previous = S().provider;
    S().provider = provider;
    return previous;
}

IStoreProvider* Store::Provider() { return S().provider; }

void Store::Initialize(IStoreListener* listener, const std::vector<std::string>& productIds) {
    StoreState& s = S();
    s.listener = listener;
    s.configured = productIds;
    s.initializing = true;
    s.initialized = false;
    s.products.clear();
    s.asked = s.provider;
    s.failedWithoutProvider = !s.provider;
    if (s.provider) s.provider->Initialize(productIds);
    Pump();
}

bool Store::isInitialized() { return S().initialized; }
const std::vector<Product>& Store::products() { return S().products; }
const std::vector<std::string>& Store::consumed() { return S().consumed; }
const std::vector<std::string>& Store::purchaseRequests() { return S().purchaseRequests; }
const std::vector<std::string>& Store::configuredProducts() { return S().configured; }

void Store::InitiatePurchase(const std::string& productId) {
    StoreState& s = S();
    s.purchaseRequests.push_back(productId);
    if (s.asked) s.asked->InitiatePurchase(productId);
    Pump();
}

void Store::DeliverAnswers() {
    StoreState& s = S();
    if (!s.listener) return;
    if (s.failedWithoutProvider) {
        s.failedWithoutProvider = false;
        s.initializing = false;
        s.listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    // A provider replaced since it was asked answers no more.
    if (!s.asked || s.asked != s.provider) return;
    for (const StoreAnswer& answer : s.asked->TakeAnswers()) Deliver(s, answer);
}

void Store::ResetForTests() {
    IStoreProvider* provider = S().provider;
    S() = StoreState();
    S().provider = provider;
}

}  // namespace korv::engine
