#pragma once
// The lobby's subscription-offer controller as the purchase front sees it:
// it finishes an offer whose store purchase completed. The shop provides it;
// the recording one keeps the calls for tests.

#include <cstdint>
#include <vector>

class ISubscriptionOfferClientController {
public:
    virtual ~ISubscriptionOfferClientController() = default;
    // Grants the store-bought offer, tells the server and forgets the pending purchase.
    virtual void CompleteSubsOfferPurchase(int32_t subsOfferId) = 0;
};

class RecordingSubscriptionOfferClientController : public ISubscriptionOfferClientController {
public:
    void CompleteSubsOfferPurchase(int32_t subsOfferId) override { completed.push_back(subsOfferId); }
    std::vector<int32_t> completed;
};
