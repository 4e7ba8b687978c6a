/*
 * Turns the account's login day and season into rows of reward cells and lets the player claim the
 * day that is due. The dialog reads day, season and availability from the account, picks one of
 * two tables and hands it the season's rewards; the table rebuilds its cells in a coroutine, and
 * each cell works out its own status from its data. A click on a ready cell goes to the server,
 * and the answer is written into the account by the cell itself, not by the dialog. The dialog's
 * copies of day, season and availability are therefore renewed by the next Init. Data has to reach
 * the table before the focus is asked for, because focusing measures the rebuilt cells.
 */
#include "progression/DailyRewardDialogNew.h"

#include <algorithm>
#include <cmath>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "hud/GameUI.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using Rating = KorvaneServer::GameData::AccountData::PlayerRating;

namespace {

constexpr int64_t kDailyRewardDaySeconds = 86'400;

// Children without the cell component are skipped, so a position in the result can differ from the
// child's sibling index. A null content gives an empty list.
std::vector<DailyRewardContainerUINew*> DailyRewardCellsOf(engine::RectTransform* content) {
    std::vector<DailyRewardContainerUINew*> cells;
    if (!content) return cells;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* cell = content->GetChild(i)->gameObject()->GetComponent<DailyRewardContainerUINew>()) cells.push_back(cell);
    return cells;
}

// Rounds to the nearest whole number, halves to even.
int32_t DailyRewardRoundEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// ---- the cell ----

void DailyRewardContainerUINew::RegisterType() {
    AddRewardCellFields<DailyRewardContainerUINew, NewUI::DailyRewardData>(
        engine::ComponentTypes::Register<DailyRewardContainerUINew>("DailyRewardContainerUINew"))
        .Field("_isDoneIcon", &DailyRewardContainerUINew::_isDoneIcon)
        .Field("_highlight", &DailyRewardContainerUINew::_highlight)
        .Field("_dailyRewardType", &DailyRewardContainerUINew::_dailyRewardType);
}

// The type has to be stored before the data is applied, because SetRewardStatus reads it when it
// decides whether the new button gets a click handler.
void DailyRewardContainerUINew::UpdateContent(const NewUI::DailyRewardData& data, DailyRewardTypeEnum rewardType) {
    _dailyRewardType = rewardType;
    UpdateContent(data);
}

void DailyRewardContainerUINew::UpdateContent(const NewUI::DailyRewardData& data) {
    _data = data;
    SetupByRewardId(data.RewardId);
    // Days count from 0. With PlayerDay 3, days 0 to 2 are received, day 3 is ready while a reward
    // is available and neutral otherwise, and day 4 onwards is neutral.
    if (data.RewardDay < data.PlayerDay)
        SetRewardStatus(RewardContainerStatus::Recieved);
    else if (data.RewardDay == data.PlayerDay && data.IsRewardAvailable)
        SetRewardStatus(RewardContainerStatus::Ready);
    else
        SetRewardStatus(RewardContainerStatus::Neutral);
}

// Keeps the two icons and the claim button in step with the status. The button is created when the
// cell becomes ready rather than being part of the template, so a cell that was never ready has
// none from here. Both icons are optional.
void DailyRewardContainerUINew::SetRewardStatus(RewardContainerStatus status) {
    _status = status;
    engine::GameObject* done = _isDoneIcon.get();
    engine::GameObject* highlight = _highlight.get();
    switch (status) {
        case RewardContainerStatus::Ready:
            if (done) UIUtils::SetActive(done, false);
            if (highlight) UIUtils::SetActive(highlight, true);
            // An existing button is kept when the cell is made ready again; otherwise a second
            // refresh would add another button with its own claim handler.
            if (!_getRewardButton) {
                _getRewardButton = gameObject()->AddComponent<engine::Button>();
                // A cell in the key row gets a button too, but without a handler, so clicking it
                // sends no claim.
                if (_dailyRewardType == DailyRewardTypeEnum::Daily) {
                    // The handler holds a Ref and resolves it at click time, so it does nothing
                    // once the cell can no longer be found.
                    const engine::Ref<DailyRewardContainerUINew> self(this);
                    _getRewardButton->onClick.AddListener([self] {
                        if (DailyRewardContainerUINew* s = self.get()) s->OnGetRewardClick();
                    });
                }
            }
            break;
        case RewardContainerStatus::Recieved:
            if (done) UIUtils::SetActive(done, true);
            if (highlight) UIUtils::SetActive(highlight, false);
            if (engine::Button* button = _getRewardButton.get()) engine::World::Current().DestroyImmediate(button);
            // Cleared so that a later Ready status creates a new button and binds it again.
            _getRewardButton = nullptr;
            break;
        case RewardContainerStatus::Neutral:
            if (done) UIUtils::SetActive(done, false);
            if (highlight) UIUtils::SetActive(highlight, false);
            break;
    }
}

// Availability is checked again at the click, since the account may have changed after the cell
// was drawn. Without an account or a due reward nothing is sent and no progress dialog appears.
void DailyRewardContainerUINew::OnGetRewardClick() {
    const AccountData* account = ServerRequest::account();
    if (!account || !AccountUtils::IsDailyRewardAvailable(*account)) return;
    ::ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const engine::Ref<DailyRewardContainerUINew> self(this);
    ServerRequest::GetDailyReward([self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
        // The progress dialog was opened before the request, so both branches have to close it:
        // OnRewardResponse does so for a living cell, and the else branch covers a cell that went
        // away while waiting.
        if (DailyRewardContainerUINew* s = self.get())
            s->OnRewardResponse(std::move(response));
        else
            ::ProgressDialogUI::Hide();
    });
}

// Applies the server's answer to the local account, saves it, shows the reward and marks the cell.
// The progress dialog is hidden before any check, so a failed claim does not leave it on screen.
void DailyRewardContainerUINew::OnRewardResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
    ::ProgressDialogUI::Hide();
    auto* answer = dynamic_cast<KorvaneServer::Operations::GetDailyRewardResponse*>(response.get());
    AccountData* account = ServerRequest::account();
    // A null response or one of another type makes the cast yield null. Returning here leaves the
    // account unchanged and the cell still ready, so the player can click again.
    if (!answer || !answer->reward || !account) return;
    ++account->daysInGame;
    AccountUtils::GrantReward(*account, &*answer->reward);
    // The next day, season and last reward day are taken from the answer instead of being counted
    // up locally, which keeps the account in line with the server.
    AccountUtils::SetAccountRating(*account, Rating::LoginSequenseLength, answer->nextRewardDay);
    AccountUtils::SetAccountRating(*account, Rating::LoginRewardSeason, answer->nextRewardSeason);
    AccountUtils::SetAccountRating(*account, Rating::LastRewardDay, answer->lastRewardDay);
    // Saving comes after the grant and all the ratings, so that one save covers the whole claim.
    UtilitesAccount::SaveAccount(false);
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(*answer->reward, "label_promo_rewards_cash", false);
    SetRewardStatus(RewardContainerStatus::Recieved);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnReceiveDailyReward(answer->rewardId, answer->nextRewardDay, answer->nextRewardSeason,
                                        answer->lastRewardDay);
}

// ---- the tables ----

namespace {

// Registers the fields both tables inherit. &T::_headerText names a base member, so its type is a
// pointer to a member of DailyRewardTable, not of T; giving the field type explicitly leaves
// nothing to deduce from that pointer, and it can convert to a member of T.
template <class T>
engine::ComponentTypeBuilder<T> DailyRewardTableFields(engine::ComponentTypeBuilder<T> builder) {
    return builder.template Field<decltype(DailyRewardTable::_headerText)>("_headerText", &T::_headerText)
        .template Field<decltype(DailyRewardTable::_dailyRewardsContent)>("_dailyRewardsContent", &T::_dailyRewardsContent)
        .template Field<decltype(DailyRewardTable::_keyRewardsContent)>("_keyRewardsContent", &T::_keyRewardsContent)
        .template Field<decltype(DailyRewardTable::_dailyRewardContainer)>("_dailyRewardContainer",
                                                                          &T::_dailyRewardContainer)
        .template Field<decltype(DailyRewardTable::_keyRewardContainer)>("_keyRewardContainer", &T::_keyRewardContainer);
}

}  // namespace

// Counts every child of the row, with or without a cell component. Refill uses the count as the
// index of the next cell, and a missing row counts as 0.
int32_t DailyRewardTable::NumberOfDailyPanels() const {
    const engine::RectTransform* content = _dailyRewardsContent.get();
    return content ? content->childCount() : 0;
}

int32_t DailyRewardTable::NumberOfKeyPanels() const {
    const engine::RectTransform* content = _keyRewardsContent.get();
    return content ? content->childCount() : 0;
}

std::vector<DailyRewardContainerUINew*> DailyRewardTable::DailyCells() const {
    return DailyRewardCellsOf(_dailyRewardsContent.get());
}

std::vector<DailyRewardContainerUINew*> DailyRewardTable::KeyCells() const {
    return DailyRewardCellsOf(_keyRewardsContent.get());
}

// Stores the new rows first, because Refill reads them from the members. The choice between
// rebuilding now and waiting for OnEnable rests on the daily row's visibility in the hierarchy,
// not on the table's own flag.
void DailyRewardTable::UpdateData(std::vector<Data> daily, std::vector<Data> key) {
    DailyRewardsData = std::move(daily);
    KeyRewardsData = std::move(key);
    const engine::RectTransform* content = _dailyRewardsContent.get();
    if (content && content->gameObject()->activeInHierarchy()) {
        // Clears a rebuild left pending by an earlier call, so that the next OnEnable does not
        // build the same rows again.
        _needToRefill = false;
        StartCoroutine(Refill());
    } else {
        _needToRefill = true;
    }
}

// Carries out the rebuild that UpdateData put off while the row was hidden. Without pending data,
// showing the table again keeps its cells.
void DailyRewardTable::OnEnable() {
    if (!_needToRefill) return;
    _needToRefill = false;
    StartCoroutine(Refill());
}

engine::Routine DailyRewardTable::Refill() {
    // Goes from the last child to the first, so the indices still to be visited hold even if a
    // child leaves the row at once.
    for (engine::RectTransform* content : {_dailyRewardsContent.get(), _keyRewardsContent.get()})
        if (content)
            for (int i = content->childCount(); i-- > 0;) engine::World::Current().Destroy(content->GetChild(i)->gameObject());
    // New cells are placed by the row's child count. Were 7 old cells still counted, the first new
    // one would get index 7 instead of 0, so the destroyed ones are given until the end of the
    // frame to go.
    co_await engine::WaitForEndOfFrame{};
    const std::vector<Data> daily = DailyRewardsData, key = KeyRewardsData;
    for (const Data& data : daily) AddRewardToTable(data, NumberOfDailyPanels(), DailyRewardTypeEnum::Daily);
    for (const Data& data : key) AddRewardToTable(data, NumberOfKeyPanels(), DailyRewardTypeEnum::Key);
    co_await engine::WaitForEndOfFrame{};
}

// Clones the template of the requested row, fills it and puts it at the given index. Returns null
// after logging when the template or the row is not set, which Refill tolerates because it ignores
// the result.
DailyRewardContainerUINew* DailyRewardTable::AddRewardToTable(const Data& data, int32_t index, DailyRewardTypeEnum rewardType) {
    const bool isKey = rewardType == DailyRewardTypeEnum::Key;
    DailyRewardContainerUINew* original = (isKey ? _keyRewardContainer : _dailyRewardContainer).get();
    engine::RectTransform* content = (isKey ? _keyRewardsContent : _dailyRewardsContent).get();
    if (!original || !content) {
        Log::Error(gameObject()->name() + ": no cell template or container for the daily rewards");
        return nullptr;
    }
    DailyRewardContainerUINew* cell = engine::World::Current().Instantiate(original, content);
    // The clone is switched on explicitly, so the template itself can stay hidden in the scene.
    UIUtils::SetActive(cell->gameObject(), true);
    cell->UpdateContent(data, rewardType);
    cell->transform()->SetSiblingIndex(index);
    return cell;
}

void DailyRewardTable::SetTextFields() {
    if (engine::Text* header = _headerText.get())
        header->SetText(LocalizationUtils::LocalizeText("daily_reward_screen_title") + " " + UtilitesCore::NumeralToRoman(1));
}

void DailyRewardBeginnersTable::RegisterType() {
    DailyRewardTableFields(engine::ComponentTypes::Register<DailyRewardBeginnersTable>("DailyRewardBeginnersTable"))
        .Field("_rewardTimer", &DailyRewardBeginnersTable::_rewardTimer)
        .Field("_rewardNumber", &DailyRewardBeginnersTable::_rewardNumber);
}

// The timer is stopped before it gets a fixed text. When no reward is due, or there is no account,
// SetupNextDayTimer enables it again and counts down; with a null callback, nothing in this table
// reacts when it ends.
void DailyRewardBeginnersTable::SetTextFields() {
    DailyRewardTable::SetTextFields();
    UITimer* timer = _rewardTimer.get();
    if (!timer) return;
    timer->SetEnabled(false);
    const AccountData* account = ServerRequest::account();
    if (account && AccountUtils::IsDailyRewardAvailable(*account))
        timer->SetLocalizedText("daily_reward_screen_title");
    else
        DailyRewardDialogNew::SetupNextDayTimer(timer, nullptr);
}

void DailyRewardAdvancedTable::RegisterType() {
    DailyRewardTableFields(engine::ComponentTypes::Register<DailyRewardAdvancedTable>("DailyRewardAdvancedTable"))
        .Field("_fillingFramesDelay", &DailyRewardAdvancedTable::_fillingFramesDelay);
}

// Both lookups may come back empty; FocusChild then answers -1 and the scroll position stays as it
// is.
void DailyRewardAdvancedTable::Awake() {
    if (engine::RectTransform* content = _dailyRewardsContent.get())
        _gridSettings = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
    _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
}

void DailyRewardAdvancedTable::FocusAfterFill(int32_t index) { StartCoroutine(Focus(index)); }

// Works in whole pages of cells. It also gives -1 when the grid, view or row is missing, or when
// no full row or column fits.
int32_t DailyRewardAdvancedTable::FocusChild(int32_t index) const {
    const engine::GridLayoutGroup* grid = _gridSettings.get();
    const engine::ScrollRect* scroll = _scrollRect.get();
    const engine::RectTransform* content = _dailyRewardsContent.get();
    const engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!grid || !view || !content) return -1;
    // A view 340 high with top padding 10, cells 100 high and spacing 10 gives 330 / 110 = 3 rows.
    // The columns follow the same way from the row's width, so 7 columns make 21 visible cells.
    const int32_t rows = DailyRewardRoundEven((view->rect().height - static_cast<float>(grid->padding.top)) /
                                              (grid->cellSize.y + grid->spacing.y));
    const int32_t columns = DailyRewardRoundEven((content->rect().width - static_cast<float>(grid->padding.horizontal())) /
                                                 (grid->cellSize.x + grid->spacing.x));
    const int32_t visible = rows * columns;
    if (visible <= 0 || index < visible) return -1;
    // Integer division picks the page's first cell. With 21 visible, index 25 gives 21 * (26 / 21)
    // = 21. Index 41 gives 42, which the clamp below turns into 41 when the row has 42 cells; an
    // empty row ends up at -1.
    const int32_t child = visible * ((index + 1) / visible);
    // The last cell's row when the row after the last one is asked for.
    return std::min(child, content->childCount() - 1);
}

engine::Routine DailyRewardAdvancedTable::Focus(int32_t index) {
    // Refill waits for the end of a frame before it adds cells, so the delay has to outlast that
    // or an empty row is measured. A delay of 3 waits three frames, 2.5 also three, and 0 or less
    // none.
    for (int frames = 0; static_cast<float>(frames) < _fillingFramesDelay; ++frames) co_await engine::WaitForEndOfFrame{};
    const int32_t child = FocusChild(index);
    // The references are resolved after the waits, since the objects may have changed or gone
    // during those frames.
    engine::ScrollRect* scroll = _scrollRect.get();
    engine::RectTransform* content = _dailyRewardsContent.get();
    const engine::GridLayoutGroup* grid = _gridSettings.get();
    if (child < 0 || !scroll || !content || !grid || !scroll->content) co_return;
    engine::RectTransform* target = content->GetChild(child)->AsRectTransform();
    if (!target) co_return;
    engine::RectTransform* scrolled = scroll->content.get();
    // Starts from the current position so that the horizontal scroll is kept.
    engine::Vector2 position = scrolled->anchoredPosition();
    position.y = -(target->anchoredPosition().y + grid->cellSize.y * 0.5f + grid->spacing.x);
    scrolled->SetAnchoredPosition(position);
}

// ---- the dialog ----

void DailyRewardDialogNew::RegisterType() {
    // The running state, such as the chosen table and the player's day, is not registered; Init
    // fills it from the account.
    engine::ComponentTypes::Register<DailyRewardDialogNew>("DailyRewardDialogNew")
        .Field("_isTesting", &DailyRewardDialogNew::_isTesting)
        .Field("_lobbyRewardTimer", &DailyRewardDialogNew::_lobbyRewardTimer)
        .Field("_beginnersDailyRewardTable", &DailyRewardDialogNew::_beginnersDailyRewardTable)
        .Field("_advancedDailyRewardTable", &DailyRewardDialogNew::_advancedDailyRewardTable)
        .Field("_daysForBeginnersTable", &DailyRewardDialogNew::_daysForBeginnersTable)
        .Message("OnCloseButtonClick", &DailyRewardDialogNew::OnCloseButtonClick)
        .Message("SwitchPanelToAdvanced", &DailyRewardDialogNew::SwitchPanelToAdvanced);
}

// The HUD has to be stored before Init, because ShowSeasonRewards locks its input on the way. A
// null HUD simply means there is nothing to lock.
void DailyRewardDialogNew::Activate(korv::client::GameUI* gameUI) {
    _gameUI = gameUI;
    Init(ServerRequest::account());
}

void DailyRewardDialogNew::Init(AccountData* account) {
    if (!account) return;
    // Runs before the ratings are read, so that the day and season shown reflect its outcome.
    AccountUtils::CheckAccountLoginSequence(*account);
    _currentPlayerDay = AccountUtils::GetAccountRating(*account, Rating::LoginSequenseLength);
    _currentSeasonIndex = AccountUtils::GetAccountRating(*account, Rating::LoginRewardSeason);
    _isDailyRewardAvailable = AccountUtils::IsDailyRewardAvailable(*account);
    _rewardsBySeason = AccountUtils::GetDailyRewardsBySeason();
    // With the default of 7, days 0 to 6 use the beginners' table and day 7 is the first on the
    // advanced one.
    _isBeginner = _currentPlayerDay < _daysForBeginnersTable;
    _currentRewardTable = _isBeginner ? static_cast<DailyRewardTable*>(_beginnersDailyRewardTable.get())
                                      : static_cast<DailyRewardTable*>(_advancedDailyRewardTable.get());
    // Shown before the data is handed over, so UpdateData can rebuild at once. If a parent is
    // still hidden, the rebuild waits for the table's OnEnable.
    if (DailyRewardTable* table = _currentRewardTable.get()) UIUtils::SetActive(table->gameObject(), true);
    ShowSeasonRewards(_currentSeasonIndex);
}

void DailyRewardDialogNew::ShowSeasonRewards(int32_t seasonIndex) {
    // An unknown season returns before the HUD is locked and leaves the page and the cells
    // unchanged.
    if (!_rewardsBySeason || seasonIndex < 0 || static_cast<size_t>(seasonIndex) >= _rewardsBySeason->size()) return;
    if (korv::client::GameUI* hud = _gameUI.get()) hud->SetLockInput(true);
    _currentPage = seasonIndex;
    const std::vector<int32_t>& ids = (*_rewardsBySeason)[static_cast<size_t>(seasonIndex)];
    const int32_t count = static_cast<int32_t>(ids.size());
    // Beginners see at most the first _daysForBeginnersTable days: with 7, a season of 30 rewards
    // shows 7 and one of 5 shows 5. The advanced table shows all 30.
    const int32_t days = _isBeginner ? std::min(_daysForBeginnersTable, count) : count;
    std::vector<NewUI::DailyRewardData> daily;
    for (int32_t d = 0; d < days; ++d)
        daily.emplace_back(d, ids[static_cast<size_t>(d)], _currentPlayerDay, _isDailyRewardAvailable);
    std::vector<NewUI::DailyRewardData> key;
    // The key row is filled in testing mode alone: day 0 for beginners, every day but day 0 for
    // the advanced table. The empty check is needed because front() and begin() + 1 both require
    // an element.
    if (_isTesting && !daily.empty()) {
        if (_isBeginner)
            key.push_back(daily.front());
        else
            key.assign(daily.begin() + 1, daily.end());
    }
    DailyRewardTable* table = _currentRewardTable.get();
    if (!table) return;
    table->UpdateData(std::move(daily), std::move(key));
    // A player day outside the season falls back to the first cell: in a season of 30, day 12
    // focuses 12 and day 30 focuses 0.
    const int32_t focus = _currentPlayerDay >= 0 && _currentPlayerDay < count ? _currentPlayerDay : 0;
    table->FocusAfterFill(focus);
    table->SetTextFields();
}

void DailyRewardDialogNew::SetupNextDayTimer(UITimer* timer, std::function<void()> callback) {
    if (!timer) return;
    timer->SetEnabled(true);
    // Server time is in milliseconds and the timer takes seconds. On day 10 at 946,800 s, the next
    // day starts at 11 * 86,400 = 950,400 s, leaving 3,600 s. Time and day number must share the
    // same starting point for this to hold.
    const int64_t nowSeconds = GameUtilsCore::CurrentServerTime() / 1000;
    const int64_t nextDay = (static_cast<int64_t>(GameUtilsCore::CurrentServerDay()) + 1) * kDailyRewardDaySeconds;
    timer->Show(nowSeconds, static_cast<int32_t>(nextDay - nowSeconds), std::move(callback), std::string(), "");
}

void DailyRewardDialogNew::ResetTimers() {
    UITimer* timer = _lobbyRewardTimer.get();
    if (!timer) {
        Log::Error(gameObject()->name() + ": No link to lobby's Reward timer");
        return;
    }
    // A stopped timer keeps the text it is given.
    timer->SetEnabled(false);
    const AccountData* account = ServerRequest::account();
    if (account && AccountUtils::IsDailyRewardAvailable(*account)) {
        timer->SetLocalizedText("daily_reward_screen_title");
        return;
    }
    const engine::Ref<DailyRewardDialogNew> self(this);
    // When the countdown ends, OnTimerEnd calls ResetTimers again, so the lobby timer renews
    // itself each day for as long as the dialog exists.
    SetupNextDayTimer(timer, [self] {
        if (DailyRewardDialogNew* s = self.get()) s->OnTimerEnd();
    });
}

// The lobby timer is renewed even while the dialog is closed. Init is limited to a visible,
// enabled dialog because it shows a table and locks the HUD's input.
void DailyRewardDialogNew::OnTimerEnd() {
    ResetTimers();
    if (gameObject()->activeInHierarchy() && enabled()) Init(ServerRequest::account());
}

// The lobby timer is refreshed first, since a claim made while the dialog was open changes its
// text from the reward title to a countdown.
void DailyRewardDialogNew::OnCloseButtonClick() {
    ResetTimers();
    if (DailyRewardTable* table = _currentRewardTable.get()) UIUtils::SetActive(table->gameObject(), false);
    UIUtils::SetActive(gameObject(), false);
}

void DailyRewardDialogNew::SwitchPanelToAdvanced() {
    if (DailyRewardBeginnersTable* beginners = _beginnersDailyRewardTable.get())
        UIUtils::SetActive(beginners->gameObject(), false);
    if (DailyRewardAdvancedTable* advanced = _advancedDailyRewardTable.get())
        UIUtils::SetActive(advanced->gameObject(), true);
}

}  // namespace KorvaneCommon::UI
