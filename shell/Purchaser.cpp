/*
 * Carries a purchase from request to result through static state shared by all callers. The
 * constructor starts the store, OnInitialized opens the gate that Products and PurchaseProduct
 * check, and PurchaseProduct parks the callback that ProcessPurchase or OnPurchaseFailed later
 * calls with the outcome.
 */
#include "shell/Purchaser.h"

#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/economy/InappsDB.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::InappData;
using KorvaneServer::GameData::InappsDB;

Purchaser::Purchaser(BillingCallback onBillingInitialization) {
    Log::Debug("Initializing store");
    _billingInitializationCallback = std::move(onBillingInitialization);
    // Cleared before Store::Initialize, so a ready answer that arrives during that call is not
    // overwritten.
    _isInitialized = false;
    std::vector<std::string> productIds;
    for (const InappData* row : InappsDB::Iterator()) productIds.push_back(row->productId);
    engine::Store::Initialize(this, productIds);
}

const std::vector<engine::Product>* Purchaser::Products() {
    return _isInitialized ? &engine::Store::products() : nullptr;
}

void Purchaser::PurchaseProduct(const std::string& productId, PurchaseCallback callback) {
    // Before the store is ready the request is only logged: the callback is neither kept nor
    // called.
    if (!_isInitialized) {
        Log::Error("Product manager is not initialized");
        return;
    }
    if (_purchaseCallback) Log::Error("Previous purchase is not finished");
    // Stored before InitiatePurchase, so a result delivered during that call already finds its
    // receiver.
    _purchaseCallback = std::move(callback);
    const engine::Product* product = nullptr;
    for (const engine::Product& p : engine::Store::products())
        if (p.id == productId) product = &p;
    if (product && product->availableToPurchase) {
        Log::Debug(korv::Format("Purchasing product asychronously: '{0}'", product->id));
        engine::Store::InitiatePurchase(product->id);
        return;
    }
    if (product) Log::Error(korv::Format("BuyProductID: FAIL. Product {0} is not available for purchase", productId));
    else Log::Error(korv::Format("BuyProductID: FAIL. Product with id {0} not found", productId));
    // The slot is emptied before the callback runs, so the callback can start another purchase
    // without its new registration being wiped afterwards.
    PurchaseCallback failed = std::move(_purchaseCallback);
    _purchaseCallback = nullptr;
    if (failed) failed(false, std::nullopt, "Product is not availble");
}

void Purchaser::OnInitialized(const std::vector<engine::Product>&) {
    Log::Debug("IAP: Store initialized");
    _isInitialized = true;
    // An empty string reports success. The flag is already set, so the callback can use Products
    // at once.
    if (_billingInitializationCallback) _billingInitializationCallback("");
}

void Purchaser::OnInitializeFailed(engine::InitializationFailureReason reason) {
    Log::Error(korv::Format("Fail to initialize store. Error: {0}", engine::InitializationFailureReasonName(reason)));
}

bool Purchaser::ProcessPurchase(const engine::Product& purchased) {
    Log::Debug(korv::Format("Processing purchase {0}", purchased.id));
    const PurchaseFlow::PurchaseData record = PurchaseFlow::Current().PurchaseDataFromEvent(purchased);
    // With a callback waiting, the result belongs to the purchase in progress. Without one, the
    // store reported it by itself, for example a purchase left from an earlier run, and the flow
    // takes it to the server.
    if (_purchaseCallback) {
        PurchaseCallback callback = std::move(_purchaseCallback);
        _purchaseCallback = nullptr;
        callback(true, record, "");
    } else {
        PurchaseFlow::Current().OnPaymentResult(record, nullptr);
    }
    return true;  // complete: the store consumes it at once
}

void Purchaser::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    const std::string name = engine::PurchaseFailureReasonName(reason);
    Log::Error(korv::Format("IAP: purchase failed. Product: {0}, Reason: {1}", product.id, name));
    if (_purchaseCallback) _purchaseCallback(false, std::nullopt, name);
}

void Purchaser::ResetForTests() {
    _purchaseCallback = nullptr;
    _isInitialized = false;
    _billingInitializationCallback = nullptr;
}
