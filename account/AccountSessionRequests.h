#pragma once
// The requests the account rules send through the session: the deck ids that
// finish an armour unlock, the battle-pass progress that carries the premium
// status, and the session's battle-pass season end. The session side installs
// the real provider; until one is installed, sending throws
// InvalidOperationException and the session holds no battle-pass data.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "account/AccountData.h"

class IAccountSessionRequests {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using ArmorType = AccountData::ArmorType;
    // Gets the armour's new deck once the armour is unlocked.
    using UnlockArmorHook = std::function<void(const AccountData::AccountDeck&, ArmorType)>;

    virtual ~IAccountSessionRequests() = default;
    // Asks the server for the armour's deck ids; the answer unlocks the armour
    // in the account (an answer for an armour already unlocked changes nothing).
    virtual void GetDecksIdForArmor(AccountData& account, ArmorType armor, UnlockArmorHook dbUnlockArmor) = 0;
    // Asks the server for the account's battle-pass progress; the answer sets
    // the signed-in account's premium status.
    virtual void GetAccountBattlePassProgress() = 0;
    // The last day of the current battle-pass season, when the session holds the season.
    virtual std::optional<int64_t> BattlePassLastDay() const = 0;
};

class AccountSessionRequests {
public:
    // The installed provider, or one that refuses to send and holds no season.
    static IAccountSessionRequests& Current();
    // Installs a provider (null restores the refusing one); returns the previous one.
    static IAccountSessionRequests* SetCurrent(IAccountSessionRequests* provider);
};

// A provider that records what is sent, for tests to inspect and answer.
class RecordingAccountSessionRequests : public IAccountSessionRequests {
public:
    struct DeckIdsRequest {
        AccountData* account;
        ArmorType armor;
        UnlockArmorHook dbUnlockArmor;
    };

    void GetDecksIdForArmor(AccountData& account, ArmorType armor, UnlockArmorHook dbUnlockArmor) override {
        deckIdsRequests.push_back({&account, armor, std::move(dbUnlockArmor)});
    }
    void GetAccountBattlePassProgress() override { ++battlePassProgressRequests; }
    std::optional<int64_t> BattlePassLastDay() const override { return battlePassLastDay; }

    std::vector<DeckIdsRequest> deckIdsRequests;
    int battlePassProgressRequests = 0;
    std::optional<int64_t> battlePassLastDay;
};

// Installs a provider for the lifetime of a scope.
class ScopedAccountSessionRequests {
public:
    explicit ScopedAccountSessionRequests(IAccountSessionRequests& provider)
        : previous_(AccountSessionRequests::SetCurrent(&provider)) {}
    ~ScopedAccountSessionRequests() { AccountSessionRequests::SetCurrent(previous_); }
    ScopedAccountSessionRequests(const ScopedAccountSessionRequests&) = delete;
    ScopedAccountSessionRequests& operator=(const ScopedAccountSessionRequests&) = delete;

private:
    IAccountSessionRequests* previous_;
};
