#pragma once
// Spaces out the full-screen offers the lobby may push at the player: after
// one was shown, none for a while (device local clock); otherwise the lobby's
// special-buttons rule decides.

#include <cstdint>

#include "shell/SingletonCrossScene.h"

class FullScreenOffersHelper : public SingletonCrossScene<FullScreenOffersHelper> {
public:
    static constexpr const char* SINGLETON_NAME = "FullScreenOffersHelper";

    double _minutesBetweenOffers = 30;

    void Awake() override;
    void OnFullScreenOfferShown();
    bool CanShowFullScreenOffer();

private:
    int64_t _lastOfferShownTime = 0;  // local milliseconds
    bool _canShowOffer = true;
};
