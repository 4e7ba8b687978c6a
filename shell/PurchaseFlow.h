#pragma once
// The shop's real-money purchase flow as the purchase front sees it: it is told
// when the store layer starts, keeps an interrupted purchase, builds the
// purchase record from a store event and takes completed purchases to the
// server. The shop's CreditsUtil (shop/CreditsUtil.h) is the flow; tests may
// install another.

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Store.h"

class ICreditsUtil {
public:
    // One completed store purchase.
    struct PurchaseData {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        bool operator==(const PurchaseData&) const = default;
    };
    using Callback = std::function<void()>;

    virtual ~ICreditsUtil() = default;
    // The store layer has started: a purchase process still marked as running ends.
    virtual void InappsInitialized() = 0;
    // The purchase stored before an interruption, or none.
    virtual std::optional<PurchaseData> RestorePurchase() = 0;
    // Takes one completed purchase that the store reported by itself to the
    // server, through the purchase guard; the callback (may be empty) runs on its answer.
    virtual void OnPaymentResult(const PurchaseData& purchase, Callback callback) = 0;
    virtual PurchaseData PurchaseDataFromEvent(const korv::engine::Product& purchased) = 0;
};

class PurchaseFlow {
public:
    using PurchaseData = ICreditsUtil::PurchaseData;
    // The installed flow, else the shop's.
    static ICreditsUtil& Current();
    // Installs a flow the caller keeps alive (null: the shop's); returns the previous one.
    static ICreditsUtil* SetCurrent(ICreditsUtil* flow);
};

class ScopedPurchaseFlow {
public:
    explicit ScopedPurchaseFlow(ICreditsUtil& flow) : previous_(PurchaseFlow::SetCurrent(&flow)) {}
    ~ScopedPurchaseFlow() { PurchaseFlow::SetCurrent(previous_); }
    ScopedPurchaseFlow(const ScopedPurchaseFlow&) = delete;
    ScopedPurchaseFlow& operator=(const ScopedPurchaseFlow&) = delete;

private:
    ICreditsUtil* previous_;
};
