#pragma once
// The scene's energy and PvP-token managers as the account rules see them: each
// asks the server for the account's fresh balance. The lobby scenes provide the
// real managers and install them while they exist; a scene without one has none.

class IAccountEnergyManager {
public:
    virtual ~IAccountEnergyManager() = default;
    // Asks the server for the energy balance and its next refill.
    virtual void CheckEnergyRequest() = 0;
};

class IAccountPvpTokensManager {
public:
    virtual ~IAccountPvpTokensManager() = default;
    // Asks the server for the PvP-token balance and its next refill.
    virtual void CheckTokensRequest() = 0;
};

class AccountEnergyManager {
public:
    // The scene's manager, or null when the scene has none.
    static IAccountEnergyManager* Current();
    // Installs a manager (null: none); returns the previous one.
    static IAccountEnergyManager* SetCurrent(IAccountEnergyManager* manager);
};

class AccountPvpTokensManager {
public:
    static IAccountPvpTokensManager* Current();
    static IAccountPvpTokensManager* SetCurrent(IAccountPvpTokensManager* manager);
};

// Managers that count the requests, for tests to inspect.
class RecordingAccountEnergyManager : public IAccountEnergyManager {
public:
    void CheckEnergyRequest() override { ++checkEnergyRequests; }
    int checkEnergyRequests = 0;
};

class RecordingAccountPvpTokensManager : public IAccountPvpTokensManager {
public:
    void CheckTokensRequest() override { ++checkTokensRequests; }
    int checkTokensRequests = 0;
};

// Installs both managers for the lifetime of a scope.
class ScopedAccountBalanceManagers {
public:
    ScopedAccountBalanceManagers(IAccountEnergyManager& energy, IAccountPvpTokensManager& tokens)
        : energy_(AccountEnergyManager::SetCurrent(&energy)), tokens_(AccountPvpTokensManager::SetCurrent(&tokens)) {}
    ~ScopedAccountBalanceManagers() {
        AccountEnergyManager::SetCurrent(energy_);
        AccountPvpTokensManager::SetCurrent(tokens_);
    }
    ScopedAccountBalanceManagers(const ScopedAccountBalanceManagers&) = delete;
    ScopedAccountBalanceManagers& operator=(const ScopedAccountBalanceManagers&) = delete;

private:
    IAccountEnergyManager* energy_;
    IAccountPvpTokensManager* tokens_;
};
