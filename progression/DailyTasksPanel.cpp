/*
 * Shows the account's daily tasks as a reusable list of rows, each with its progress, its reward
 * and the one button that fits its state. The controller passes the task list to the view, which
 * fills the rows; when the day's timer runs out, the view tells the controller, which refreshes
 * the battle pass screen. A claim runs from the row to the server, and the answer is granted to
 * the account before the row marks its task as taken. Rows remember the task's id and look the
 * model up again after the answer arrives.
 */
#include "progression/DailyTasksPanel.h"

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/BattlePassAccountData.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "progression/BattlePassScreen.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/ClaimDailyTaskRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/UtilitesScene.h"
#include "ui/GameButtonUI.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::DailyTaskDestination;
using KorvaneServer::GameData::DailyTaskModel;

namespace {

// Shows the button with one click binding, or hides it without any.
void SetupDailyTaskButton(const engine::Ref<GameButtonUI>& ref, bool visible, std::function<void()> action) {
    GameButtonUI* button = ref.get();
    if (!button) return;
    engine::Button* clickable = button->Button();
    // Rows are set up again on every refresh. Without this, a row set up three times would run its
    // action three times per click.
    if (clickable) clickable->onClick.RemoveAllListeners();
    button->gameObject()->SetActive(visible);
    // An empty action binds nothing, which is how the callers pass a hidden button.
    if (clickable && action) clickable->onClick.AddListener(std::move(action));
}

}  // namespace

// ---- one task ----

void DailyTaskItemView::RegisterType() {
    engine::ComponentTypes::Register<DailyTaskItemView>("DailyTaskItemView")
        .Field("_commonIcon", &DailyTaskItemView::_commonIcon)
        .Field("_premiumIcon", &DailyTaskItemView::_premiumIcon)
        .Field("_taskDescriptionText", &DailyTaskItemView::_taskDescriptionText)
        .Field("_rewardContainer", &DailyTaskItemView::_rewardContainer)
        .Field("_progressionSlider", &DailyTaskItemView::_progressionSlider)
        .Field("_progressionText", &DailyTaskItemView::_progressionText)
        .Field("_goButton", &DailyTaskItemView::_goButton)
        .Field("_claimButton", &DailyTaskItemView::_claimButton)
        .Field("_getPremiumButton", &DailyTaskItemView::_getPremiumButton)
        .Field("_completedObjects", &DailyTaskItemView::_completedObjects);
}

// Fills the row from the model, and may be called again on the same row with another task. A model
// without task data counts as id 0, target 0 and no destination.
void DailyTaskItemView::Setup(DailyTaskModel& model) {
    const KorvaneServer::GameData::DailyTasksData* task = model.TasksData.get();
    _taskId = task ? task->id : 0;
    // Has to be set before SetupButtons runs, because that method reads it to decide whether the
    // go button appears.
    _goButtonDestination = task ? task->goDestination : DailyTaskDestination::NONE;
    const int64_t target = task ? task->targetPoints : 0;
    // Points beyond the target are cut off for display: 12 points towards 10 show as "10/10" with
    // a full slider. The model keeps its real count.
    const int64_t shown = std::min(model.CurrentPoints, target);
    if (engine::Slider* slider = _progressionSlider.get()) {
        // The maximum goes first, so the new value is not held against the range of the task the
        // row showed before.
        slider->maxValue = static_cast<float>(target);
        slider->SetValueWithoutNotify(static_cast<float>(shown));
    }
    if (engine::Text* text = _progressionText.get()) text->SetText(korv::Format("{0}/{1}", shown, target));
    const bool premiumTask = task && task->isPremium;
    if (engine::GameObject* icon = _commonIcon.get()) icon->SetActive(!premiumTask);
    if (engine::GameObject* icon = _premiumIcon.get()) icon->SetActive(premiumTask);
    if (engine::Text* text = _taskDescriptionText.get(); text && task)
        text->SetText(LocalizationUtils::LocalizeText("task_description_" + task->techName, {task->targetPoints}));
    SetupButtons(model);
    if (RewardContainerUI* reward = _rewardContainer.get(); reward && task) reward->SetupByRewardId(task->rewardId);
    for (const engine::Ref<engine::GameObject>& object : _completedObjects)
        if (engine::GameObject* o = object.get()) o->SetActive(model.IsCompleted());
}

// Finds the task by id in the account's current list, skipping entries without data. The result
// points into that list, so use it at once and do not keep it; null means no account, no list or
// no match.
DailyTaskModel* DailyTaskItemView::Model() const {
    AccountData* account = SessionAccount::Get();
    if (!account || !account->DailyTasks()) return nullptr;
    for (DailyTaskModel& model : *account->DailyTasks())
        if (model.TasksData && model.TasksData->id == _taskId) return &model;
    return nullptr;
}

// Shows at most one of the three buttons. An unfinished task offers go, or get premium when it is
// a premium task without an active pass; a finished, unclaimed one offers claim. None shows for a
// claimed task, a finished premium task without the pass, or an unfinished one with nowhere to go.
void DailyTaskItemView::SetupButtons(const DailyTaskModel& model) {
    const bool complete = model.IsCompleted();
    const bool claimed = model.isRewardTaken;
    const bool premiumTask = model.TasksData && model.TasksData->isPremium;
    const AccountData* account = SessionAccount::Get();
    // The last premium day is included: a pass ending on day 100 still counts on day 100 and no
    // longer on day 101. A missing account or battle pass counts as not bought.
    const bool premiumBought = account && account->battlePass &&
                               account->battlePass->premiumBattlePassLastDay >= GameUtilsCore::CurrentServerDay();
    const bool premiumMissing = premiumTask && !premiumBought;
    const engine::Ref<DailyTaskItemView> self(this);
    SetupDailyTaskButton(_goButton, !complete && !premiumMissing && _goButtonDestination != DailyTaskDestination::NONE,
                         [self] {
                             if (DailyTaskItemView* s = self.get()) s->OnGoButtonClick();
                         });
    const bool getPremium = premiumMissing && !complete;
    SetupDailyTaskButton(_getPremiumButton, getPremium, getPremium ? std::function<void()>([] {
        // The lobby and its screen are looked up at the click, so setting up the row does not need
        // them. If either is missing, or the screen is of another type, the click does nothing.
        korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance();
        if (auto* screen = lobby ? dynamic_cast<BattlePassScreen*>(lobby->_battlePassScreen.get()) : nullptr)
            screen->ShowPremiumPurchaseDialog();
    })
                                                                      : nullptr);
    const bool claim = complete && !claimed && !premiumMissing;
    SetupDailyTaskButton(_claimButton, claim, claim ? std::function<void()>([self] {
        if (DailyTaskItemView* s = self.get()) s->OnClaimButtonClick();
    })
                                                    : nullptr);
}

void DailyTaskItemView::OnGoButtonClick() {
    korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance();
    if (!lobby) return;
    switch (_goButtonDestination) {
        case DailyTaskDestination::MAIN_SCREEN: lobby->GoToLobby(); break;
        case DailyTaskDestination::SHOP: lobby->OnShopScreenClick(std::string("BattlePass")); break;
        case DailyTaskDestination::PLAY:
            // Returns to the lobby before pressing play, so the play action starts from there.
            lobby->GoToLobby();
            lobby->OnPlayButtonClick();
            break;
        case DailyTaskDestination::PVE_CAMPAIN: lobby->OnMissionsScreenClick(); break;
        case DailyTaskDestination::PVP_SCREEN: lobby->OnMultiplayerScreenClick(); break;
        case DailyTaskDestination::FORGE: lobby->OnCraftScreenClick(); break;
        case DailyTaskDestination::LOOTBOX_SCREEN_COMMON: lobby->OpenLootboxScreen(1, false); break;
        case DailyTaskDestination::LOOTBOX_SCREEN_ARMOR: lobby->OpenLootboxScreen(2, false); break;
        case DailyTaskDestination::LOOTBOX_SCREEN_SPECIAL: lobby->OpenLootboxScreen(3, false); break;
        default: break;
    }
}

// Sends the claim and applies the answer in the callback, which resolves the row through a Ref
// because the panel may be gone by then.
void DailyTaskItemView::OnClaimButtonClick() {
    const engine::Ref<DailyTaskItemView> self(this);
    ServerRequest::ClaimDailyTaskReward(_taskId, [self](auto response) {
        DailyTaskItemView* s = self.get();
        auto* answer = dynamic_cast<KorvaneServer::Operations::ClaimDailyTaskRewardResponse*>(response.get());
        if (!s) return;
        // A null or unexpected response, or one without a reward, grants nothing and leaves the
        // claim button in place for another try.
        if (!answer || !answer->reward) {
            Log::Error(s->gameObject()->name() + ": wrong response recieved");
            return;
        }
        if (AccountData* account = SessionAccount::Get()) {
            KorvaneServer::GameData::AccountUtils::GrantReward(*account, &*answer->reward);
            UtilitesAccount::SaveAccount(false);
        }
        // The popup is tied to battle pass points, so a reward without any is granted silently.
        if (const int32_t points = answer->reward->battlePassPoints; points > 0)
            if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance())
                lobby->ShowPopupMessage(NewUI::PopupMessageType::BattlePassPointsReceived, {std::to_string(points)});
        // Marks the account's own task, so a later Setup keeps the claim button hidden. The line
        // after it hides the button at once, without a full refresh of the row.
        if (DailyTaskModel* model = s->Model()) model->isRewardTaken = true;
        SetupDailyTaskButton(s->_claimButton, false, nullptr);
    });
}

// ---- the controller ----

void DailyTasksPanelController::RegisterType() {
    engine::ComponentTypes::Register<DailyTasksPanelController>("DailyTasksPanelController")
        .Field("_view", static_cast<engine::Ref<AbstractDailyTasksPanelView> DailyTasksPanelController::*>(
                            &DailyTasksPanelController::_view))
        .Field("_battlePassScreen", &DailyTasksPanelController::_battlePassScreen);
}

void DailyTasksPanelController::SetData(DailyTaskList& accountDailyTasks) {
    if (AbstractDailyTasksPanelView* view = _view.get()) view->SetData(accountDailyTasks);
}

// The list is not rebuilt here; the battle pass screen is asked to refresh, and new tasks appear
// once SetData is called again.
void DailyTasksPanelController::OnNextDayStarted() {
    if (BattlePassScreen* screen = _battlePassScreen.get()) screen->RefreshData();
}

// ---- the list ----

void DailyTasksPanelView::RegisterType() {
    engine::ComponentTypes::Register<DailyTasksPanelView>("DailyTasksPanelView")
        .Field("_timer", &DailyTasksPanelView::_timer)
        .Field("_dailyTaskItemPrefab", &DailyTasksPanelView::_dailyTaskItemPrefab)
        .Field("_dailyTasksContainer", &DailyTasksPanelView::_dailyTasksContainer)
        .Field("_dailyTasksScroll", &DailyTasksPanelView::_dailyTasksScroll);
}

// Restarts the countdown to the next server day, then matches the rows to the tasks. Rows are
// never removed here: going from 7 tasks to 5 hides the last two, and going back to 7 reuses them.
void DailyTasksPanelView::SetData(DailyTaskList& tasks) {
    if (UITimer* timer = _timer.get()) {
        const engine::Ref<DailyTasksPanelView> self(this);
        // Both values come in milliseconds and are cut to whole seconds, so 3,600,999 ms left
        // starts the timer at 3,600.
        timer->Show(GameUtilsCore::CurrentServerTime() / 1000,
                    static_cast<int32_t>(GameUtilsCore::TimeTillNextServerDay() / 1000), [self] {
                        DailyTasksPanelView* s = self.get();
                        if (DailyTasksPanelController* controller = s ? s->Controller() : nullptr)
                            controller->OnNextDayStarted();
                    });
    }
    // A missing list counts as empty, so every row is hidden and the list is not read below.
    const size_t count = tasks ? tasks->size() : 0;
    const DailyTaskItemView* prefab = _dailyTaskItemPrefab.get();
    // The prefab check also ends the loop when no prefab is set, as the row count could then never
    // reach the target.
    while (prefab && _dailyTaskItems.size() < count) {
        DailyTaskItemView* item = engine::World::Current().Instantiate(prefab);
        engine::RectTransform* container = _dailyTasksContainer.get();
        // Rows go under the panel itself when no container is set.
        UtilitesScene::ParentTo(item->gameObject(), container ? container->transform() : transform());
        _dailyTaskItems.emplace_back(item);
    }
    for (size_t i = 0; i < _dailyTaskItems.size(); ++i) {
        DailyTaskItemView* item = _dailyTaskItems[i].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < count);
        if (i < count) item->Setup((*tasks)[i]);
    }
    // Puts the list back at its top after each refresh.
    if (engine::ScrollRect* scroll = _dailyTasksScroll.get()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace KorvaneCommon::UI
