/*
 * Connects the offer wall's events to a payout and keeps the link only while the object is
 * enabled. OnEnable adds the handlers, then either goes straight to OnConnected or starts a
 * connection that leads there. OnConnected asks for the balance, whose answer reaches OnBalance,
 * where it is spent and paid to the listener. Showing is a second path: ShowOfferwall requests
 * content, and OnRequestSuccess shows it when the answer arrives. OnDisable removes the handlers,
 * while the placement and the SDK pointer stay for the next enable.
 */
#include "services/ads/OfferwallHelper.h"

#include "core/Log.h"
#include "core/TextCompare.h"
#include "engine/ComponentType.h"
#include "services/analytics/AnalyticsHelper.h"

using KorvaneCommon::Ads::IOfferwallSdk;
using KorvaneCommon::Ads::OfferwallSdk;

namespace {

// Adds the handler to the event; the returned action removes it.
template <class... Args, class Handler>
std::function<void()> Listen(korv::Event<Args...>& event, Handler handler) {
    // The returned action holds the event by reference, so the event must outlive it.
    const korv::ListenerId id = event.Add(std::move(handler));
    return [&event, id] { event.Remove(id); };
}

std::string NameOf(const KorvaneCommon::Ads::IOfferwallPlacement* placement) {
    return placement ? placement->Name() : std::string("(none)");
}

}  // namespace

void OfferwallHelper::RegisterType() {
    korv::engine::ComponentTypes::Register<OfferwallHelper>("OfferwallHelper")
        .Message("ShowOfferwall", &OfferwallHelper::ShowOfferwall);
}

OfferwallHelper::OfferwallHelper() {
    // Keys must be in lower case, because OnBalance lowers the wall's currency name before looking
    // it up here.
    _gameCurrencyMap.Set("credits", 0);
    _gameCurrencyMap.Set("parts", 1);
    _gameCurrencyMap.Set("reviverunes", 2);
    _gameCurrencyMap.Set("craftrunes", 3);
    _gameCurrencyMap.Set("gold", 4);
}

OfferwallHelper::~OfferwallHelper() { Unsubscribe(); }

void OfferwallHelper::OnEnable() {
    // Null until the first enable, hence the checks elsewhere. The pointer is kept so that the
    // connect handler is later removed from the same SDK object that received it.
    _sdk = &OfferwallSdk::Current();
    IOfferwallSdk& sdk = *_sdk;
    // 1. Every placement and currency event.
    Log::Debug("Offerwall: adding the placement and currency handlers");
    // The handlers go in before the connection check below: OnConnected asks for the balance, and
    // an answer raised at once would otherwise find no one listening.
    _handlers.push_back(Listen(sdk.requestSuccess, [this](const IOfferwallPlacement* p) { OnRequestSuccess(p); }));
    _handlers.push_back(Listen(sdk.requestFailure, [](const IOfferwallPlacement* p, const std::string& error) {
        Log::Debug("Offerwall: the content request of " + NameOf(p) + " failed: " + error);
    }));
    _handlers.push_back(Listen(sdk.contentReady, [](const IOfferwallPlacement* p) {
        Log::Debug("Offerwall: content ready for " + NameOf(p));
    }));
    _handlers.push_back(Listen(sdk.contentShown, [](const IOfferwallPlacement* p) {
        Log::Debug("Offerwall: content shown for " + NameOf(p));
    }));
    _handlers.push_back(Listen(sdk.contentDismissed, [](const IOfferwallPlacement* p) {
        Log::Debug("Offerwall: content dismissed for " + NameOf(p));
    }));
    _handlers.push_back(Listen(sdk.balanceAnswer, [this](const std::string& c, int32_t b) { OnBalance(c, b); }));
    _handlers.push_back(Listen(sdk.balanceFailure, [](const std::string& error) {
        Log::Debug("Offerwall: the balance request failed: " + error);
    }));
    _handlers.push_back(Listen(sdk.spendAnswer, [](const std::string& currency, int32_t balance) {
        Log::Debug("Offerwall: spent, " + currency + " balance " + std::to_string(balance));
    }));
    _handlers.push_back(Listen(sdk.spendFailure, [](const std::string& error) {
        Log::Debug("Offerwall: the spend failed: " + error);
    }));
    _handlers.push_back(Listen(sdk.awardAnswer, [](const std::string& currency, int32_t balance) {
        Log::Debug("Offerwall: awarded, " + currency + " balance " + std::to_string(balance));
    }));
    _handlers.push_back(Listen(sdk.awardFailure, [](const std::string& error) {
        Log::Debug("Offerwall: the award failed: " + error);
    }));
    _handlers.push_back(Listen(sdk.earnedCurrency, [](const std::string& currency, int32_t amount) {
        Log::Debug("Offerwall: earned " + std::to_string(amount) + " " + currency);
    }));
    // 2.
    if (sdk.IsConnected()) {
        OnConnected();
    } else {
        // The id and the flag are set before Connect, so that a success raised inside that call
        // already finds what OnConnected needs to remove the handler.
        _connectHandler = sdk.connectSuccess.Add([this] { OnConnected(); });
        _isTryingToConnect = true;
        // The key is the one the connection flow was given; the wall keeps it.
        sdk.Connect("");
    }
    // 3.
    CreatePlacementWhenMissing();
}

void OfferwallHelper::CreatePlacementWhenMissing() {
    // Called from both OnEnable and OnConnected; the check keeps it to one placement, and a first
    // attempt that gave none is repeated once connected.
    if (!_offerwallPlacement && _sdk) _offerwallPlacement = _sdk->CreatePlacement(OFFERWALL_PLACEMENT_NAME);
}

void OfferwallHelper::OnConnected() {
    // True only when this object started the connection. The handler serves one success and is
    // then removed; with the wall already connected there is nothing to remove.
    if (_isTryingToConnect) {
        _isTryingToConnect = false;
        if (_sdk) _sdk->connectSuccess.Remove(_connectHandler);
        _connectHandler = {};
    }
    if (!_sdk) return;
    _sdk->GetBalance();
    CreatePlacementWhenMissing();
}

void OfferwallHelper::ShowOfferwall() {
    if (_offerwallPlacement) _offerwallPlacement->RequestContent();
}

void OfferwallHelper::OnRequestSuccess(const IOfferwallPlacement* placement) {
    if (!placement) return;
    if (!placement->IsContentAvailable()) {
        Log::Debug("Offerwall: no content available for " + placement->Name());
        return;
    }
    if (placement->Name() != OFFERWALL_PLACEMENT_NAME) return;
    // The name alone is not enough: another placement object may carry it, so the address must
    // match the one owned here.
    if (!_offerwallPlacement || _offerwallPlacement.get() != placement) return;
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnOfferwallOpen();
    _offerwallPlacement->ShowContent();
}

void OfferwallHelper::OnBalance(const std::string& currency, int32_t balance) {
    Log::Debug("Offerwall: balance of " + currency + ": " + std::to_string(balance));
    // Without a listener the balance is not spent, so it stays with the wall until an answer comes
    // when someone can be paid.
    if (balance <= 0 || !_listener || !_sdk) return;
    // The wall is paid before its spend answers: a failed spend is only logged.
    _sdk->Spend(currency, balance);
    // Only the lookup uses the lowered name; Spend gets the wall's own spelling. For example
    // "CraftRunes" becomes "craftrunes" and pays slot 3.
    std::string lower = currency;
    for (char& c : lower) c = korv::AsciiToLower(c);
    int32_t slot = 0;
    _gameCurrencyMap.TryGetValue(lower, slot);
    _listener->OnRewardRecieved(balance, slot);
}

void OfferwallHelper::OnDisable() {
    Log::Debug("Offerwall: disabled");
    // Disabled while still connecting: a late success must not reach OnConnected, and the next
    // enable starts its own attempt.
    if (_isTryingToConnect) {
        if (_sdk) _sdk->connectSuccess.Remove(_connectHandler);
        _connectHandler = {};
        _isTryingToConnect = false;
    }
    Unsubscribe();
}

void OfferwallHelper::Unsubscribe() {
    for (const std::function<void()>& remove : _handlers) remove();
    // Emptied so that the destructor's call after OnDisable does not remove the same handlers
    // twice.
    _handlers.clear();
}
