#pragma once
// What the account rules call on the lobby controller while a lobby exists: the
// cash-changed callbacks of its screens. The lobby controller installs itself
// when it is created and removes itself when it ends; with no lobby the calls go
// nowhere.

class ILobbyCallbacks {
public:
    virtual ~ILobbyCallbacks() = default;
    // Runs every cash-changed callback of the lobby, in registration order.
    virtual void FireAccountCashChanged() = 0;
};

class LobbyCallbacks {
public:
    // The lobby in place, or null when there is none.
    static ILobbyCallbacks* Current();
    // Installs a lobby (null: no lobby); returns the previous one.
    static ILobbyCallbacks* SetCurrent(ILobbyCallbacks* lobby);
};

// A lobby that counts the calls, for tests to inspect.
class RecordingLobbyCallbacks : public ILobbyCallbacks {
public:
    void FireAccountCashChanged() override { ++cashChangedCalls; }

    int cashChangedCalls = 0;
};

// Installs a lobby for the lifetime of a scope.
class ScopedLobbyCallbacks {
public:
    explicit ScopedLobbyCallbacks(ILobbyCallbacks& lobby) : previous_(LobbyCallbacks::SetCurrent(&lobby)) {}
    ~ScopedLobbyCallbacks() { LobbyCallbacks::SetCurrent(previous_); }
    ScopedLobbyCallbacks(const ScopedLobbyCallbacks&) = delete;
    ScopedLobbyCallbacks& operator=(const ScopedLobbyCallbacks&) = delete;

private:
    ILobbyCallbacks* previous_;
};
