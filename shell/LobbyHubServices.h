#pragma once
// What the main lobby screen asks of the services whose subsystems come later
// (progression, ads): the tournament list and hero path dialogs, the
// battle-pass button and season poster, the gift box's availability, the
// cross-promotion banner and the offer wall's listener. Those subsystems install theirs (LobbyHubServices::SetCurrent);
// until then a silent one does nothing and answers "not available"; the
// recording one writes every call down, for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/CurrentTournamentData.h"

namespace KorvaneCommon {
class BattlePassData;
}

// Told of the rewards the offer wall grants.
class IOfferwallListener {
public:
    virtual ~IOfferwallListener() = default;
    // amount of the currency at currencyIndex (credits, parts, energy, PvP tokens, gold).
    virtual void OnRewardRecieved(int32_t amount, int32_t currencyIndex) = 0;
};

class ILobbyHubServices {
public:
    virtual ~ILobbyHubServices() = default;
    // ---- progression ----
    virtual void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) = 0;
    virtual void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) = 0;
    virtual void SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) = 0;
    virtual void SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) = 0;
    virtual bool IsGiftBoxAvailable() = 0;
    // ---- ads ----
    virtual bool CanShowPromobeam() = 0;
    virtual void InitPromobeam(int32_t gameId, int32_t providerId) = 0;
    virtual void EnablePromobeam() = 0;
    virtual void DisablePromobeam() = 0;
    // The offer wall's rewards go to listener (null: nobody).
    virtual void SetOfferwallListener(IOfferwallListener* listener) = 0;
};

// Answers "not available" and does nothing.
class SilentLobbyHubServices : public ILobbyHubServices {
public:
    void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>&) override {}
    void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList&) override {}
    void SetupBattlePassButton(const std::string&, int32_t) override {}
    void SetBattlePassPosterData(const KorvaneCommon::BattlePassData&, bool) override {}
    bool IsGiftBoxAvailable() override { return false; }
    bool CanShowPromobeam() override { return false; }
    void InitPromobeam(int32_t, int32_t) override {}
    void EnablePromobeam() override {}
    void DisablePromobeam() override {}
    void SetOfferwallListener(IOfferwallListener*) override {}
};

// Writes each call down as one line ("ShowTournamentsList 2", "InitPromobeam 3 1"...);
// the two questions answer with the fields below.
class RecordingLobbyHubServices : public ILobbyHubServices {
public:
    void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) override;
    void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) override;
    void SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) override;
    void SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) override;
    bool IsGiftBoxAvailable() override { return giftBoxAvailable; }
    bool CanShowPromobeam() override { return canShowPromobeam; }
    void InitPromobeam(int32_t gameId, int32_t providerId) override;
    void EnablePromobeam() override { calls.push_back("EnablePromobeam"); }
    void DisablePromobeam() override { calls.push_back("DisablePromobeam"); }
    void SetOfferwallListener(IOfferwallListener* listener) override;

    std::vector<std::string> calls;
    IOfferwallListener* offerwallListener = nullptr;
    bool giftBoxAvailable = false;
    bool canShowPromobeam = false;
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
