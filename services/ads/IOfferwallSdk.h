#pragma once
// The offer-wall SDK as the offer wall's wrapper drives it: the connection
// with the wall's key, placements made by name (each asks for its content,
// tells whether content is there and shows it), the currency balance and
// spending, and the events of placements and currency, raised on the main
// thread. The SDK on this platform is the local offer wall (LocalOfferwall.h);
// the process has one, OfferwallSdk::Current().

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.h"

namespace KorvaneCommon::Ads {

class IOfferwallPlacement {
public:
    virtual ~IOfferwallPlacement() = default;
    virtual const std::string& Name() const = 0;
    // Asks for content; the SDK answers with a placement event.
    virtual void RequestContent() = 0;
    virtual bool IsContentAvailable() const = 0;
    virtual void ShowContent() = 0;
};

class IOfferwallSdk {
public:
    using PlacementEvent = korv::Event<const IOfferwallPlacement*>;
    using PlacementFailureEvent = korv::Event<const IOfferwallPlacement*, std::string>;
    // A currency's name and an amount (its balance, or what was earned).
    using CurrencyEvent = korv::Event<std::string, int32_t>;
    using FailureEvent = korv::Event<std::string>;

    virtual ~IOfferwallSdk() = default;

    virtual bool IsConnected() const = 0;
    // Connects with the wall's key; `connectSuccess` is raised once connected.
    virtual void Connect(const std::string& connectKey) = 0;
    virtual std::unique_ptr<IOfferwallPlacement> CreatePlacement(const std::string& name) = 0;
    // Asks for the balance of the currencies; answered by `balanceAnswer` or `balanceFailure`.
    virtual void GetBalance() = 0;
    // Spends an amount of the currency; answered by `spendAnswer` or `spendFailure`.
    virtual void Spend(const std::string& currency, int32_t amount) = 0;

    korv::Event<> connectSuccess;

    PlacementEvent requestSuccess;
    PlacementFailureEvent requestFailure;
    PlacementEvent contentReady;
    PlacementEvent contentShown;
    PlacementEvent contentDismissed;

    CurrencyEvent balanceAnswer;
    FailureEvent balanceFailure;
    CurrencyEvent spendAnswer;
    FailureEvent spendFailure;
    CurrencyEvent awardAnswer;
    FailureEvent awardFailure;
    CurrencyEvent earnedCurrency;
};

class OfferwallSdk {
public:
    // The installed SDK; the process's local offer wall until one is installed.
    static IOfferwallSdk& Current();
    // Installs an SDK the caller keeps alive (null: the local wall); returns the previous one.
    static IOfferwallSdk* SetCurrent(IOfferwallSdk* sdk);
};

class ScopedOfferwallSdk {
public:
    explicit ScopedOfferwallSdk(IOfferwallSdk& sdk) : previous_(OfferwallSdk::SetCurrent(&sdk)) {}
    ~ScopedOfferwallSdk() { OfferwallSdk::SetCurrent(previous_); }
    ScopedOfferwallSdk(const ScopedOfferwallSdk&) = delete;
    ScopedOfferwallSdk& operator=(const ScopedOfferwallSdk&) = delete;

private:
    IOfferwallSdk* previous_;
};

}  // namespace KorvaneCommon::Ads
