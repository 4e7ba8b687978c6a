/*
 * Spaces out full-screen offers: the first may come at once, and each one shown closes the gate
 * until _minutesBetweenOffers have passed.
 */
#include "shell/FullScreenOffersHelper.h"

#include "core/GameUtilsCore.h"
#include "lobby/MainLobbyScreen.h"

void FullScreenOffersHelper::Awake() {
    _canShowOffer = true;
    _lastOfferShownTime = GameUtilsCore::CurrentTimeLocal();
}

void FullScreenOffersHelper::OnFullScreenOfferShown() {
    _canShowOffer = false;
    _lastOfferShownTime = GameUtilsCore::CurrentTimeLocal();
}

bool FullScreenOffersHelper::CanShowFullScreenOffer() {
    if (!_canShowOffer) {
        // Milliseconds to minutes with the fraction kept: 90000 gives 1.5.
        const double minutes = static_cast<double>(GameUtilsCore::CurrentTimeLocal() - _lastOfferShownTime) / 60000.0;
        _canShowOffer = minutes >= _minutesBetweenOffers;
        if (!_canShowOffer) return false;
    }
    // The lobby has the last word; its refusal leaves the gate open, so the next call asks again
    // without a new wait.
    return MainLobbyScreen::CanShowSpecialButtons();
}
