#pragma once
// The signed-in player's account as the session holds it. The session facade
// provides it; until one is installed there is no signed-in account.

namespace KorvaneServer::GameData {
class AccountData;
}

class ISessionAccount {
public:
    virtual ~ISessionAccount() = default;
    // The signed-in account, or null when none is held.
    virtual KorvaneServer::GameData::AccountData* Account() const = 0;
};

class SessionAccount {
public:
    // The signed-in account, or null.
    static KorvaneServer::GameData::AccountData* Get();
    // Installs a provider (null: no account); returns the previous one.
    static ISessionAccount* SetProvider(ISessionAccount* provider);
};

// A provider that hands out one account it does not own (null: none).
class FixedSessionAccount : public ISessionAccount {
public:
    explicit FixedSessionAccount(KorvaneServer::GameData::AccountData* account) : account_(account) {}
    KorvaneServer::GameData::AccountData* Account() const override { return account_; }

private:
    KorvaneServer::GameData::AccountData* account_;
};

// Installs a provider for the lifetime of a scope.
class ScopedSessionAccount {
public:
    explicit ScopedSessionAccount(ISessionAccount& provider) : previous_(SessionAccount::SetProvider(&provider)) {}
    ~ScopedSessionAccount() { SessionAccount::SetProvider(previous_); }
    ScopedSessionAccount(const ScopedSessionAccount&) = delete;
    ScopedSessionAccount& operator=(const ScopedSessionAccount&) = delete;

private:
    ISessionAccount* previous_;
};
