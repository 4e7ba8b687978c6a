#pragma once
// The offer wall's wrapper for the lobby, a one-scene manager placed in the
// lobby scene: it opens the wall on request and, whenever the wall reports a
// positive balance of one of its currencies, spends the whole balance at once
// and hands the amount to its listener (the lobby's main screen, which asks
// the game server to credit it). The wall's currency names map onto the
// slots of the cash array; a name it does not know pays credits (slot 0).
// It works while its object is enabled; the balance is asked for each time it
// is enabled with the wall connected, or when a connection it started succeeds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Event.h"
#include "services/ads/IOfferwallListener.h"
#include "services/ads/IOfferwallSdk.h"
#include "shell/SceneSingleton.h"

class OfferwallHelper : public SceneSingleton<OfferwallHelper> {
public:
    static constexpr const char* SINGLETON_NAME = "OfferwallHelper";
    static constexpr const char* OFFERWALL_PLACEMENT_NAME = "offerwall";
    using IOfferwallPlacement = KorvaneCommon::Ads::IOfferwallPlacement;

    static void RegisterType();

    OfferwallHelper();
    ~OfferwallHelper() override;

    void OnEnable() override;
    void OnDisable() override;

    // Asks the wall for its content when the placement exists; shown once it is there.
    void ShowOfferwall();
    // The listener is not owned (null: none).
    void SetListener(IOfferwallListener* listener) { _listener = listener; }

    const korv::Dictionary<std::string, int32_t>& GameCurrencyMap() const { return _gameCurrencyMap; }
    bool IsTryingToConnect() const { return _isTryingToConnect; }

private:
    void OnConnected();
    void CreatePlacementWhenMissing();
    void OnRequestSuccess(const IOfferwallPlacement* placement);
    void OnBalance(const std::string& currency, int32_t balance);
    void Unsubscribe();

    std::unique_ptr<IOfferwallPlacement> _offerwallPlacement;
    IOfferwallListener* _listener = nullptr;
    bool _isTryingToConnect = false;
    korv::Dictionary<std::string, int32_t> _gameCurrencyMap;

    KorvaneCommon::Ads::IOfferwallSdk* _sdk = nullptr;
    // Each removes one handler this object added to the wall's events.
    std::vector<std::function<void()>> _handlers;
    korv::ListenerId _connectHandler;
};
