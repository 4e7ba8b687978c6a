#pragma once
// The older daily login reward dialog: one season per page as a snapping row
// of day cells, page buttons, a claim button and the countdown on the
// daily-reward button. The battle screen shows it over the battle; the lobby
// shows it on its own screen when it has no newer dialog. It follows the same
// account rules and the same claim as the newer dialog.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/SnapScrollList.h"
#include "lobby/SwitchableScreen.h"
#include "progression/DailyRewardData.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardsScreenUI.h"

namespace korv::engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace korv::engine
namespace KorvaneServer::GameData {
class AccountData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}
namespace korv::client {
class GameUI;
}

namespace KorvaneCommon::UI {

class UITimer;

// A day cell's data: the same four values as the newer dialog's cells.
using DailyRewardData = NewUI::DailyRewardData;

// One day of the season: its reward, done, today's highlight with its pulse, or today's countdown.
class DailyRewardContainerUI : public GenericRewardContainer<DailyRewardData> {
public:
    static void RegisterType();

    korv::engine::Ref<UITimer> _nextRewardTimer;
    korv::engine::Ref<korv::engine::GameObject> _isDoneIcon;
    korv::engine::Ref<korv::engine::GameObject> _highlight;
    korv::engine::Ref<korv::engine::Text> _loginNumText;

    void UpdateContent(const DailyRewardData& data) override;
    // As the snapping list fills its cells.
    void UpdateContent(const DailyRewardData& data, korv::engine::RectTransform*) { UpdateContent(data); }
    void Setup(int32_t rewardDay, int32_t rewardId, int32_t playerDay, bool isRewardAvailable);

    const DailyRewardData& Data() const { return _data; }

private:
    DailyRewardData _data;
};

// The row of day cells, rebuilt over two frames after new data.
class DailyRewardScreenScroll : public korv::engine::SnapScrollList {
public:
    static void RegisterType();

    korv::engine::Ref<DailyRewardContainerUI> _cellTemplate;
    std::vector<DailyRewardData> DailyRewardsData;

    // Keeps the data and rebuilds the cells now, or once the list is shown when it is hidden.
    void UpdateData(std::vector<DailyRewardData> data);
    // The cell the list goes to once it is filled.
    void FocusAfterFill(int32_t index) { _destinatedIndex = index; }
    int32_t DestinatedIndex() const { return _destinatedIndex; }
    bool NeedsRefill() const { return _needToRefill; }
    int32_t NumberOfPanels() const { return static_cast<int32_t>(items().size()); }
    void GoToPanel(int32_t index);
    // The cells in row order.
    std::vector<DailyRewardContainerUI*> Cells() const;

    void OnEnable() override;

private:
    void StartRefill();
    korv::engine::Routine Refill();
    void AddToBack(const DailyRewardData& data);
    void RemoveAll();

    bool _needToRefill = false;
    int32_t _destinatedIndex = -1;
    korv::engine::Coroutine _refill;
};

class DailyRewardDialog : public korv::engine::Behaviour, public RewardsScreenUI::IListener {
public:
    static void RegisterType();

    // The daily-reward button is offered: the feature is on and the lobby shows special buttons.
    static inline bool IsRewardAvailable = false;

    korv::engine::Ref<UITimer> _externalTimer;
    korv::engine::Ref<korv::engine::Button> _dailyRewardButton;
    korv::engine::Ref<korv::engine::GameObject> _getRewardButton;
    korv::engine::Ref<DailyRewardScreenScroll> _scrollView;
    korv::engine::Ref<korv::engine::Text> helpText;
    korv::engine::Ref<korv::engine::Text> titleText;
    korv::engine::Ref<korv::engine::Button> _exitButton;
    korv::engine::Ref<korv::engine::GameObject> prevButton;
    korv::engine::Ref<korv::engine::GameObject> nextButton;
    korv::engine::Ref<korv::engine::GameObject> _fadeObject;

    // Opened on the signed-in account; the battle's HUD when opened in battle, else none.
    void Activate(korv::client::GameUI* gameUI);
    void Init(KorvaneServer::GameData::AccountData* account);
    void ShowSeasonRewards(int32_t seasonIndex);
    void ResetTimers();
    void Close();
    void NextPage() { ShowSeasonRewards(_currentPage + 1); }
    void PrevPage() { ShowSeasonRewards(_currentPage - 1); }
    void ScrollViewFocus(int32_t index);
    void OnDeactivated();
    void OnGetRewardClick();
    void OnRewardResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);
    void OnRewardsScreenShow(bool show) override;
    // Counts down to the next server day.
    static void SetupNextDayTimer(UITimer* timer, std::function<void()> callback);

    void Awake() override;
    void OnDestroy() override;

    int32_t CurrentPage() const { return _currentPage; }
    bool IsRequestPending() const { return _isRequestPending; }
    korv::client::GameUI* ActivatedFor() const;

private:
    void OnTimerEnd();
    // A battle is running: the dialog is the battle screen's.
    bool InBattle() const;
    // The battle screen is told the rewards screen closed, which closes the dialog there.
    static void TellBattleRewardsClosed();

    std::shared_ptr<const std::vector<std::vector<int32_t>>> _rewardsBySeason;
    int32_t _currentSeasonIndex = 0;
    int32_t _currentPlayerDay = 0;
    bool _isDailyRewardAvailable = false;
    int32_t _currentPage = 0;
    korv::engine::Ref<korv::client::GameUI> _gameUI;
    bool _isRequestPending = false;
};

// The lobby's screen of the older dialog.
class DailyRewardScreen : public SwitchableScreen {
public:
    static void RegisterType();

    korv::engine::Ref<DailyRewardDialog> dailyRewardDialog;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::DAILY_REWARD; }
    void OnActivated() override;
    void Prepare() override;
    void OnDeactivated() override;
    void OnBackClick() override;
};

}  // namespace KorvaneCommon::UI
