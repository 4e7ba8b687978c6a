#pragma once
// The scene's energy and PvP-token refill managers: each waits for the
// signed-in account, then at every fixed step compares the server clock with
// the account's next fill time and, once it is reached, sends one check
// (CheckEnergy or CheckTokens), applies the answer and tells its listeners.
// While it exists each is the account rules' manager (account/AccountBalanceManagers.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "account/AccountBalanceManagers.h"
#include "engine/Routine.h"
#include "shell/LobbyControllers.h"
#include "shell/SceneSingleton.h"

namespace KorvaneServer::GameData {
class AccountData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

// Told by the PvP-token manager: once it knows the balance, and on every change.
class IPvpTokenListener {
public:
    virtual ~IPvpTokenListener() = default;
    virtual void OnTokensChanged(int32_t currentTokens) = 0;
    virtual void OnTokensInitialized() = 0;
};

namespace KorvaneCommon {

// What both managers share: the wait for the account, the listeners and the armed check.
template <class T, class Listener>
class RefillManager : public SceneSingleton<T> {
public:
    void Init();
    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);
    bool IsInitialized() const { return _isInitialized; }
    bool IsArmed() const { return _needToCheck; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // The account's next fill time of the manager's balance.
    virtual int64_t NextFillTime(const KorvaneServer::GameData::AccountData& account) const = 0;
    virtual void TellInitialized(Listener& listener) = 0;
    virtual void Install(bool installed) = 0;
    // A copy, so a listener may leave while it is told.
    std::vector<Listener*> Listeners() const { return _listeners; }
    void Arm(int64_t nextFillTime) { _needToCheck = nextFillTime != 0; }
    void Disarm() { _needToCheck = false; }
    virtual void SendCheck() = 0;

private:
    korv::engine::Routine WaitForAccount();
    void OnInitialized();

    std::vector<Listener*> _listeners;
    bool _isInitialized = false;
    korv::engine::Coroutine _waitInitCoroutine;
    bool _needToCheck = false;
};

class AccountEnergyManager : public RefillManager<AccountEnergyManager, IEnergyListener>, public IAccountEnergyManager {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.AccountEnergyManager";
    static void RegisterType();

    // Disarms the check and sends CheckEnergy.
    void CheckEnergyRequest() override;
    void OnServerResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);

protected:
    int64_t NextFillTime(const KorvaneServer::GameData::AccountData& account) const override;
    void TellInitialized(IEnergyListener& listener) override { listener.OnEnergyInitialized(); }
    void Install(bool installed) override;
    void SendCheck() override { CheckEnergyRequest(); }
};

class AccountPvpTokensManager : public RefillManager<AccountPvpTokensManager, IPvpTokenListener>,
                                public IAccountPvpTokensManager {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.AccountPvpTokensManager";
    static void RegisterType();

    // Disarms the check and sends CheckTokens.
    void CheckTokensRequest() override;
    void OnServerResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);

protected:
    int64_t NextFillTime(const KorvaneServer::GameData::AccountData& account) const override;
    void TellInitialized(IPvpTokenListener& listener) override { listener.OnTokensInitialized(); }
    void Install(bool installed) override;
    void SendCheck() override { CheckTokensRequest(); }
};

}  // namespace KorvaneCommon
