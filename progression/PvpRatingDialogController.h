#pragma once
// Drives the lobby's PvP rating window: asks the server for the accounts
// rating table and the league season state on every showing (nothing is
// cached), copies the player's own row into the account, fills the Gold and
// Platinum tables, counts the season down (asking again while the season
// ends within 4 seconds or has ended) and claims the last season's reward.
// Made by the lobby's controller factory; initialised once the lobby UI hands
// it its window and configuration.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/PvpRatingConfig.h"
#include "shell/LobbyControllers.h"

namespace KorvaneServer::GameData {
class AccountData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class PvpRatingDialogView;

class PvpRatingDialogController : public IPvpRatingDialogController,
                                  public std::enable_shared_from_this<PvpRatingDialogController> {
public:
    using Response = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;
    ~PvpRatingDialogController() override;

    bool IsInited() const { return _isInited; }
    const PvpRatingConfig* GetPvpRatingConfig() const { return _pvpRatingConfig.get(); }
    PvpRatingDialogView* View() const;

    void Init(PvpRatingDialogView* pvpRatingDialogView, const PvpRatingConfig* pvpRatingConfig);
    void Show();
    void HideDialog();
    void SwitchPanel(PvpRatingSectionType sectionType);
    void LocalizeTexts(const std::string& languageName);
    void UpdateLeaguesSeasonReadiness();
    void GrandSeasonRewardForLeague(int32_t league);
    void OnNewRatingTableResponse(const Response& response);
    void OnLeaguesSeasonDataRecieved(const Response& response);
    void OnClaimPvpSeasonRewardsResponse(const Response& response);
    void OnDispose() override;
    void Dispose() { OnDispose(); }

private:
    void SetupLeagueSeasonElements();
    // Asks for the season state again after the delay, on the lobby's scene controller.
    korv::engine::Routine SetupRepeatedRequestWithDelay(float delay);

    bool _isInited = false;
    korv::engine::Ref<PvpRatingConfig> _pvpRatingConfig;
    korv::engine::Ref<PvpRatingDialogView> _pvpRatingDialogView;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    korv::ListenerId _collectListener, _closeListener, _sectionListener, _seasonEndListener, _languageListener;
};

}  // namespace KorvaneCommon::UI
