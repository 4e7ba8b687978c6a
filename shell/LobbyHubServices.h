#pragma once
// What the main lobby screen asks of the services whose subsystems come later
// (progression): the tournament list and hero path dialogs, the battle-pass
// button and season poster and the gift box's availability. Those subsystems install theirs (LobbyHubServices::SetCurrent);
// until then the progression ones (progression/ProgressionHubServices.h) set up the hero path, and the rest
// does nothing and answers "not available"; the recording one writes every call down, for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/CurrentTournamentData.h"

namespace KorvaneCommon {
class BattlePassData;
}

class ILobbyHubServices {
public:
    virtual ~ILobbyHubServices() = default;
    // ---- progression ----
    virtual void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) = 0;
    virtual void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) = 0;
    virtual void SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) = 0;
    virtual void SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) = 0;
    virtual bool IsGiftBoxAvailable() = 0;
};

// Answers "not available" and does nothing, but for the battle pass: its
// calls set up the shown main lobby screen's battle-pass button and start poster.
class SilentLobbyHubServices : public ILobbyHubServices {
public:
    void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>&) override {}
    void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList&) override {}
    void SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) override;
    void SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) override;
    bool IsGiftBoxAvailable() override { return false; }
};

// Writes each call down as one line ("ShowTournamentsList 2", "SetupBattlePassButton BP_new 4"...);
// the gift box question answers with the field below.
class RecordingLobbyHubServices : public ILobbyHubServices {
public:
    void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) override;
    void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) override;
    void SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) override;
    void SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) override;
    bool IsGiftBoxAvailable() override { return giftBoxAvailable; }

    std::vector<std::string> calls;
    bool giftBoxAvailable = false;
};

class LobbyHubServices {
public:
    // The installed services; the silent ones until some are installed.
    static ILobbyHubServices& Current();
    // Installs services the caller keeps alive (null: the silent ones); returns the previous ones.
    static ILobbyHubServices* SetCurrent(ILobbyHubServices* services);
};

// Installs services for the lifetime of a scope.
class ScopedLobbyHubServices {
public:
    explicit ScopedLobbyHubServices(ILobbyHubServices& services) : previous_(LobbyHubServices::SetCurrent(&services)) {}
    ~ScopedLobbyHubServices() { LobbyHubServices::SetCurrent(previous_); }
    ScopedLobbyHubServices(const ScopedLobbyHubServices&) = delete;
    ScopedLobbyHubServices& operator=(const ScopedLobbyHubServices&) = delete;

private:
    ILobbyHubServices* previous_;
};
