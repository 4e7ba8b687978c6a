#pragma once
// The one connection to the platform's purchase service: it offers every row
// of the in-app table as a consumable product, listens to the service, and
// hands each result to the purchase callback or, without one, to the shop's
// purchase flow. One purchase at a time: the registered callback is the
// purchase in progress. All of it is main-thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Store.h"
#include "shell/PurchaseFlow.h"

class Purchaser : public korv::engine::IStoreListener {
public:
    using PurchaseCallback =
        std::function<void(bool success, const std::optional<PurchaseFlow::PurchaseData>& purchase, const std::string& error)>;
    using BillingCallback = std::function<void(const std::string&)>;

    // Configures the service with the table's products and starts its initialisation.
    explicit Purchaser(BillingCallback onBillingInitialization);

    // The service's products, or null before it is ready.
    static const std::vector<korv::engine::Product>* Products();
    static void PurchaseProduct(const std::string& productId, PurchaseCallback callback);
    static bool HasPurchaseCallback() { return static_cast<bool>(_purchaseCallback); }

    void OnInitialized(const std::vector<korv::engine::Product>& products) override;
    void OnInitializeFailed(korv::engine::InitializationFailureReason reason) override;
    bool ProcessPurchase(const korv::engine::Product& purchased) override;
    void OnPurchaseFailed(const korv::engine::Product& product, korv::engine::PurchaseFailureReason reason) override;

    static void ResetForTests();

private:
    static inline PurchaseCallback _purchaseCallback;
    static inline bool _isInitialized = false;
    static inline BillingCallback _billingInitializationCallback;
};
