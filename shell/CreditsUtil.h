#pragma once
// The shop's real-money purchase flow as the purchase front sees it: it is told
// when the store layer starts, keeps an interrupted purchase, builds the
// purchase record from a store event and takes completed purchases to the
// server. The shop installs its flow; until then a silent one answers (no
// stored purchase) and the recording one keeps every call for tests. Besides,
// the message that shows cash received.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // Takes one completed purchase to the server; the callback (may be empty) runs on its answer.
    virtual void OnPaymentResult(const PurchaseData& purchase, Callback callback) = 0;
    virtual PurchaseData PurchaseDataFromEvent(const korv::engine::Product& purchased) = 0;
};

class CreditsUtil {
public:
    using PurchaseData = ICreditsUtil::PurchaseData;
    static ICreditsUtil& Current();
    // Installs a flow the caller keeps alive (null: the silent one); returns the previous one.
    static ICreditsUtil* SetCurrent(ICreditsUtil* flow);

    // The scene's message box with the localised message, one space and the
    // cash's price text, and one middle button: the localised OK caption,
    // running the OK action when one is given. Without an OK caption the box
    // has no button.
    static void ShowCashReceivedMessage(const std::vector<int32_t>& cash, const std::string& messageKey,
                                        const std::optional<std::string>& okButtonKey = std::nullopt,
                                        std::function<void()> okAction = nullptr);
};

class RecordingCreditsUtil : public ICreditsUtil {
public:
    struct Payment {
        PurchaseData purchase;
        Callback callback;
    };
    void InappsInitialized() override { ++inappsInitialized; }
    std::optional<PurchaseData> RestorePurchase() override {
        ++restores;
        return storedPurchase;
    }
    void OnPaymentResult(const PurchaseData& purchase, Callback callback) override {
        payments.push_back({purchase, std::move(callback)});
    }
    PurchaseData PurchaseDataFromEvent(const korv::engine::Product& purchased) override {
        return {purchased.id, purchased.transactionID, purchased.receipt};
    }

    std::optional<PurchaseData> storedPurchase;
    int inappsInitialized = 0;
    int restores = 0;
    std::vector<Payment> payments;
};

class ScopedCreditsUtil {
public:
    explicit ScopedCreditsUtil(ICreditsUtil& flow) : previous_(CreditsUtil::SetCurrent(&flow)) {}
    ~ScopedCreditsUtil() { CreditsUtil::SetCurrent(previous_); }
    ScopedCreditsUtil(const ScopedCreditsUtil&) = delete;
    ScopedCreditsUtil& operator=(const ScopedCreditsUtil&) = delete;

private:
    ICreditsUtil* previous_;
};
