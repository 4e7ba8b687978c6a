/*
 * Draws one season of login rewards at a time and runs the claim of today's reward, in the lobby
 * or over a battle. Activate stores the battle HUD, then Init reads the player's day and season
 * from the account, and ShowSeasonRewards turns a page into day data that the scroll makes into
 * cells over later frames. A claim goes to the server, and its answer writes the next day and
 * season to the account before the same drawing path runs again. Countdown and server callbacks
 * fire later, so they hold a Ref and test it before touching the dialog.
 */
#include "progression/DailyRewardDialog.h"

#include <utility>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/UtilitesAccount.h"
#include "battle/GameLogic.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "lobby/Frame.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/DailyRewardDialogNew.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/DOMoveTweener.h"
#include "shell/DOScaleTweener.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using Rating = KorvaneServer::GameData::AccountData::PlayerRating;

// ---- the day cell ----

void DailyRewardContainerUI::RegisterType() {
    AddRewardCellFields<DailyRewardContainerUI, DailyRewardData>(
        engine::ComponentTypes::Register<DailyRewardContainerUI>("DailyRewardContainerUI"))
        .Field("_nextRewardTimer", &DailyRewardContainerUI::_nextRewardTimer)
        .Field("_isDoneIcon", &DailyRewardContainerUI::_isDoneIcon)
        .Field("_highlight", &DailyRewardContainerUI::_highlight)
        .Field("_loginNumText", &DailyRewardContainerUI::_loginNumText);
}

// Setup builds a fresh DailyRewardData from the four values, so passing a cell its own Data() is
// harmless.
void DailyRewardContainerUI::UpdateContent(const DailyRewardData& data) {
    Setup(data.RewardDay, data.RewardId, data.PlayerDay, data.IsRewardAvailable);
}

// Days count from 0 and the label shows the day plus one. With playerDay 3, cells 0 to 2 get the
// done icon, cell 3 is today's, and cell 4 reads day 5. A playerDay of -1 marks no cell as done or
// as today's.
void DailyRewardContainerUI::Setup(int32_t rewardDay, int32_t rewardId, int32_t playerDay, bool isRewardAvailable) {
    _data = DailyRewardData(rewardDay, rewardId, playerDay, isRewardAvailable);
    SetupByRewardId(rewardId);
    UITimer* timer = _nextRewardTimer.get();
    if (timer) timer->SetEnabled(false);
    if (engine::GameObject* done = _isDoneIcon.get()) UIUtils::SetActive(done, rewardDay < playerDay);
    // Today's cell with its reward already taken matches neither branch and keeps the text it had,
    // since the countdown is started for it below.
    if (engine::Text* day = _loginNumText.get()) {
        if (rewardDay == playerDay && isRewardAvailable)
            day->SetText(LocalizationUtils::LocalizeText("today"));
        else if (rewardDay != playerDay)
            day->SetText(LocalizationUtils::LocalizeText("label_day_index", {rewardDay + 1}));
    }
    // Highlight and pulse are cleared before the early return, so a cell set up a second time for
    // another day does not keep the look of today.
    if (engine::GameObject* highlight = _highlight.get()) UIUtils::SetActive(highlight, false);
    ::DOScaleTweener* pulse = gameObject()->GetComponent<::DOScaleTweener>();
    if (pulse) pulse->StopScale();
    if (rewardDay != playerDay) return;
    if (isRewardAvailable) {
        if (engine::GameObject* highlight = _highlight.get()) UIUtils::SetActive(highlight, true);
        if (pulse) pulse->DOScale();
    } else {
        // The countdown gets no callback here: the cell does not redraw itself at the day change.
        // That is left to the dialog's own timer and OnTimerEnd.
        DailyRewardDialog::SetupNextDayTimer(timer, nullptr);
    }
}

// ---- the row of cells ----

void DailyRewardScreenScroll::RegisterType() {
    // The base list is registered first, because the .Base call below refers to it.
    engine::SnapScrollList::RegisterType();
    engine::ComponentTypes::Register<DailyRewardScreenScroll>("DailyRewardScreenScroll")
        .Base<engine::SnapScrollList>()
        .Field("_cellTemplate", &DailyRewardScreenScroll::_cellTemplate);
}

// When the list is hidden or disabled, nothing but the data and the flag is kept. Several updates
// made while hidden therefore end in one refill, with the newest data.
void DailyRewardScreenScroll::UpdateData(std::vector<DailyRewardData> data) {
    DailyRewardsData = std::move(data);
    if (gameObject()->activeInHierarchy() && enabled()) {
        _needToRefill = false;
        StartRefill();
    } else {
        _needToRefill = true;
    }
}

void DailyRewardScreenScroll::OnEnable() {
    if (!_needToRefill) return;
    // Cleared before the refill starts, so enabling the list again without new data does not
    // rebuild the row.
    _needToRefill = false;
    StartRefill();
}

// A refill still on its way is dropped: two running at once would each add every day.
void DailyRewardScreenScroll::StartRefill() {
    if (_refill) StopCoroutine(_refill);
    _refill = StartCoroutine(Refill());
}

// Old cells go at once, new ones are added after the first frame end, and the jump waits for the
// second. As the target index is read that late, a caller may set it after UpdateData, which is
// what ShowSeasonRewards does.
engine::Routine DailyRewardScreenScroll::Refill() {
    RemoveAll();
    co_await engine::WaitForEndOfFrame{};
    const std::vector<DailyRewardData> data = DailyRewardsData;
    for (const DailyRewardData& day : data) AddToBack(day);
    co_await engine::WaitForEndOfFrame{};
    // A target outside the filled row is kept, not cleared, and is tried again after the next
    // refill. With no cells, a target of 0 stays pending.
    if (_destinatedIndex >= 0 && _destinatedIndex < NumberOfPanels()) {
        GoToPanel(_destinatedIndex);
        _destinatedIndex = -1;
    }
}

void DailyRewardScreenScroll::AddToBack(const DailyRewardData& data) {
    const DailyRewardContainerUI* original = _cellTemplate.get();
    if (!original) {
        Log::Error(gameObject()->name() + ": no day cell template");
        return;
    }
    // Without a content object the cells hang directly under the list's own transform.
    engine::Transform* parent = content ? static_cast<engine::Transform*>(content.get()) : transform();
    DailyRewardContainerUI* cell = gameObject()->world().Instantiate(original, parent);
    // The copy is switched on explicitly, so the template itself can be left inactive in the
    // layout.
    cell->gameObject()->SetActive(true);
    cell->UpdateContent(data, rectTransform());
    // AddLast puts the cell into the list's items, which NumberOfPanels, GoToPanel and RemoveAll
    // work from.
    AddLast(engine::AsRect(cell->transform()));
}

void DailyRewardScreenScroll::RemoveAll() {
    // Works on a copy, because Remove changes the item list while the loop is walking it.
    const std::vector<engine::Ref<engine::RectTransform>> cells = items();
    for (const auto& item : cells)
        if (item) Remove(item.get());
}

void DailyRewardScreenScroll::GoToPanel(int32_t index) {
    if (index < 0 || index >= NumberOfPanels()) return;
    if (engine::RectTransform* item = items()[static_cast<size_t>(index)].get()) JumpTo(item);
}

// Empty items and items without a day cell component are skipped, so an index into this result can
// differ from the index GoToPanel takes.
std::vector<DailyRewardContainerUI*> DailyRewardScreenScroll::Cells() const {
    std::vector<DailyRewardContainerUI*> cells;
    for (const auto& item : items())
        if (item)
            if (auto* cell = item->gameObject()->GetComponent<DailyRewardContainerUI>()) cells.push_back(cell);
    return cells;
}

// ---- the dialog ----

void DailyRewardDialog::RegisterType() {
    // Claiming and paging get no click listener in Awake and are exposed here by message name.
    // Close is reachable both ways.
    engine::ComponentTypes::Register<DailyRewardDialog>("DailyRewardDialog")
        .Field("_externalTimer", &DailyRewardDialog::_externalTimer)
        .Field("_dailyRewardButton", &DailyRewardDialog::_dailyRewardButton)
        .Field("_getRewardButton", &DailyRewardDialog::_getRewardButton)
        .Field("_scrollView", &DailyRewardDialog::_scrollView)
        .Field("helpText", &DailyRewardDialog::helpText)
        .Field("titleText", &DailyRewardDialog::titleText)
        .Field("_exitButton", &DailyRewardDialog::_exitButton)
        .Field("prevButton", &DailyRewardDialog::prevButton)
        .Field("nextButton", &DailyRewardDialog::nextButton)
        .Field("_fadeObject", &DailyRewardDialog::_fadeObject)
        .Message("OnGetRewardClick", &DailyRewardDialog::OnGetRewardClick)
        .Message("PrevPage", &DailyRewardDialog::PrevPage)
        .Message("NextPage", &DailyRewardDialog::NextPage)
        .Message("Close", &DailyRewardDialog::Close);
}

void DailyRewardDialog::Awake() {
    if (engine::Button* exit = _exitButton.get()) {
        // The listener holds a Ref instead of a plain this, so a click after the dialog is gone
        // finds null and does nothing.
        const engine::Ref<DailyRewardDialog> self(this);
        exit->onClick.AddListener([self] {
            if (DailyRewardDialog* dialog = self.get()) dialog->Close();
        });
    }
}

// Covers a dialog destroyed without OnDeactivated; the IsSubscribed test makes it harmless after
// one that did run.
void DailyRewardDialog::OnDestroy() {
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance(); screen && screen->IsSubscribed(this)) screen->Unsubscribe(this);
}

korv::client::GameUI* DailyRewardDialog::ActivatedFor() const { return _gameUI.get(); }

// A dialog activated with no HUD still counts as in battle while a battle's game logic exists.
bool DailyRewardDialog::InBattle() const { return _gameUI || ::GameLogic::IsExists(); }

// Goes to the HUD of the running battle, not to _gameUI, and does nothing when there is no battle
// or no HUD.
void DailyRewardDialog::TellBattleRewardsClosed() {
    if (korv::client::GameLogic* logic = korv::client::GameLogic::Get())
        if (korv::client::GameUI* hud = logic->GetGameUI()) hud->OnRewardsScreenShow(false);
}

void DailyRewardDialog::Activate(korv::client::GameUI* gameUI) {
    // Stored first, because Init locks input through this HUD and ResetTimers asks InBattle, which
    // reads it.
    _gameUI = gameUI;
    Init(ServerRequest::account());
    ResetTimers();
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance(); screen && !screen->IsSubscribed(this)) screen->Subscribe(this);
}

void DailyRewardDialog::OnDeactivated() {
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance(); screen && screen->IsSubscribed(this)) screen->Unsubscribe(this);
}

// A null account leaves the previous page and values as they were.
void DailyRewardDialog::Init(AccountData* account) {
    if (!account) return;
    // Runs before the ratings are read, so the values cached below include any change it makes to
    // the account.
    AccountUtils::CheckAccountLoginSequence(*account);
    _currentPlayerDay = AccountUtils::GetAccountRating(*account, Rating::LoginSequenseLength);
    _currentSeasonIndex = AccountUtils::GetAccountRating(*account, Rating::LoginRewardSeason);
    _isDailyRewardAvailable = AccountUtils::IsDailyRewardAvailable(*account);
    _rewardsBySeason = AccountUtils::GetDailyRewardsBySeason();
    ShowSeasonRewards(_currentSeasonIndex);
}

// Fills one page; season indexes count from 0. NextPage and PrevPage pass the current page plus or
// minus one unchecked and rely on the range test here, which returns before the input lock or the
// page is touched.
void DailyRewardDialog::ShowSeasonRewards(int32_t seasonIndex) {
    if (!_rewardsBySeason || seasonIndex < 0 || static_cast<size_t>(seasonIndex) >= _rewardsBySeason->size()) return;
    if (korv::client::GameUI* hud = _gameUI.get()) hud->SetLockInput(true);
    const int32_t seasons = static_cast<int32_t>(_rewardsBySeason->size());
    _currentPage = seasonIndex;
    if (engine::GameObject* prev = prevButton.get()) UIUtils::SetActive(prev, seasonIndex > 0);
    if (engine::GameObject* next = nextButton.get()) UIUtils::SetActive(next, seasonIndex < seasons - 1);

    const std::vector<int32_t>& ids = (*_rewardsBySeason)[static_cast<size_t>(seasonIndex)];
    const int32_t count = static_cast<int32_t>(ids.size());
    // The day handed to the cells depends on the page. With current season 1, player day 3 and 7
    // days per season, page 0 gets 7, so its days are all done; page 1 gets 3; page 2 gets -1, so
    // none is done. Neither 7 nor -1 equals a cell's day, so other seasons show no today.
    const int32_t playerDay = seasonIndex < _currentSeasonIndex   ? count
                              : seasonIndex > _currentSeasonIndex ? -1
                                                                  : _currentPlayerDay;
    std::vector<DailyRewardData> days;
    // The availability flag is the same for the whole page, as a cell looks at it only when its
    // day equals the player's day.
    for (int32_t d = 0; d < count; ++d) days.emplace_back(d, ids[static_cast<size_t>(d)], playerDay, _isDailyRewardAvailable);
    if (DailyRewardScreenScroll* scroll = _scrollView.get()) {
        scroll->UpdateData(std::move(days));
        // Opens the current season at today's cell and other seasons at their first cell. It also
        // falls back to the first when the player's day lies past the end of the row.
        ScrollViewFocus(playerDay >= 0 && playerDay < count ? playerDay : 0);
    }
    if (engine::Text* help = helpText.get())
        help->SetText(LocalizationUtils::LocalizeText("help_daily_reward_sequence", {count}));

    // Claim and exit buttons exclude each other: while today's reward waits, the exit button is
    // hidden on the current season's page, yet it returns on the other pages.
    const bool claimable = _isDailyRewardAvailable && seasonIndex == _currentSeasonIndex;
    if (engine::GameObject* claim = _getRewardButton.get()) UIUtils::SetActive(claim, claimable);
    if (engine::Button* exit = _exitButton.get()) UIUtils::SetActive(exit->gameObject(), !claimable);
    if (engine::Text* title = titleText.get())
        title->SetText(LocalizationUtils::LocalizeText("daily_reward_screen_title") + " " +
                       UtilitesCore::NumeralToRoman(_currentPage + 1));
}

void DailyRewardDialog::ScrollViewFocus(int32_t index) {
    if (DailyRewardScreenScroll* scroll = _scrollView.get()) scroll->FocusAfterFill(index);
}

void DailyRewardDialog::SetupNextDayTimer(UITimer* timer, std::function<void()> callback) {
    DailyRewardDialogNew::SetupNextDayTimer(timer, std::move(callback));
}

// Sets up the button and countdown outside the dialog's pages, so it also works while the dialog
// is hidden. It starts from "not offered" and is called again on activation, at the day change and
// after a claim.
void DailyRewardDialog::ResetTimers() {
    IsRewardAvailable = false;
    engine::Button* button = _dailyRewardButton.get();
    if (GameParameters::isDailyRewardAvailable == 0 || !::MainLobbyScreen::CanShowSpecialButtons()) {
        if (!button) return;
        // A button with a move tweener is moved instead of being deactivated.
        if (::DOMoveTweener* move = button->gameObject()->GetComponent<::DOMoveTweener>())
            move->DOMove();
        else
            UIUtils::SetActive(button->gameObject(), false);
        return;
    }
    UITimer* timer = _externalTimer.get();
    if (timer) timer->SetEnabled(false);
    // Set before the account is looked at, so it stays true during the countdown after today's
    // claim.
    IsRewardAvailable = true;
    const bool inBattle = InBattle();
    // In battle the button is not switched on for a mere countdown; it is activated below only
    // when a reward is waiting.
    if (button && !inBattle) UIUtils::SetActive(button->gameObject(), true);
    const AccountData* account = ServerRequest::account();
    if (account && AccountUtils::IsDailyRewardAvailable(*account)) {
        if (button) UIUtils::SetActive(button->gameObject(), true);
        if (timer) {
            if (inBattle)
                timer->SetLocalizedText("daily_reward_screen_title");
            else
                timer->SetText("00:00:00");
        }
        if (engine::GameObject* fade = _fadeObject.get()) UIUtils::SetActive(fade, false);
        return;
    }
    const engine::Ref<DailyRewardDialog> self(this);
    // The callback leads back here through OnTimerEnd, which starts the next countdown or shows
    // the reward as ready.
    SetupNextDayTimer(timer, [self] {
        if (DailyRewardDialog* dialog = self.get()) dialog->OnTimerEnd();
    });
    if (engine::GameObject* fade = _fadeObject.get()) UIUtils::SetActive(fade, true);
}

void DailyRewardDialog::OnTimerEnd() {
    ResetTimers();
    // A hidden dialog is not redrawn, because Init reaches ShowSeasonRewards, which would lock the
    // HUD's input with no dialog on screen.
    if (gameObject()->activeInHierarchy() && enabled()) Init(ServerRequest::account());
}

void DailyRewardDialog::OnGetRewardClick() {
    // Drops further clicks until the running claim has been answered, so one reward is not
    // requested twice.
    if (_isRequestPending) return;
    _isRequestPending = true;
    ::ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const AccountData* account = ServerRequest::account();
    if (account && AccountUtils::IsDailyRewardAvailable(*account)) {
        const engine::Ref<DailyRewardDialog> self(this);
        // If the dialog was destroyed in the meantime, the answer is not applied to the account
        // here; the progress window is still hidden, since nobody else would do it.
        ServerRequest::GetDailyReward([self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
            if (DailyRewardDialog* dialog = self.get())
                dialog->OnRewardResponse(std::move(response));
            else
                ::ProgressDialogUI::Hide();
        });
        return;
    }
    // Nothing to claim, for example when the button was still visible from an earlier state: the
    // pending flag and progress are undone and a battle HUD is told to carry on.
    _isRequestPending = false;
    ::ProgressDialogUI::Hide();
    TellBattleRewardsClosed();
}

// Each way out clears the pending flag and hides the progress window; a new return must do both,
// or the claim button stays dead behind the progress window.
void DailyRewardDialog::OnRewardResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
    auto* answer = dynamic_cast<KorvaneServer::Operations::GetDailyRewardResponse*>(response.get());
    AccountData* account = ServerRequest::account();
    // A null response or one of another type ends here. The dialog stays open and the account is
    // unchanged, so the player can press claim again.
    if (!answer) {
        ::ProgressDialogUI::Hide();
        _isRequestPending = false;
        return;
    }
    if (!answer->reward || !account) {
        TellBattleRewardsClosed();
        _isRequestPending = false;
        ::ProgressDialogUI::Hide();
        return;
    }
    ++account->daysInGame;
    // Takes a pointer to the answer's own reward, the same object the rewards screen shows further
    // down.
    AccountUtils::GrantReward(*account, &*answer->reward);
    // The day, season and last reward day come from the answer rather than being counted up
    // locally. They must be written before OnTimerEnd, which reads the account again to redraw.
    AccountUtils::SetAccountRating(*account, Rating::LoginSequenseLength, answer->nextRewardDay);
    AccountUtils::SetAccountRating(*account, Rating::LoginRewardSeason, answer->nextRewardSeason);
    AccountUtils::SetAccountRating(*account, Rating::LastRewardDay, answer->lastRewardDay);
    UtilitesAccount::SaveAccount(false);
    OnTimerEnd();
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(*answer->reward, "label_promo_rewards_cash", false);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnReceiveDailyReward(answer->rewardId, answer->nextRewardDay, answer->nextRewardSeason,
                                        answer->lastRewardDay);
    // Has to follow OnTimerEnd: in battle that redraw locks the HUD's input again, and Close is
    // what releases it.
    Close();
    _isRequestPending = false;
    ::ProgressDialogUI::Hide();
}

// Hides the dialog but keeps its subscription to the rewards screen, which ends in OnDeactivated
// or OnDestroy.
void DailyRewardDialog::Close() {
    if (korv::client::GameUI* hud = _gameUI.get()) hud->SetLockInput(false);
    UIUtils::SetActive(gameObject(), false);
}

void DailyRewardDialog::OnRewardsScreenShow(bool show) {
    DailyRewardScreenScroll* scroll = _scrollView.get();
    if (!InBattle()) {
        // In the lobby both opening and closing of the rewards screen bring the dialog back, after
        // Close hid it at the end of a claim. Activating it before UpdateData lets a visible row
        // refill at once.
        UIUtils::SetActive(gameObject(), true);
        if (!scroll) return;
        std::vector<DailyRewardData> days = scroll->DailyRewardsData;
        // Takes the claimed look off the row without asking the account: today's cell loses its
        // highlight and starts its countdown.
        for (DailyRewardData& day : days) day.IsRewardAvailable = false;
        scroll->UpdateData(std::move(days));
        return;
    }
    // In battle the row of days gives way to the rewards screen and returns when that closes,
    // which is also when the button's move runs.
    if (scroll) UIUtils::SetActive(scroll->gameObject(), !show);
    if (show) return;
    if (engine::Button* button = _dailyRewardButton.get())
        if (::DOMoveTweener* move = button->gameObject()->GetComponent<::DOMoveTweener>()) move->DOMove();
}

// ---- the lobby's screen ----

void DailyRewardScreen::RegisterType() {
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<DailyRewardScreen>("DailyRewardScreen")
        .Base<SwitchableScreen>()
        .Field("dailyRewardDialog", &DailyRewardScreen::dailyRewardDialog);
}

void DailyRewardScreen::Prepare() {
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* back = frame->LeftButton()) {
            // The back button belongs to the shared frame, so listeners left from another screen
            // are removed first; otherwise one click would run them as well.
            back->onClick.RemoveAllListeners();
            const engine::Ref<DailyRewardScreen> self(this);
            back->onClick.AddListener([self] {
                if (DailyRewardScreen* screen = self.get()) screen->OnBackClick();
            });
        }
    if (DailyRewardDialog* dialog = dailyRewardDialog.get()) dialog->ResetTimers();
}

void DailyRewardScreen::OnActivated() {
    SwitchableScreen::OnActivated();
    // The lobby has no battle HUD to lock, hence null.
    if (DailyRewardDialog* dialog = dailyRewardDialog.get()) dialog->Activate(nullptr);
}

void DailyRewardScreen::OnDeactivated() {
    if (DailyRewardDialog* dialog = dailyRewardDialog.get()) dialog->OnDeactivated();
}

// The first press closes an open rewards screen and stays here; the next one leaves through the
// base class.
void DailyRewardScreen::OnBackClick() {
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance(); screen && screen->IsShown()) {
        screen->Close();
        return;
    }
    SwitchableScreen::OnBackClick();
}

}  // namespace KorvaneCommon::UI
