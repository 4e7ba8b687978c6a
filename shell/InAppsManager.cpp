/*
 * Keeps one static Purchaser and routes product lookups and purchases to it. Init creates it and
 * replays a stored purchase through PurchaseFlow, so it has to run before billing can be
 * available. The pending-offer preference decides which of its two branches handles that purchase.
 * Lookups by in-app id go through the InappsDB row to the store's product id.
 */
#include "shell/InAppsManager.h"

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "data/economy/InappsDB.h"
#include "shell/PurchaseFlow.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::InappData;
using KorvaneServer::GameData::InappsDB;

namespace {

// The stored purchase when it exists and has a transaction id.
std::optional<PurchaseFlow::PurchaseData> StoredPurchase() {
    // A record without a transaction id is treated as no purchase at all.
    auto purchase = PurchaseFlow::Current().RestorePurchase();
    if (purchase && !purchase->transactionId.empty()) return purchase;
    return std::nullopt;
}

}  // namespace

void InAppsManager::Init(Purchaser::BillingCallback onBillingInitialization,
                         std::shared_ptr<ISubscriptionOfferClientController> subsOfferController) {
    korv::Preferences& preferences = korv::Preferences::Current();
    if (!_isInited) {
        _isInited = true;
        _purchaser = std::make_unique<Purchaser>(std::move(onBillingInitialization));
        PurchaseFlow::Current().InappsInitialized();
        // With an offer pending, the purchase is left for the branch below, which can also
        // complete the offer.
        if (!preferences.HasKey(PENDING_SUBSOFFER_KEY))
            if (auto purchase = StoredPurchase()) PurchaseFlow::Current().OnPaymentResult(*purchase, nullptr);
    }
    // Outside the first-call block, so a later Init that brings a controller can still finish the
    // offer. The key is not removed here.
    if (preferences.HasKey(PENDING_SUBSOFFER_KEY) && subsOfferController) {
        if (auto purchase = StoredPurchase()) {
            const int32_t offerId = preferences.GetInt(PENDING_SUBSOFFER_KEY);
            // A weak reference keeps the callback from prolonging the controller's life; if it is
            // gone by then, the offer step is skipped.
            std::weak_ptr<ISubscriptionOfferClientController> controller = subsOfferController;
            PurchaseFlow::Current().OnPaymentResult(*purchase, [controller, offerId] {
                if (auto alive = controller.lock()) alive->CompleteSubsOfferPurchase(offerId);
            });
        }
    }
}

// Needs both the purchaser from Init and a product list, which is null until the store has
// delivered it.
bool InAppsManager::IsBillingAvailable() { return _purchaser && Purchaser::Products(); }

const engine::Product* InAppsManager::FindProduct(const std::string& productId) {
    const std::vector<engine::Product>* products = Purchaser::Products();
    if (!products) return nullptr;
    for (const engine::Product& product : *products)
        if (product.id == productId) return &product;
    return nullptr;
}

const engine::Product* InAppsManager::GetProductDetails(int32_t inappId) {
    const InappData* row = InappsDB::TryGet(inappId);
    return row ? FindProduct(row->productId) : nullptr;
}

const engine::Product* InAppsManager::GetProductDetails(const std::string& productId) {
    if (!IsBillingAvailable()) {
        Log::Error("Billing is not availible");
        return nullptr;
    }
    return FindProduct(productId);
}

void InAppsManager::PurchaseProduct(int32_t inappId, Purchaser::PurchaseCallback callback) {
    const InappData* row = InappsDB::TryGet(inappId);
    // An unknown id throws even when billing is unavailable, because the row is looked up first.
    if (!row) throw korv::KeyNotFoundException(korv::Format("Inapp with ID {0} not found", inappId));
    PurchaseProduct(row->productId, std::move(callback));
}

void InAppsManager::PurchaseProduct(const std::string& productId, Purchaser::PurchaseCallback callback) {
    if (!IsBillingAvailable()) {
        Log::Error("IAP is not initialized yet");
        // The callback is not run here, so a caller waiting for it hears nothing.
        return;
    }
    Purchaser::PurchaseProduct(productId, std::move(callback));
}

void InAppsManager::ResetForTests() {
    _isInited = false;
    _purchaser.reset();
    Purchaser::ResetForTests();
}
