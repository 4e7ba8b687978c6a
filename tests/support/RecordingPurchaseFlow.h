/*
 * Stands in for the real flow by counting initialisations, storing payments with their callbacks,
 * and handing out a purchase the test sets.
 */
#pragma once
// A purchase flow for the purchase front that keeps every call it is given.

#include <optional>
#include <vector>

#include "shell/PurchaseFlow.h"

namespace korv::test {

class RecordingPurchaseFlow : public ICreditsUtil {
public:
    struct Payment {
        PurchaseData purchase;
        Callback callback;
    };
    void InappsInitialized() override { ++inappsInitialized; }
    std::optional<PurchaseData> RestorePurchase() override { return storedPurchase; }
    // The callback is only kept, not called; the payment stays open until the test calls it from
    // payments.
    void OnPaymentResult(const PurchaseData& purchase, Callback callback) override {
        payments.push_back({purchase, std::move(callback)});
    }
    PurchaseData PurchaseDataFromEvent(const korv::engine::Product& purchased) override {
        return {purchased.id, purchased.transactionID, purchased.receipt};
    }

    // Empty means nothing to restore. RestorePurchase does not clear it, so repeated calls return
    // the same purchase.
    std::optional<PurchaseData> storedPurchase;
    int inappsInitialized = 0;
    std::vector<Payment> payments;
};

}  // namespace korv::test
