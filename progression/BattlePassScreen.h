#pragma once
// The lobby's battle-pass screen: the season track and the daily tasks on two
// tabs, the season's main reward, and the season start poster. Each showing
// first makes sure the day's tasks and the season are of today's server day,
// asking the server for what is missing while a progress object shows; then it
// listens to the account's battle-pass record and redraws on its changes.

#include <cstdint>

#include "account/BattlePassAccountData.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/SwitchableScreen.h"

namespace korv::engine {
class Button;
}

namespace KorvaneCommon::UI {

class BattlePassLevelsPurchaseDialogController;
class BattlePassPremiumPurchaseDialogController;
class BattlePassProgressionController;
class BattlePassStartPosterController;
class DailyTasksPanelController;
class GameButtonUI;
class RewardDetailsView;

class BattlePassScreen : public SwitchableScreen, public IAccountBattlePassListener {
public:
    static void RegisterType();
    korv::engine::Ref<BattlePassProgressionController> _battlePassProgression;
    korv::engine::Ref<DailyTasksPanelController> _dailyTasksPanel;
    korv::engine::Ref<BattlePassPremiumPurchaseDialogController> _premiumPurchaseDialog;
    korv::engine::Ref<BattlePassLevelsPurchaseDialogController> _levelsPurchaseDialog;
    korv::engine::Ref<BattlePassStartPosterController> _startSeasonPoster;
    korv::engine::Ref<korv::engine::GameObject> _progressDialog;
    korv::engine::Ref<GameButtonUI> _dailyTasksButton;
    korv::engine::Ref<GameButtonUI> _progressBattlePassButton;
    korv::engine::Ref<RewardDetailsView> _rewardDetails;
    korv::engine::Ref<GameButtonUI> _buyLevelsPassButton;
    korv::engine::Ref<GameButtonUI> _buyBattlePassButton;
    korv::engine::Ref<korv::engine::Button> _showMainRewardDetails;

    BattlePassScreen();
    ~BattlePassScreen() override;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::BATTLE_PASS; }
    void OnActivated() override;
    void Prepare() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void OnDestroy() override;

    void ChangeBattlePassPoints(int32_t points) override;
    void ChangePremiumLastDay(int64_t premiumLastDay) override;
    void ClaimRewardForLevel(int32_t level, bool isPremium) override;

    // Judges freshness by the server day and loads what is stale.
    void RefreshData();
    void ShowPremiumPurchaseDialog();
    void ShowLevelsPurchaseDialog();
    void OnProgressionClick();
    void OnDailyTasksClick();
    bool IsWaitingForData() const { return _waiting; }

private:
    korv::engine::Routine WaitData();
    void OnDataLoaded();
    void SetupControllers();
    void SetupMainReward();
    void RedrawProgression();
    void SetupDialogs();
    void RegisterOnAccountRecord();
    void UnregisterFromAccountRecord();

    bool _isDailyTasksDataLoaded = false;
    bool _isBattlePassDataLoaded = false;
    bool _waiting = false;
    korv::engine::Coroutine _waitDataCoroutine;
};

}  // namespace KorvaneCommon::UI
