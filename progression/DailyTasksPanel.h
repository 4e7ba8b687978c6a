#pragma once
// The daily tasks tab of the battle-pass screen: a countdown to the next
// server day (which refreshes the screen), and one pooled item per task with
// its progress, description, reward, and a go, claim or get-premium button.

#include <optional>
#include <vector>

#include "account/DailyTaskModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "ui/UIBases.h"

namespace korv::engine {
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class BattlePassScreen;
class DailyTasksPanelController;
class GameButtonUI;
class RewardContainerUI;
class UITimer;

using DailyTaskList = std::optional<korv::List<KorvaneServer::GameData::DailyTaskModel>>;

class DailyTaskItemView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> _commonIcon;
    korv::engine::Ref<korv::engine::GameObject> _premiumIcon;
    korv::engine::Ref<korv::engine::Text> _taskDescriptionText;
    korv::engine::Ref<RewardContainerUI> _rewardContainer;
    korv::engine::Ref<korv::engine::Slider> _progressionSlider;
    korv::engine::Ref<korv::engine::Text> _progressionText;
    korv::engine::Ref<GameButtonUI> _goButton;
    korv::engine::Ref<GameButtonUI> _claimButton;
    korv::engine::Ref<GameButtonUI> _getPremiumButton;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _completedObjects;

    // Shows the task. The item keeps the task's id: the account's list it came
    // from may be replaced meanwhile (a counter's answer), and a claim marks the
    // task of the list held then.
    void Setup(KorvaneServer::GameData::DailyTaskModel& model);
    void OnGoButtonClick();
    void OnClaimButtonClick();
    // The shown task in the account's current list; null when it holds none.
    KorvaneServer::GameData::DailyTaskModel* Model() const;

private:
    void SetupButtons(const KorvaneServer::GameData::DailyTaskModel& model);
    int32_t _taskId = 0;
    KorvaneServer::GameData::DailyTaskDestination _goButtonDestination{};
};

class AbstractDailyTasksPanelView : public AbstractUIView<DailyTasksPanelController> {
public:
    virtual void SetData(DailyTaskList& tasks) = 0;
};

class DailyTasksPanelController
    : public AbstractUIController<DailyTasksPanelController, AbstractDailyTasksPanelView> {
public:
    static void RegisterType();
    korv::engine::Ref<BattlePassScreen> _battlePassScreen;

    void SetData(DailyTaskList& accountDailyTasks);
    // The server day ended: the battle-pass screen loads the new day's tasks.
    void OnNextDayStarted();
};

class DailyTasksPanelView : public AbstractDailyTasksPanelView {
public:
    static void RegisterType();
    korv::engine::Ref<UITimer> _timer;
    korv::engine::TemplateRef<DailyTaskItemView> _dailyTaskItemPrefab;
    korv::engine::Ref<korv::engine::RectTransform> _dailyTasksContainer;
    korv::engine::Ref<korv::engine::ScrollRect> _dailyTasksScroll;

    void SetData(DailyTaskList& tasks) override;
    const std::vector<korv::engine::Ref<DailyTaskItemView>>& Items() const { return _dailyTaskItems; }

private:
    std::vector<korv::engine::Ref<DailyTaskItemView>> _dailyTaskItems;
};

}  // namespace KorvaneCommon::UI
