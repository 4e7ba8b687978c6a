/*
 * Brings the battle-pass screen up to date and passes its data to the progression, daily-tasks,
 * poster and purchase-dialog controllers. Prepare sets up the children and buttons once; each
 * activation then checks whether the daily tasks and the season data are still good for the
 * current server day. If not, a coroutine requests what is missing and waits behind a progress
 * object before the children are filled. After that, the screen listens to the account's
 * battle-pass record and redraws the parts a change affects.
 */
#include "progression/BattlePassScreen.h"

#include <utility>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/GameUtilsCore.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "progression/BattlePassLobbyPieces.h"
#include "progression/BattlePassProgression.h"
#include "progression/BattlePassPurchaseDialogs.h"
#include "progression/DailyTasksPanel.h"
#include "progression/RewardDetailsUI.h"
#include "progression/UnitRewardScreenUI.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/session/ServerRequest.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

namespace {

// A missing button is skipped without a word, so a screen layout may leave it out.
void BindBattlePassScreenButton(GameButtonUI* button, std::function<void()> action) {
    if (button && button->Button()) button->Button()->onClick.AddListener(std::move(action));
}

void ShowBattlePassScreenObject(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The highest level of a track's map; 0 for an empty or missing map.
int32_t HighestBattlePassLevel(const std::optional<korv::Dictionary<int32_t, int32_t>>& rewards) {
    int32_t highest = 0;
    // Scans the whole map, so it doesn't depend on the order of the levels. A map with levels 1,
    // 30 and 12 gives 30.
    if (rewards)
        for (const auto& [level, rewardId] : *rewards) highest = std::max(highest, level);
    return highest;
}

}  // namespace

void BattlePassScreen::RegisterType() {
    // The base class is registered first, since the entry below names it as its base.
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<BattlePassScreen>("BattlePassScreen")
        .Base<SwitchableScreen>()
        .Field("_battlePassProgression", &BattlePassScreen::_battlePassProgression)
        .Field("_dailyTasksPanel", &BattlePassScreen::_dailyTasksPanel)
        .Field("_premiumPurchaseDialog", &BattlePassScreen::_premiumPurchaseDialog)
        .Field("_levelsPurchaseDialog", &BattlePassScreen::_levelsPurchaseDialog)
        .Field("_startSeasonPoster", &BattlePassScreen::_startSeasonPoster)
        .Field("_progressDialog", &BattlePassScreen::_progressDialog)
        .Field("_dailyTasksButton", &BattlePassScreen::_dailyTasksButton)
        .Field("_progressBattlePassButton", &BattlePassScreen::_progressBattlePassButton)
        .Field("_rewardDetails", &BattlePassScreen::_rewardDetails)
        .Field("_buyLevelsPassButton", &BattlePassScreen::_buyLevelsPassButton)
        .Field("_buyBattlePassButton", &BattlePassScreen::_buyBattlePassButton)
        .Field("_showMainRewardDetails", &BattlePassScreen::_showMainRewardDetails)
        .Message("ShowPremiumPurchaseDialog", &BattlePassScreen::ShowPremiumPurchaseDialog)
        .Message("ShowLevelsPurchaseDialog", &BattlePassScreen::ShowLevelsPurchaseDialog)
        .Message("OnProgressionClick", &BattlePassScreen::OnProgressionClick)
        .Message("OnDailyTasksClick", &BattlePassScreen::OnDailyTasksClick);
}

BattlePassScreen::BattlePassScreen() = default;
BattlePassScreen::~BattlePassScreen() = default;

// ---- preparation, showing and leaving ----

void BattlePassScreen::Prepare() {
    SwitchableScreen::Prepare();
    if (BattlePassProgressionController* progression = _battlePassProgression.get()) progression->Init();
    if (DailyTasksPanelController* tasks = _dailyTasksPanel.get()) tasks->Init();
    if (auto* dialog = _premiumPurchaseDialog.get()) dialog->Init();
    if (auto* dialog = _levelsPurchaseDialog.get()) dialog->Init();
    // The button handlers below capture this ref instead of a bare pointer and do nothing if the
    // screen is gone when a click comes in.
    const engine::Ref<BattlePassScreen> self(this);
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (BattlePassScreen* s = self.get()) s->OnBackClick();
            });
    if (BattlePassStartPosterController* poster = _startSeasonPoster.get()) poster->Init();
    BindBattlePassScreenButton(_buyBattlePassButton.get(), [self] {
        if (BattlePassScreen* s = self.get()) s->ShowPremiumPurchaseDialog();
    });
    BindBattlePassScreenButton(_buyLevelsPassButton.get(), [self] {
        if (BattlePassScreen* s = self.get()) s->ShowLevelsPurchaseDialog();
    });
    BindBattlePassScreenButton(_progressBattlePassButton.get(), [self] {
        if (BattlePassScreen* s = self.get()) s->OnProgressionClick();
    });
    BindBattlePassScreenButton(_dailyTasksButton.get(), [self] {
        if (BattlePassScreen* s = self.get()) s->OnDailyTasksClick();
    });
    // Opens on the progression tab. This comes after the children are initialized and sets both
    // panels and both highlights, so the tabs start out in agreement.
    OnProgressionClick();
}

// The base hook (the screen's special message) is left out.
void BattlePassScreen::OnActivated() {
    // Refreshing may finish at once or start a wait. Listening begins in both cases, provided the
    // account already has a battle-pass record.
    RefreshData();
    RegisterOnAccountRecord();
}

void BattlePassScreen::OnDeactivated() {
    SwitchableScreen::OnDeactivated();
    // The unit reward screen is reached through the details view and has to be hidden by hand when
    // this screen is left.
    if (RewardDetailsView* details = _rewardDetails.get())
        if (UnitRewardScreenUI* units = details->_unitRewardScreen.get()) units->Hide();
}

void BattlePassScreen::OnBackClick() {
    // The base handles the step back first; after that the screen stops hearing about changes to
    // the battle-pass record.
    SwitchableScreen::OnBackClick();
    UnregisterFromAccountRecord();
}

void BattlePassScreen::OnDestroy() {
    // The dialogs listen to the language event, which isn't part of this screen, so they have to
    // unsubscribe before the screen is destroyed.
    if (auto* dialog = _premiumPurchaseDialog.get()) dialog->CleanUp();
    if (auto* dialog = _levelsPurchaseDialog.get()) dialog->CleanUp();
    SwitchableScreen::OnDestroy();
}

void BattlePassScreen::ShowPremiumPurchaseDialog() {
    if (auto* dialog = _premiumPurchaseDialog.get()) dialog->ShowPanel();
}

void BattlePassScreen::ShowLevelsPurchaseDialog() {
    if (auto* dialog = _levelsPurchaseDialog.get()) dialog->ShowPanel();
}

// Does nothing while the account has no battle-pass record, which is why WaitData calls it again
// once the season data has arrived.
void BattlePassScreen::RegisterOnAccountRecord() {
    AccountData* account = SessionAccount::Get();
    if (account && account->battlePass) account->battlePass->RegisterListener(this);
}

void BattlePassScreen::UnregisterFromAccountRecord() {
    AccountData* account = SessionAccount::Get();
    if (account && account->battlePass) account->battlePass->UnregisterListener(this);
}

// ---- tabs ----

void BattlePassScreen::OnProgressionClick() {
    // Both panels and both highlights are set on every click, so the result doesn't depend on
    // which tab was open before.
    if (BattlePassProgressionController* progression = _battlePassProgression.get())
        progression->gameObject()->SetActive(true);
    if (DailyTasksPanelController* tasks = _dailyTasksPanel.get()) tasks->gameObject()->SetActive(false);
    if (GameButtonUI* button = _progressBattlePassButton.get()) button->SetHighlight(true);
    if (GameButtonUI* button = _dailyTasksButton.get()) button->SetHighlight(false);
}

void BattlePassScreen::OnDailyTasksClick() {
    if (BattlePassProgressionController* progression = _battlePassProgression.get())
        progression->gameObject()->SetActive(false);
    if (DailyTasksPanelController* tasks = _dailyTasksPanel.get()) tasks->gameObject()->SetActive(true);
    if (GameButtonUI* button = _progressBattlePassButton.get()) button->SetHighlight(false);
    if (GameButtonUI* button = _dailyTasksButton.get()) button->SetHighlight(true);
}

// ---- data ----

void BattlePassScreen::RefreshData() {
    const int32_t today = GameUtilsCore::CurrentServerDay();
    // Drops a wait left over from an earlier activation; otherwise two coroutines could both reach
    // OnDataLoaded.
    if (_waitDataCoroutine) StopCoroutine(_waitDataCoroutine);
    _waitDataCoroutine = {};
    _waiting = false;
    const AccountData* account = SessionAccount::Get();
    // Daily tasks must have been received today, while season data stays good through its last
    // day. On day 100, tasks from day 99 are stale, but a season whose last day is 120 is kept, so
    // only the tasks are requested.
    _isDailyTasksDataLoaded = account && account->DailyTasksReceivedDay() == today;
    _isBattlePassDataLoaded = ServerRequest::BattlePassData && ServerRequest::BattlePassData->lastDay >= today;
    const bool fresh = _isDailyTasksDataLoaded && _isBattlePassDataLoaded;
    // The progress object is shown only if something has to be fetched; with fresh data the screen
    // is filled at once.
    ShowBattlePassScreenObject(_progressDialog.get(), !fresh);
    if (fresh) {
        OnDataLoaded();
        return;
    }
    _waiting = true;
    _waitDataCoroutine = StartCoroutine(WaitData());
}

// Requests only the parts that are missing, both without waiting for the other, then checks the
// two flags once per frame. The replies set the flags, and the wait ends when both are true, in
// whichever order they come.
engine::Routine BattlePassScreen::WaitData() {
    ShowBattlePassScreenObject(_progressDialog.get(), true);
    const engine::Ref<BattlePassScreen> self(this);
    if (!_isDailyTasksDataLoaded)
        ServerRequest::GetDailyTasks([self](auto) {
            if (BattlePassScreen* s = self.get()) s->_isDailyTasksDataLoaded = true;
        });
    if (!_isBattlePassDataLoaded)
        ServerRequest::GetCurrentBattlePassData([self](auto) {
            // The reply may come after the screen is gone, so the ref is checked before any member
            // is touched.
            BattlePassScreen* s = self.get();
            if (!s) return;
            s->_isBattlePassDataLoaded = true;
            s->RegisterOnAccountRecord();
        });
    while (!(_isDailyTasksDataLoaded && _isBattlePassDataLoaded)) co_await engine::WaitForNextFrame{};
    _waiting = false;
    // The handle is cleared before the data is used, so a later RefreshData doesn't try to stop a
    // coroutine that has finished.
    _waitDataCoroutine = {};
    OnDataLoaded();
}

// Reached straight from RefreshData or at the end of WaitData. Fills the children first and then
// hides the progress object, so half-filled panels aren't left uncovered.
void BattlePassScreen::OnDataLoaded() {
    SetupControllers();
    SetupMainReward();
    ShowBattlePassScreenObject(_progressDialog.get(), false);
    const AccountData* account = SessionAccount::Get();
    const bool premium = account && account->battlePass && account->battlePass->IsPremium();
    // A missing account or record counts as 0 points, which still gives a level to compare with.
    const int32_t inProgress = KorvaneServer::GameData::BattlePassLevelsDB::Instance().GetBattlePassLevel(
        account && account->battlePass ? account->battlePass->currentBattlePassPoints : 0);
    const int32_t highestPremium =
        ServerRequest::BattlePassData ? HighestBattlePassLevel(ServerRequest::BattlePassData->premiumRewardsByLevel) : 0;
    // Levels are on sale only to premium owners with a premium level left to finish. If the
    // highest level is 50, the button shows at level 50 in progress and is hidden at 51. Without
    // premium the pass button shows instead.
    if (GameButtonUI* button = _buyLevelsPassButton.get())
        button->gameObject()->SetActive(premium && highestPremium >= inProgress);
    if (GameButtonUI* button = _buyBattlePassButton.get()) button->gameObject()->SetActive(!premium);
}

void BattlePassScreen::SetupControllers() {
    AccountData* account = SessionAccount::Get();
    // Each child is filled only if its own data is there, so a missing season still leaves the
    // daily tasks up to date.
    if (DailyTasksPanelController* tasks = _dailyTasksPanel.get(); tasks && account)
        tasks->SetData(account->DailyTasks());
    RedrawProgression();
    SetupDialogs();
    if (BattlePassStartPosterController* poster = _startSeasonPoster.get(); poster && ServerRequest::BattlePassData)
        poster->SetData(*ServerRequest::BattlePassData, false);
}

// Used for the first fill and again for changes in the account record, so it checks all its inputs
// each time and leaves the old picture if one is missing.
void BattlePassScreen::RedrawProgression() {
    AccountData* account = SessionAccount::Get();
    BattlePassProgressionController* progression = _battlePassProgression.get();
    if (progression && account && account->battlePass && ServerRequest::BattlePassData)
        progression->SetData(*account->battlePass, *ServerRequest::BattlePassData);
}

// Passes on references to the account record and the season data, which the dialogs keep. SetData
// also rebuilds both reward lists.
void BattlePassScreen::SetupDialogs() {
    AccountData* account = SessionAccount::Get();
    if (!account || !account->battlePass || !ServerRequest::BattlePassData) return;
    if (auto* dialog = _premiumPurchaseDialog.get()) dialog->SetData(*account->battlePass, *ServerRequest::BattlePassData);
    if (auto* dialog = _levelsPurchaseDialog.get()) dialog->SetData(*account->battlePass, *ServerRequest::BattlePassData);
}

void BattlePassScreen::SetupMainReward() {
    RewardDetailsView* details = _rewardDetails.get();
    // Hidden first, so that without season data no details of an earlier season stay on screen.
    if (details) details->gameObject()->SetActive(false);
    if (!ServerRequest::BattlePassData) return;
    const BattlePassData& season = *ServerRequest::BattlePassData;
    int32_t rewardId = season.startSeasonPosterRewardId;
    // Without a poster reward the main reward is the one at the highest premium level. With
    // premium levels 1 to 50 that is the entry for 50; an empty or missing track leaves -1.
    if (rewardId < 1) {
        rewardId = -1;
        if (const int32_t highest = HighestBattlePassLevel(season.premiumRewardsByLevel); highest > 0)
            season.premiumRewardsByLevel->TryGetValue(highest, rewardId);
    }
    if (details) {
        details->ShowRewardDetails(rewardId);
        details->gameObject()->SetActive(true);
    }
    if (engine::Button* button = _showMainRewardDetails.get()) {
        // This method runs again on each data load. The old listener is removed because it holds
        // the earlier reward id and would open those details as well.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([rewardId] { ShowBattlePassRewardDetails(rewardId); });
    }
}

// ---- the account record's changes ----

void BattlePassScreen::ChangeBattlePassPoints(int32_t) { RedrawProgression(); }

// Gaining or losing premium changes more than the track: the dialogs list different rewards for an
// owner, so they are set up again, and the daily tasks and the poster are refilled along with
// them.
void BattlePassScreen::ChangePremiumLastDay(int64_t) {
    RedrawProgression();
    SetupDialogs();
    AccountData* account = SessionAccount::Get();
    if (DailyTasksPanelController* tasks = _dailyTasksPanel.get(); tasks && account)
        tasks->SetData(account->DailyTasks());
    if (BattlePassStartPosterController* poster = _startSeasonPoster.get(); poster && ServerRequest::BattlePassData)
        poster->SetData(*ServerRequest::BattlePassData, false);
}

// A claim needs only the progression redrawn, whatever the level or track, so both arguments are
// left unused.
void BattlePassScreen::ClaimRewardForLevel(int32_t, bool) { RedrawProgression(); }

}  // namespace KorvaneCommon::UI
