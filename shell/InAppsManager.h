#pragma once
// The game's front of the platform's in-app purchases: it owns the one
// Purchaser (made by the first Init), says whether billing is available, finds
// store products by the game's in-app id or the store's id, starts purchases,
// and completes an interrupted real-money purchase, a pending
// subscription-offer purchase included, through the shop's purchase flow.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Store.h"
#include "shell/Purchaser.h"
#include "shell/SubscriptionOfferClientController.h"

class InAppsManager {
public:
    static constexpr const char* PENDING_SUBSOFFER_KEY = "pending_subsoffer_purchase";

    // The first call makes the purchaser (with this billing callback; a later
    // call never replaces it) and completes a stored purchase unless a
    // subscription offer is pending; every call with a controller completes a
    // pending subscription offer's stored purchase.
    static void Init(Purchaser::BillingCallback onBillingInitialization = nullptr,
                     std::shared_ptr<ISubscriptionOfferClientController> subsOfferController = nullptr);
    static bool IsBillingAvailable();
    // The store product of the in-app row; null without the row (or before billing is available).
    static const korv::engine::Product* GetProductDetails(int32_t inappId);
    // The store product with that id; null (logged) before billing is available.
    static const korv::engine::Product* GetProductDetails(const std::string& productId);
    // KeyNotFoundException "Inapp with ID {id} not found" without the row.
    static void PurchaseProduct(int32_t inappId, Purchaser::PurchaseCallback callback);
    // Logs "IAP is not initialized yet" and does nothing more before billing is available.
    static void PurchaseProduct(const std::string& productId, Purchaser::PurchaseCallback callback);

    static void ResetForTests();

private:
    static const korv::engine::Product* FindProduct(const std::string& productId);

    static inline bool _isInited = false;
    static inline std::unique_ptr<Purchaser> _purchaser;
};
