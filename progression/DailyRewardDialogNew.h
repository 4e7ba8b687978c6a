#pragma once
// The daily login reward dialog: one cell per day of the player's season, the
// day due today claimable, the days before it marked done. A beginners' table
// shows the first days of the season with a countdown to the next server day;
// an advanced table shows the whole season in a scrolled grid focused on the
// player's day. The lobby's daily-reward button shows the countdown too.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/DailyRewardData.h"
#include "progression/RewardContainerUI.h"

namespace korv::engine {
class Button;
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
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

enum class DailyRewardTypeEnum : int32_t { Daily = 0, Key = 1 };

class DailyRewardContainerUINew : public GenericRewardContainer<NewUI::DailyRewardData> {
public:
    enum class RewardContainerStatus : int32_t { Neutral = 0, Ready = 1, Recieved = 2 };
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _isDoneIcon;
    korv::engine::Ref<korv::engine::GameObject> _highlight;
    DailyRewardTypeEnum _dailyRewardType = DailyRewardTypeEnum::Daily;

    void UpdateContent(const NewUI::DailyRewardData& data) override;
    void UpdateContent(const NewUI::DailyRewardData& data, DailyRewardTypeEnum rewardType);
    // Claims the day when a reward is due: sends GetDailyReward behind the progress dialog.
    void OnGetRewardClick();
    void OnRewardResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);

    RewardContainerStatus Status() const { return _status; }
    korv::engine::Button* GetRewardButton() const { return _getRewardButton.get(); }
    const NewUI::DailyRewardData& Data() const { return _data; }

private:
    void SetRewardStatus(RewardContainerStatus status);

    korv::engine::Ref<korv::engine::Button> _getRewardButton;
    NewUI::DailyRewardData _data;
    RewardContainerStatus _status = RewardContainerStatus::Neutral;
};

// What both tables share: the two rows of cells, rebuilt a frame after new data.
class DailyRewardTable : public korv::engine::Behaviour {
public:
    using Data = NewUI::DailyRewardData;

    korv::engine::Ref<korv::engine::Text> _headerText;
    korv::engine::Ref<korv::engine::RectTransform> _dailyRewardsContent;
    korv::engine::Ref<korv::engine::RectTransform> _keyRewardsContent;
    korv::engine::Ref<DailyRewardContainerUINew> _dailyRewardContainer;
    korv::engine::Ref<DailyRewardContainerUINew> _keyRewardContainer;

    std::vector<Data> DailyRewardsData;
    std::vector<Data> KeyRewardsData;

    int32_t NumberOfDailyPanels() const;
    int32_t NumberOfKeyPanels() const;
    // The cells of a row, in sibling order.
    std::vector<DailyRewardContainerUINew*> DailyCells() const;
    std::vector<DailyRewardContainerUINew*> KeyCells() const;
    bool NeedsRefill() const { return _needToRefill; }

    // Keeps the rows and rebuilds the cells now, or once the table is shown when it is hidden.
    void UpdateData(std::vector<Data> daily, std::vector<Data> key);
    void OnEnable() override;

    virtual DailyRewardContainerUINew* AddRewardToTable(const Data& data, int32_t index, DailyRewardTypeEnum rewardType);
    virtual void SetTextFields();
    virtual void FocusAfterFill(int32_t) {}

private:
    korv::engine::Routine Refill();

    bool _needToRefill = false;
};

class DailyRewardBeginnersTable : public DailyRewardTable {
public:
    static void RegisterType();

    korv::engine::Ref<UITimer> _rewardTimer;
    korv::engine::Ref<korv::engine::Text> _rewardNumber;

    void SetTextFields() override;
    void FocusAfterFill(int32_t) override {}
};

class DailyRewardAdvancedTable : public DailyRewardTable {
public:
    static void RegisterType();

    float _fillingFramesDelay = 3;

    void Awake() override;
    void FocusAfterFill(int32_t index) override;
    // The cell the grid scrolls to for a focus index; -1 when the focus is already in view.
    int32_t FocusChild(int32_t index) const;

private:
    korv::engine::Routine Focus(int32_t index);

    korv::engine::Ref<korv::engine::GridLayoutGroup> _gridSettings;
    korv::engine::Ref<korv::engine::ScrollRect> _scrollRect;
};

class DailyRewardDialogNew : public korv::engine::Behaviour {
public:
    static void RegisterType();

    bool _isTesting = true;
    korv::engine::Ref<UITimer> _lobbyRewardTimer;
    korv::engine::Ref<DailyRewardBeginnersTable> _beginnersDailyRewardTable;
    korv::engine::Ref<DailyRewardAdvancedTable> _advancedDailyRewardTable;
    int32_t _daysForBeginnersTable = 7;

    // Opens on the signed-in account; the battle's HUD, when opened in battle (its input is locked).
    void Activate(korv::client::GameUI* gameUI);
    void Init(KorvaneServer::GameData::AccountData* account);
    void ShowSeasonRewards(int32_t seasonIndex);
    void ResetTimers();
    void OnCloseButtonClick();
    void SwitchPanelToAdvanced();
    void OnDeactivated() {}
    // Counts down to the next server day, with no days word and no prefix.
    static void SetupNextDayTimer(UITimer* timer, std::function<void()> callback);

    DailyRewardTable* CurrentTable() const { return _currentRewardTable.get(); }
    bool IsBeginner() const { return _isBeginner; }
    int32_t CurrentPage() const { return _currentPage; }

private:
    void OnTimerEnd();

    bool _isBeginner = false;
    korv::engine::Ref<DailyRewardTable> _currentRewardTable;
    std::shared_ptr<const std::vector<std::vector<int32_t>>> _rewardsBySeason;
    int32_t _currentSeasonIndex = 0;
    int32_t _currentPlayerDay = 0;
    bool _isDailyRewardAvailable = false;
    int32_t _currentPage = 0;
    korv::engine::Ref<korv::client::GameUI> _gameUI;
};

}  // namespace KorvaneCommon::UI
