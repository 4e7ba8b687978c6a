#pragma once
// The lobby's subscription-offer controller as the lobby and the purchase
// front see it: it takes the lobby's button and dialog, and finishes an offer
// whose store purchase completed. The shop provides it
// (shop/SubscriptionOfferClientController.h); the recording one keeps the
// calls for tests.

#include <cstdint>
#include <vector>

namespace KorvaneCommon::UI {
class SubscriptionOfferLobbyButton;
class SubscriptionOffersDialog;
}  // namespace KorvaneCommon::UI

class ISubscriptionOfferClientController {
public:
    virtual ~ISubscriptionOfferClientController() = default;
    // Keeps the lobby's views and asks the server for the offers.
    virtual void InitSubscriptionOffers(KorvaneCommon::UI::SubscriptionOfferLobbyButton* button,
                                        KorvaneCommon::UI::SubscriptionOffersDialog* dialog) = 0;
    // Grants the store-bought offer, tells the server and forgets the pending purchase.
    virtual void CompleteSubsOfferPurchase(int32_t subsOfferId) = 0;
};

class RecordingSubscriptionOfferClientController : public ISubscriptionOfferClientController {
public:
    void InitSubscriptionOffers(KorvaneCommon::UI::SubscriptionOfferLobbyButton* button,
                                KorvaneCommon::UI::SubscriptionOffersDialog* dialog) override {
        buttons.push_back(button);
        dialogs.push_back(dialog);
    }
    void CompleteSubsOfferPurchase(int32_t subsOfferId) override { completed.push_back(subsOfferId); }
    std::vector<int32_t> completed;
    std::vector<KorvaneCommon::UI::SubscriptionOfferLobbyButton*> buttons;
    std::vector<KorvaneCommon::UI::SubscriptionOffersDialog*> dialogs;
};
