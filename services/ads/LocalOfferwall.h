#pragma once
// The offer-wall SDK of this platform: a local wall. Its currencies and their
// balances are the client's `--offerwall NAME=N[,NAME=N]` option (none: no
// currency, every balance 0); its content is a native dialog "Offer wall"
// listing them. It connects at once and answers every request in the call but
// the balance query, which it answers a second later (real time, while a world
// runs), as a wall across the network does; it spends what a balance holds.
// It writes to the log what it is asked ("offerwall: ..."), never its key.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "services/ads/IOfferwallSdk.h"

namespace KorvaneCommon::Ads {

class LocalOfferwall : public IOfferwallSdk {
public:
    static constexpr const char* CONTENT_TITLE = "Offer wall";
    static constexpr float BALANCE_SECONDS = 1.0f;
    using Balances = std::map<std::string, int32_t>;

    // "NAME=N[,NAME=N]": each name once, N a whole number from 0; nullopt otherwise.
    static std::optional<Balances> BalancesOfOption(const std::string& option);
    // The process's wall, which OfferwallSdk gives until another SDK is installed.
    static LocalOfferwall& Process();

    LocalOfferwall() = default;
    ~LocalOfferwall() override;
    LocalOfferwall(const LocalOfferwall&) = delete;
    LocalOfferwall& operator=(const LocalOfferwall&) = delete;

    void SetBalances(Balances balances) { _balances = std::move(balances); }
    const Balances& GetBalances() const { return _balances; }
    // Drops the connection (tests).
    void Disconnect() { _connected = false; }
    // Tells the balances of the queries that came due (its object calls it every frame).
    void Update();

    bool IsConnected() const override { return _connected; }
    void Connect(const std::string& connectKey) override;
    std::unique_ptr<IOfferwallPlacement> CreatePlacement(const std::string& name) override;
    void GetBalance() override;
    void Spend(const std::string& currency, int32_t amount) override;

    // The content's text: each currency and its balance, one a line.
    std::string ContentText() const;

private:
    void TellBalances();

    Balances _balances;
    bool _connected = false;
    std::vector<float> _balanceDue;  // real times of the queries not answered yet
    korv::engine::Ref<korv::engine::GameObject> _driver;
};

}  // namespace KorvaneCommon::Ads
