#pragma once
// The piggybank manager of the progression screens, as the shell sees it: the
// scene loader drops its cached data when the player leaves the lobby. The
// progression's manager (progression/PiggybankManager.h) answers unless another
// is installed; the recording one counts the calls for tests.

class IPiggybankManager {
public:
    virtual ~IPiggybankManager() = default;
    virtual void ResetPiggybanksManagerData() = 0;
};

class PiggybankManager {
public:
    static IPiggybankManager& Current();
    // Installs a manager the caller keeps alive (null: the progression's); returns the previous one.
    static IPiggybankManager* SetCurrent(IPiggybankManager* manager);
    static void ResetPiggybanksManagerData() { Current().ResetPiggybanksManagerData(); }
};

class RecordingPiggybankManager : public IPiggybankManager {
public:
    void ResetPiggybanksManagerData() override { ++resets; }
    int resets = 0;
};

class ScopedPiggybankManager {
public:
    explicit ScopedPiggybankManager(IPiggybankManager& manager) : previous_(PiggybankManager::SetCurrent(&manager)) {}
    ~ScopedPiggybankManager() { PiggybankManager::SetCurrent(previous_); }
    ScopedPiggybankManager(const ScopedPiggybankManager&) = delete;
    ScopedPiggybankManager& operator=(const ScopedPiggybankManager&) = delete;

private:
    IPiggybankManager* previous_;
};
