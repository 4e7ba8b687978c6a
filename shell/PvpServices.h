#pragma once
// What the PvP set-up and search screens ask of progression: its rating
// avatars (a player's league shield and rating), its rating dialogs and PvP
// rules panel. Progression's services answer unless others are installed
// (PvpServices::SetCurrent); the silent ones do nothing and answer "not
// ready"; the recording ones write every call down, for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "protocol/messages/events/GameReadyEvent.h"

class IPvpRatingDialogController;
namespace KorvaneServer::GameData {
class AccountData;
}
namespace korv::engine {
class GameObject;
class Sprite;
}  // namespace korv::engine

class IPvpServices {
public:
    using OpponentData = KorvaneServer::Events::GameReadyEvent::OpponentData;
    // League number -> its image, for the older rating table.
    using LeagueIcons = korv::Dictionary<int32_t, korv::engine::Sprite*>;

    virtual ~IPvpServices() = default;
    // ---- progression: the rating avatar on an object ----
    virtual void SetupRatingAvatar(korv::engine::GameObject& avatar, const KorvaneServer::GameData::AccountData& account) = 0;
    virtual void SetupRatingAvatar(korv::engine::GameObject& avatar, const OpponentData& opponent) = 0;
    virtual void SetupRatingAvatar(korv::engine::GameObject& avatar, int32_t rating, int32_t league, int32_t rank,
                                   const std::string& accountName) = 0;
    // The avatar's gems (its showGems) and its name.
    virtual void SetRatingAvatarGems(korv::engine::GameObject& avatar, bool shown) = 0;
    virtual void SetRatingAvatarNameVisible(korv::engine::GameObject& avatar, bool visible) = 0;
    // ---- progression: the rating dialogs and the rules panel ----
    virtual bool IsRatingDialogInited(IPvpRatingDialogController& controller) = 0;
    virtual void ShowRatingDialog(IPvpRatingDialogController& controller) = 0;
    // The older rating table on that object takes the league images and shows itself.
    virtual void ShowOlderRatingTable(korv::engine::GameObject& dialog, const LeagueIcons& icons) = 0;
    // The rules panel on that object takes the rating dialog controller's PvP rating configuration (none without one).
    virtual void InitRulesPanel(korv::engine::GameObject& panel, IPvpRatingDialogController* controller,
                                const KorvaneServer::GameData::AccountData* account) = 0;
    virtual void ShowRules(korv::engine::GameObject& panel) = 0;
    virtual void HideRules(korv::engine::GameObject& panel, bool animated) = 0;
    virtual void DisposeRulesPanel(korv::engine::GameObject& panel) = 0;
};

// Does nothing; no rating dialog is ready.
class SilentPvpServices : public IPvpServices {
public:
    void SetupRatingAvatar(korv::engine::GameObject&, const KorvaneServer::GameData::AccountData&) override {}
    void SetupRatingAvatar(korv::engine::GameObject&, const OpponentData&) override {}
    void SetupRatingAvatar(korv::engine::GameObject&, int32_t, int32_t, int32_t, const std::string&) override {}
    void SetRatingAvatarGems(korv::engine::GameObject&, bool) override {}
    void SetRatingAvatarNameVisible(korv::engine::GameObject&, bool) override {}
    bool IsRatingDialogInited(IPvpRatingDialogController&) override { return false; }
    void ShowRatingDialog(IPvpRatingDialogController&) override {}
    void ShowOlderRatingTable(korv::engine::GameObject&, const LeagueIcons&) override {}
    void InitRulesPanel(korv::engine::GameObject&, IPvpRatingDialogController*,
                        const KorvaneServer::GameData::AccountData*) override {}
    void ShowRules(korv::engine::GameObject&) override {}
    void HideRules(korv::engine::GameObject&, bool) override {}
    void DisposeRulesPanel(korv::engine::GameObject&) override {}
};

// Writes each call down as one line, naming the object ("SetupRatingAvatar PlayerAvatar account Neo",
// "SetupRatingAvatar Shield0 0 3 -1 ", "ShowRatingDialog"...); the rating dialog answers with ratingDialogInited.
class RecordingPvpServices : public IPvpServices {
public:
    void SetupRatingAvatar(korv::engine::GameObject& avatar, const KorvaneServer::GameData::AccountData& account) override;
    void SetupRatingAvatar(korv::engine::GameObject& avatar, const OpponentData& opponent) override;
    void SetupRatingAvatar(korv::engine::GameObject& avatar, int32_t rating, int32_t league, int32_t rank,
                           const std::string& accountName) override;
    void SetRatingAvatarGems(korv::engine::GameObject& avatar, bool shown) override;
    void SetRatingAvatarNameVisible(korv::engine::GameObject& avatar, bool visible) override;
    bool IsRatingDialogInited(IPvpRatingDialogController&) override { return ratingDialogInited; }
    void ShowRatingDialog(IPvpRatingDialogController&) override { calls.push_back("ShowRatingDialog"); }
    void ShowOlderRatingTable(korv::engine::GameObject& dialog, const LeagueIcons& icons) override;
    void InitRulesPanel(korv::engine::GameObject& panel, IPvpRatingDialogController* controller,
                        const KorvaneServer::GameData::AccountData* account) override;
    void ShowRules(korv::engine::GameObject& panel) override;
    void HideRules(korv::engine::GameObject& panel, bool animated) override;
    void DisposeRulesPanel(korv::engine::GameObject& panel) override;

    std::vector<std::string> calls;
    bool ratingDialogInited = false;
};

class PvpServices {
public:
    // The installed services; progression's until some are installed.
    static IPvpServices& Current();
    // Installs services the caller keeps alive (null: progression's); returns the previous ones.
    static IPvpServices* SetCurrent(IPvpServices* services);
};

// Installs services for the lifetime of a scope.
class ScopedPvpServices {
public:
    explicit ScopedPvpServices(IPvpServices& services) : previous_(PvpServices::SetCurrent(&services)) {}
    ~ScopedPvpServices() { PvpServices::SetCurrent(previous_); }
    ScopedPvpServices(const ScopedPvpServices&) = delete;
    ScopedPvpServices& operator=(const ScopedPvpServices&) = delete;

private:
    IPvpServices* previous_;
};
