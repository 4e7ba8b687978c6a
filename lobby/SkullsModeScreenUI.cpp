/*
 * Prepare binds the buttons and builds the skull rows; from then on the server drives the screen.
 * SendStateRequest picks one of three requests, and their replies come back through StateListener
 * to OnUpdateSkullsModeStateResponse, which writes the account, redraws, grants a reward and may
 * start the game. Two fields carry state between calls: _startMission remembers through a purchase
 * that a try should follow, and _currentDelay, run down by Update, holds back play and the game
 * start while skulls animate. Callbacks that can fire later capture a Ref to the screen and check
 * it before calling in.
 */
#include "lobby/SkullsModeScreenUI.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "account/SkullsModeManager.h"
#include "account/UtilitesAccount.h"
#include "core/EnumNames.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "data/economy/InappsDB.h"
#include "data/tables/Constants.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "lobby/Frame.h"
#include "lobby/SkullBoxDialog.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/responses/PurchaseRatingCounterResponse.h"
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/CooldownManager.h"
#include "shell/InAppsManager.h"
#include "shell/LobbyLogic.h"
#include "shell/LobbyServices.h"
#include "shell/SkullsSurvivalServices.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "shell/UtilitesScene.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::Operations::PurchaseRatingCounterResponse;
using KorvaneServer::Operations::UpdateSkullsModeStateResponse;
using KorvaneServer::Skulls::SkullsModeManager;
using Rating = AccountData::PlayerRating;

namespace {

constexpr const char* kSkullsConnecting = "label_status_connecting";

void ShowSkullsProgress() { ProgressDialogUI::ShowProgress(kSkullsConnecting, true); }

}  // namespace

// The base registers first because .Base<SwitchableScreen>() refers to it. The field and message
// names are plain text, so renaming a member does not change the name it is registered under.
void SkullsModeScreenUI::RegisterType() {
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<SkullsModeScreenUI>("SkullsModeScreenUI")
        .Base<SwitchableScreen>()
        .Field("_skullsCountLabel", &SkullsModeScreenUI::_skullsCountLabel)
        .Field("_skullsBoxes", &SkullsModeScreenUI::_skullsBoxes)
        .Field("_counterGreeds", &SkullsModeScreenUI::_counterGreeds)
        .Field("_loadingScreen", &SkullsModeScreenUI::_loadingScreen)
        .Field("_seasonTimer", &SkullsModeScreenUI::_seasonTimer)
        .Field("_purchaseBoxesButtons", &SkullsModeScreenUI::_purchaseBoxesButtons)
        .Field("_purchaseBonusX2Button", &SkullsModeScreenUI::_purchaseBonusX2Button)
        .Field("_bonusX2Label", &SkullsModeScreenUI::_bonusX2Label)
        .Field("_skullBreakEffect", &SkullsModeScreenUI::_skullBreakEffect)
        .Field("_skullAppearEffect", &SkullsModeScreenUI::_skullAppearEffect)
        .Field("_skullPrefab", &SkullsModeScreenUI::_skullPrefab)
        .Field("_animationsDelay", &SkullsModeScreenUI::_animationsDelay)
        .Field("_fillPvpWinsButton", &SkullsModeScreenUI::_fillPvpWinsButton)
        .Field("_skullBoxDialog", &SkullsModeScreenUI::_skullBoxDialog)
        .Field("_skullsProgress", &SkullsModeScreenUI::_skullsProgress)
        .Message("OnPlayClick", &SkullsModeScreenUI::OnPlayClick)
        .Message("OnPlusPvpWinsClick", &SkullsModeScreenUI::OnPlusPvpWinsClick)
        .Message("OnUnlockBoxesClick", &SkullsModeScreenUI::OnUnlockBoxesClick)
        .Message("OnPurchaseX2Click", &SkullsModeScreenUI::OnPurchaseX2Click)
        .Message("OnPurchasePvpPassClick", &SkullsModeScreenUI::OnPurchasePvpPassClick);
}

// Defaulted here and not in the header, where SkullBoxDialog and UITimer are only forward
// declared.
SkullsModeScreenUI::SkullsModeScreenUI() = default;
SkullsModeScreenUI::~SkullsModeScreenUI() = default;

// The enum value is the array index, so Count is not a valid argument: it would index one past the
// last row.
const std::vector<engine::Ref<engine::GameObject>>& SkullsModeScreenUI::CounterRow(CounterType type) const {
    return playerCounters[static_cast<size_t>(type)];
}

// ---- preparation and showing ----

void SkullsModeScreenUI::Prepare() {
    // Meant to run once per screen: a second call would add the click listeners again and append a
    // second set of skulls to the rows.
    _account = SessionAccount::Get();
    if (Frame* frame = GetFrameInstance()) {
        // The closures hold a Ref and resolve it at click time, so a click that comes after the
        // screen is gone does nothing.
        const engine::Ref<SkullsModeScreenUI> self(this);
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (SkullsModeScreenUI* s = self.get()) s->OnBackClick();
            });
        if (engine::Button* right = frame->RightButton())
            right->onClick.AddListener([self] {
                if (SkullsModeScreenUI* s = self.get()) s->OnPlayClick();
            });
    }
    for (size_t i = 0; i < _skullsBoxes.size(); ++i)
        if (SkullsBoxUI* box = _skullsBoxes[i].get()) {
            // The position in the list serves as both the skull-box row id and the index that
            // comes back in OnSkullsBoxClick, so the order of _skullsBoxes has to match the row
            // ids.
            box->Init(static_cast<int32_t>(i), this);
            const engine::Ref<SkullsBoxUI> target(box);
            BindClick(box->gameObject(), [target] {
                if (SkullsBoxUI* b = target.get()) b->OnButtonClick();
            });
        }
    BindButtons();
    // Read after the loop because GetSkullsCount answers from the record that Init fills. The last
    // box is taken as the one needing the most skulls; an empty list or an unset last entry gives
    // 0, which keeps the progress bar empty.
    const SkullsBoxUI* last = _skullsBoxes.empty() ? nullptr : _skullsBoxes.back().get();
    maxSkullsCount = last ? last->GetSkullsCount() : 0;
    // Without its prefab a pool stays null, and ShowSkullsCountOfType then animates the skulls
    // with no effect on them.
    if (GameObject* effect = _skullBreakEffect.get())
        _breakEffects = std::make_unique<ObjectsPool<GameObject>>(transform(), EFFECTS_POOL_SIZE, effect);
    if (GameObject* effect = _skullAppearEffect.get())
        _appearEffects = std::make_unique<ObjectsPool<GameObject>>(transform(), EFFECTS_POOL_SIZE, effect);
    CreateCounters();
}

void SkullsModeScreenUI::BindClick(GameObject* object, std::function<void()> action) {
    if (engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener(std::move(action));
}

// The scene keeps no click bindings: the screen's own buttons are bound here.
void SkullsModeScreenUI::BindButtons() {
    const engine::Ref<SkullsModeScreenUI> self(this);
    BindClick(_fillPvpWinsButton.get(), [self] {
        if (SkullsModeScreenUI* s = self.get()) s->OnPlusPvpWinsClick();
    });
    BindClick(_purchaseBonusX2Button.get(), [self] {
        if (SkullsModeScreenUI* s = self.get()) s->OnPurchaseX2Click();
    });
    for (const auto& button : _purchaseBoxesButtons)
        BindClick(button.get(), [self] {
            if (SkullsModeScreenUI* s = self.get()) s->OnUnlockBoxesClick();
        });
}

void SkullsModeScreenUI::CreateCounters() {
    // One count per row in CounterType order: difficulty, tries, PvP wins, x2 bonus. The loop
    // below runs to CounterType::Count, so a new counter type needs an entry here too, or
    // counts[row] reads past the end.
    const int32_t counts[] = {GameParameters::skullsMatchesCountPerSeason, GameParameters::skullsMatchesCountPerSeason,
                              GameParameters::skullsPvpWinsCountPerMatch, 1};
    const GameObject* prefab = _skullPrefab.get();
    for (size_t row = 0; row < playerCounters.size(); ++row) {
        GameObject* parent = row < _counterGreeds.size() ? _counterGreeds[row].get() : nullptr;
        // A row without a prefab or parent stays empty. ShowSkullsCountOfType then clamps its
        // count to 0 and has nothing to draw.
        if (!prefab || !parent) continue;
        for (int32_t i = 0; i < counts[row]; ++i)
            playerCounters[row].emplace_back(UtilitesScene::InstatiateAndParentGO(prefab, parent->transform(), false));
    }
}

void SkullsModeScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    // Fetched again on each showing, since the account held from Prepare may have been replaced or
    // may not have existed yet.
    _account = SessionAccount::Get();
    const engine::Ref<SkullsModeScreenUI> self(this);
    // Set before anything on this showing can start a game, so the ready event that OnGameStart
    // leads to finds its listener.
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr)
        logic->SetGameReadyListener([self](const KorvaneServer::Events::GameReadyEvent& event) {
            if (SkullsModeScreenUI* s = self.get()) s->OnGameReadyEvent(event);
        });
    SendStateRequest(-1, false);
    if (RewardsScreenUI* rewards = RewardsScreenUI::Instance()) rewards->Subscribe(this);
    ShowSkullsProgress();
}

// Undoes what OnActivated set up: the ready listener, the rewards subscription and the progress
// dialog, which could still be open if no reply has come yet.
void SkullsModeScreenUI::OnDeactivated() {
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) logic->SetGameReadyListener(nullptr);
    if (RewardsScreenUI* rewards = RewardsScreenUI::Instance()) rewards->Unsubscribe(this);
    ProgressDialogUI::Hide();
}

// Counts the animation delay down and finishes it once. With a delay of 1 and frames of 0.4 it
// goes 0.6, 0.2, then below zero: it is set to 0, the effects go back and the delayed action runs.
void SkullsModeScreenUI::Update() {
    if (_currentDelay <= 0) return;
    _currentDelay -= engine::Time::deltaTime();
    if (_currentDelay > 0) return;
    _currentDelay = 0;
    ReturnEffects();
    // The action is moved out before it runs, so it cannot run twice, and a new one set from
    // inside it is not wiped afterwards.
    if (std::function<void()> action = std::exchange(_delayedAction, nullptr)) action();
}

void SkullsModeScreenUI::ReturnEffects() {
    // The list is emptied first and each effect goes back to the pool it was taken from. An effect
    // whose Ref no longer resolves is skipped.
    for (auto& [pool, effect] : std::exchange(_placedEffects, {}))
        if (GameObject* placed = effect.get()) pool->Return(placed);
}

// ---- the server's state ----

void SkullsModeScreenUI::SendStateRequest(int32_t rewardBox, bool startMission) {
    // A mission start wins over a box to open. Box 0 is a real box, so "no box" is passed as -1
    // and the test is >= 0.
    if (startMission)
        ServerRequest::StartSkullsMission(StateListener());
    else if (rewardBox >= 0)
        ServerRequest::OpenSkullsBox(rewardBox, StateListener());
    else
        ServerRequest::UpdateSkullsModeState(StateListener());
}

// Shared by the three state requests, so opening a box or starting a try refreshes the whole
// screen just as a plain update does.
std::function<void(SkullsModeScreenUI::ResponsePtr)> SkullsModeScreenUI::StateListener() {
    const engine::Ref<SkullsModeScreenUI> self(this);
    return [self](ResponsePtr response) {
        if (SkullsModeScreenUI* s = self.get()) s->OnUpdateSkullsModeStateResponse(std::move(response));
    };
}

void SkullsModeScreenUI::OnUpdateSkullsModeStateResponse(ResponsePtr response) {
    auto state = std::dynamic_pointer_cast<UpdateSkullsModeStateResponse>(response);
    if (!state) return;
    ProgressDialogUI::Hide();
    // The wish to start a try lasts for one round trip. Clearing it here keeps a later purchase
    // from starting a mission; whether one starts now is decided by the reply's own startMission.
    _startMission = false;
    if (!_account) _account = SessionAccount::Get();
    if (!_account) {
        Log::Error("Skulls mode state arrived without a signed-in account");
        return;
    }
    // The account is written before the redraw because UpdateGUI asks the CanStartMission checks
    // about the account, not about the reply.
    UpdatePlayerCounters(*state);
    UpdateGUI(*state);
    if (state->reward) {
        AccountUtils::GrantReward(*_account, &*state->reward);
        if (RewardsScreenUI* rewards = RewardsScreenUI::Instance()) rewards->Show(*state->reward, "", false);
        // Received cards are recorded only when the reward has some; both a missing list and an
        // empty one are skipped.
        if (state->reward->cards && !state->reward->cards->empty())
            EventCountersService::Current().SaveReceivingCardsEventsByIds(KorvaneCommon::RewardRecievingType::SkullMode,
                                                                          *state->reward->cards);
    }
    // Placed after the ratings and the reward are in the account, so this one save covers both.
    UtilitesAccount::SaveAccount(false);
    if (!state->startMission) return;
    const engine::Ref<SkullsModeScreenUI> self(this);
    // UpdateGUI above may have just started counter animations. The start is then left to Update,
    // so the player sees the skulls change before the loading screen covers them.
    if (_currentDelay > 0)
        _delayedAction = [self] {
            if (SkullsModeScreenUI* s = self.get()) s->OnGameStart();
        };
    else
        OnGameStart();
}

void SkullsModeScreenUI::UpdatePlayerCounters(const UpdateSkullsModeStateResponse& response) {
    AccountData& account = *_account;
    // The reply's values replace the stored ones and are not added to them, so handling the same
    // reply twice leaves the same ratings.
    AccountUtils::SetAccountRating(account, Rating::Skulls, response.skullsCount);
    AccountUtils::SetAccountRating(account, Rating::SkullsBoxesState, response.boxesState);
    AccountUtils::SetAccountRating(account, Rating::SkullsDifficulty, response.currentDifficulty);
    AccountUtils::SetAccountRating(account, Rating::SkullsMatches, response.currentLaunch);
    AccountUtils::SetAccountRating(account, Rating::SkullsPvpWins, response.pvpWins);
    AccountUtils::SetAccountRating(account, Rating::SkullsSeasonLastDay, response.lastDayOfSeason);
    AccountUtils::SetAccountRating(account, Rating::SkullsX2Bonus, response.bonusX2Count);
    AccountUtils::SetAccountRating(account, Rating::SkullsMultiplier, response.bonusMultiplier);
}

void SkullsModeScreenUI::UpdateGUI(const UpdateSkullsModeStateResponse& response) {
    // At most the last box's threshold, and never below none.
    const int32_t shown = std::max(0, std::min(maxSkullsCount, response.skullsCount));
    if (engine::Text* label = _skullsCountLabel.get()) label->SetText(std::to_string(shown));
    // Without boxes there is nothing to fill towards: the bar stays empty.
    if (engine::Slider* progress = _skullsProgress.get())
        progress->SetValue(maxSkullsCount > 0 ? static_cast<float>(shown) / static_cast<float>(maxSkullsCount) : 0.0f);

    // The box states arrive packed in one number. A box past the end of the unpacked list keeps
    // its old state and does not count towards anyLocked.
    const SkullsModeManager::BoxStates states = SkullsModeManager::UnpackBoxesState(response.boxesState);
    bool anyLocked = false;
    for (size_t i = 0; i < _skullsBoxes.size(); ++i) {
        SkullsBoxUI* box = _skullsBoxes[i].get();
        if (!box || i >= states.size()) continue;
        box->SetState(states[i]);
        anyLocked = anyLocked || box->IsLocked();
    }

    // The difficulty counts from zero, so difficulty 0 lights one skull and 2 lights three. The
    // sum is done in 64 bits so that the largest int32 value cannot overflow before the row clamps
    // it.
    ShowSkullsCountOfType(CounterType::Difficulty, int64_t{response.currentDifficulty} + 1);
    // The reply counts tries used, while the row shows tries left: with 5 per season and 2 used,
    // three skulls stay lit. A launch count above the limit goes negative and is clamped to 0.
    ShowSkullsCountOfType(CounterType::Tries, int64_t{GameParameters::skullsMatchesCountPerSeason} - response.currentLaunch);
    ShowSkullsCountOfType(CounterType::PvpWins, response.pvpWins);
    ShowSkullsCountOfType(CounterType::BonusX2, response.bonusX2Count);
    // One save for the counts the four calls above have stored.
    korv::Preferences::Current().Save();

    const bool byWins = SkullsModeManager::CanStartMissionByPvpWins(*_account);
    const bool byTries = SkullsModeManager::CanStartMissionByMatchesCount(*_account);
    const bool byTime = SkullsModeManager::CanStartMissionByTime(*_account);
    // Filling wins is offered when they are the only thing missing: tries and season time must
    // remain, or the bought wins could not be used.
    if (GameObject* fill = _fillPvpWinsButton.get()) fill->SetActive(!byWins && byTries && byTime);
    // The x2 bonus is on sale while none is held and a try could still use it.
    if (GameObject* bonus = _purchaseBonusX2Button.get()) bonus->SetActive(response.bonusX2Count < 1 && byTime && byTries);
    // Unlocking boxes is offered once the tries are used up and some box is still locked, which is
    // when playing can no longer open it.
    for (const auto& button : _purchaseBoxesButtons)
        if (GameObject* b = button.get()) b->SetActive(!byTries && anyLocked);

    if (engine::Text* label = _bonusX2Label.get())
        label->SetText(LocalizationUtils::LocalizeText("skulls_bonus_value", {GameParameters::skullsBonusMultiplier}));
    UpdateSeasonTimer(response.lastDayOfSeason);
}

void SkullsModeScreenUI::UpdateSeasonTimer(int32_t lastDayOfSeason) {
    UITimer* timer = _seasonTimer.get();
    if (!timer) return;
    // The server clock is in milliseconds and is divided down to match the season end, which is in
    // seconds.
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    const int64_t end = GameUtilsCore::DayToTimeInSeconds(lastDayOfSeason);
    std::function<void()> onEnd;
    // The callback asks for fresh state when the season runs out. A season already over gets none:
    // the reply to such a request comes back to this method, and a timer with no time left could
    // set off request after request.
    if (now < end) {
        const engine::Ref<SkullsModeScreenUI> self(this);
        onEnd = [self] {
            if (SkullsModeScreenUI* s = self.get()) s->SendStateRequest(-1, false);
        };
    }
    // The difference is computed in 64 bits and then cut to the timer's int32 range, so a far-off
    // day cannot wrap round. Past ends stay negative.
    const int64_t left = std::clamp<int64_t>(end - now, INT32_MIN, INT32_MAX);
    timer->Show(now, static_cast<int32_t>(left), std::move(onEnd), LocalizationUtils::LocalizeText("sale_days_left"),
                "", false);
}

// Compares the new count with the one stored at the last showing and animates the skulls in
// between. With 5 stored and 3 new in a row of 7, skulls 0 to 2 are on, 3 and 4 play the break,
// and 5 and 6 are off. From 3 to 5, the same skulls 3 and 4 play the appearance.
void SkullsModeScreenUI::ShowSkullsCountOfType(CounterType counterType, int64_t count) {
    const auto& row = playerCounters[static_cast<size_t>(counterType)];
    // Counts, the new and the stored one, are taken as the row shows them: 0 to its skulls.
    const auto shownOf = [size = static_cast<int64_t>(row.size())](int64_t n) {
        return static_cast<int32_t>(std::clamp<int64_t>(n, 0, size));
    };
    const int32_t newCount = shownOf(count);
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string key = COUNTER_KEY_PREFIX + korv::EnumToString(counterType);
    // Nothing stored counts as 0, so on a first showing all the lit skulls appear with an
    // animation. The old value is clamped too, since the row may have been longer when it was
    // stored.
    const int32_t old = shownOf(preferences.GetInt(key, 0));
    // Stored before the animation plays, so another reply with the same count finds no difference
    // and animates nothing.
    preferences.SetInt(key, newCount);
    const int32_t diff = newCount - old;
    // More skulls use the appear pool and fewer use the break pool; an equal count needs neither.
    ObjectsPool<GameObject>* effects = diff > 0 ? _appearEffects.get() : diff < 0 ? _breakEffects.get() : nullptr;
    for (size_t k = 0; k < row.size(); ++k) {
        GameObject* skull = row[k].get();
        if (!skull) continue;
        const int32_t i = static_cast<int32_t>(k);
        const bool filled = i < newCount;
        const bool animated = (filled && diff > 0 && i >= old) || (!filled && diff < 0 && i < old);
        if (!animated) {
            skull->SetActive(filled);
            continue;
        }
        // A skull being lost is switched on as well, so that its tween can be seen. The next
        // showing with an unchanged count takes the branch above and switches it off.
        skull->SetActive(true);
        UIUtils::PlayTweens(skull, filled, true, true);
        if (effects) {
            GameObject* effect = effects->Get();
            UtilitesScene::ParentTo(effect, skull->transform());
            // Kept together with its pool because effects from both pools can be out at once, one
            // row gaining skulls while another loses them.
            _placedEffects.emplace_back(effects, effect);
        }
        // Set, not added: however many skulls and rows animate, they share one delay, and a row
        // without changes does not start it.
        _currentDelay = _animationsDelay;
    }
}

// ---- play ----

void SkullsModeScreenUI::OnPlayClick() {
    // Clicks during the animations are dropped, not queued.
    if (WaitForAnimations()) return;
    RewardsScreenUI* rewards = RewardsScreenUI::Instance();
    // With the rewards open, play just closes them; starting a try takes another click.
    if (rewards && rewards->IsShown()) {
        rewards->Close();
        return;
    }
    if (!_account) _account = SessionAccount::Get();
    if (!_account) return;
    if (!SkullsModeManager::CanStartMission(*_account)) {
        OnUnableToStartMission();
        return;
    }
    SendStateRequest(-1, true);
    ShowSkullsProgress();
}

void SkullsModeScreenUI::ShowMessage(const std::string& key) {
    MessageBox::ShowMessage(key, "button_ok", nullptr, "", nullptr, "", nullptr);
}

// Gives one reason, checked in a fixed order: season time, boxes all opened, tries, then wins.
// Wins are the one obstacle that leads to an offer instead of a plain message. Needs _account set,
// which OnPlayClick has checked.
void SkullsModeScreenUI::OnUnableToStartMission() {
    if (!SkullsModeManager::CanStartMissionByTime(*_account)) {
        ShowMessage("dialog_text_skulls_open_the_box");
        return;
    }
    if (SkullsModeManager::AllBoxesAreOpened(*_account)) {
        ShowMessage("dialog_text_skulls_all_boxes_are_opened");
        return;
    }
    if (SkullsModeManager::CanStartMissionByMatchesCount(*_account)) {
        if (!SkullsModeManager::CanStartMissionByPvpWins(*_account)) OnPurchasePvpPassClick();
        return;
    }
    ShowMessage("dialog_text_skulls_not_enough_tries");
}

// ---- buying PvP wins ----

void SkullsModeScreenUI::OnPurchasePvpPassClick() {
    // Set before the dialog opens, so that a successful purchase goes on to request the mission
    // start through OnPurchaseSuccess. The plus button buys the same wins without setting it.
    _startMission = true;
    PurchasePvpWins("dialog_text_skulls_not_enough_wins");
}

void SkullsModeScreenUI::OnPlusPvpWinsClick() { PurchasePvpWins("dialog_text_skulls_fill_wins"); }

void SkullsModeScreenUI::PurchasePvpWins(const std::string& messageText) {
    int32_t ratingDelta = 0;
    // The one price is used for the dialog text, the buy button and the cash check, so the player
    // is charged against the amount shown.
    const std::vector<int32_t> price =
        KorvaneServer::GameData::OperationsCalculator::GetRatingCost(Rating::SkullsPvpWins, ratingDelta);
    const std::string priceText = UtilitesCore::CashToString(price);
    const engine::Ref<SkullsModeScreenUI> self(this);
    auto buy = [self, price] {
        // The request sits inside the callback of the cash check, so the progress dialog and the
        // purchase wait until that callback runs.
        LobbyServices::Current().CheckEnoughCash(price, [self] {
            if (!self) return;
            ShowSkullsProgress();
            ServerRequest::PurchaseRatingCounter(Rating::SkullsPvpWins, [self](ResponsePtr response) {
                if (SkullsModeScreenUI* s = self.get()) s->OnPurchasePvpWinsResponse(std::move(response));
            });
        });
    };
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText(messageText, {priceText}), "", nullptr, priceText,
                            MakeAction(std::move(buy)), LocalizationUtils::LocalizeText("button_cancel"), nullptr);
}

void SkullsModeScreenUI::OnPurchasePvpWinsResponse(ResponsePtr response) {
    auto purchase = std::dynamic_pointer_cast<PurchaseRatingCounterResponse>(response);
    // A reply of another type, or one that adds no wins, counts as a failed purchase: the progress
    // dialog closes and the state is not asked for.
    if (!purchase || purchase->ratingDelta <= 0) {
        ProgressDialogUI::Hide();
        return;
    }
    AnalyticsHelper::OnSkullsModePurchase("SkullsPvpWins");
    // The progress dialog stays up on purpose: the state request sent here has its own reply,
    // which hides it.
    OnPurchaseSuccess();
}

// ---- buying with real money ----

int32_t SkullsModeScreenUI::InappIdOf(const std::string& productId) {
    // The product text is looked up in the table because the purchase code below works with the
    // numeric row id.
    const KorvaneServer::GameData::InappData* row = KorvaneServer::GameData::InappsDB::Get(productId);
    if (!row) Log::Error("InappsDB has no product " + productId);
    return row ? row->id : 0;
}

void SkullsModeScreenUI::OnPurchaseX2Click() {
    OnPurchaseProductClick(InappIdOf(QEP_TROPHY_BOOST_X2), "dialog_text_skulls_buy_multiplier");
}

void SkullsModeScreenUI::OnUnlockBoxesClick() {
    int32_t product = 0;
    bool found = false;
    // The first locked box in list order decides which product is sold. If boxes 0 and 1 are open
    // and 2 and 3 are locked, it is the product of box 2.
    for (const auto& ref : _skullsBoxes)
        if (SkullsBoxUI* box = ref.get(); box && box->IsLocked()) {
            product = box->GetProduct();
            found = true;
            break;
        }
    // A separate flag marks the search as failed, since a box's product id may itself be 0. The
    // fixed product is used when no box is locked.
    if (!found) product = InappIdOf(QEP_TROPHY_4);
    OnPurchaseProductClick(product, "dialog_text_skulls_unlock_all_boxes");
}

void SkullsModeScreenUI::OnPurchaseProductClick(int32_t product, const std::string& dialogText) {
    // The placeholder stays when billing is unavailable or the store has no details for the
    // product, so the dialog still opens with some price text.
    std::string priceText = UNKNOWN_PRICE;
    if (InAppsManager::IsBillingAvailable())
        if (const engine::Product* details = InAppsManager::GetProductDetails(product)) priceText = details->metadata.localizedPriceString;
    const engine::Ref<SkullsModeScreenUI> self(this);
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText(dialogText, {priceText}), "", nullptr, priceText,
                            MakeAction([self, product] {
                                if (SkullsModeScreenUI* s = self.get()) s->PurchaseCredits(product);
                            }),
                            LocalizationUtils::LocalizeText("button_cancel"), MakeAction([self] {
                                // Cancelling drops a pending mission start, so that it cannot
                                // carry over to a later purchase.
                                if (SkullsModeScreenUI* s = self.get()) s->_startMission = false;
                            }));
}

void SkullsModeScreenUI::PurchaseCredits(int32_t product) {
    const engine::Ref<SkullsModeScreenUI> self(this);
    const std::string inappId = std::to_string(product);
    // The id is captured by value next to the Ref, so the purchase is still reported to analytics
    // when the screen has gone in the meantime.
    SkullsSurvivalServices::Current().PurchaseCredits(inappId, [self, inappId] {
        if (SkullsModeScreenUI* s = self.get()) s->OnPurchaseSuccess();
        AnalyticsHelper::OnSkullsModePurchase(inappId);
    });
}

// Purchases do not change the counters locally. The new state is fetched from the server, together
// with a mission start if one was pending.
void SkullsModeScreenUI::OnPurchaseSuccess() { SendStateRequest(-1, _startMission); }

// ---- boxes ----

void SkullsModeScreenUI::OnSkullsBoxClick(int32_t boxIndex) {
    // The index comes from the box, so it is checked against the list before use; it is also the
    // id sent to the server when the box is opened.
    if (boxIndex < 0 || static_cast<size_t>(boxIndex) >= _skullsBoxes.size()) return;
    SkullsBoxUI* box = _skullsBoxes[static_cast<size_t>(boxIndex)].get();
    SkullBoxDialog* dialog = _skullBoxDialog.get();
    if (!box) return;
    switch (box->GetState()) {
    case SkullsBoxUI::SkullBoxState::Available: {
        const engine::Ref<SkullsModeScreenUI> self(this);
        if (dialog)
            dialog->Show(*box, [self, boxIndex] {
                if (SkullsModeScreenUI* s = self.get()) {
                    ShowSkullsProgress();
                    s->SendStateRequest(boxIndex, false);
                }
            }, "button_get_reward");
        return;
    }
    case SkullsBoxUI::SkullBoxState::Opened:
        ShowMessage("skulls_box_info_opened");
        return;
    // Boxes that are not yet available, and those with no state from the server so far, show their
    // contents with no action behind the button.
    default:
        if (dialog) dialog->Show(*box, nullptr, "button_ok");
        return;
    }
}

// ---- the game ----

void SkullsModeScreenUI::OnGameStart() {
    // The frame is hidden and the loading screen shown before the request goes out, so the player
    // cannot press play or back while the game is being prepared.
    if (CooldownManager* cooldowns = CooldownManager::Instance()) cooldowns->ResetAllCooldownListeners();
    if (Frame* frame = GetFrameInstance()) UIUtils::SetActive(frame->gameObject(), false);
    if (GameObject* loading = _loadingScreen.get()) loading->SetActive(true);
    // The reply itself is ignored: the scene is loaded when the game ready event reaches
    // OnGameReadyEvent.
    ServerRequest::StartGame(Constants::SKULLS_ARENA_ID, {}, KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor, false,
                             [](ResponsePtr) {}, false, -1);
    AnalyticsHelper::OnSkullsModeStart();
    korv::Preferences& preferences = korv::Preferences::Current();
    // Saved at once, because the scene change that follows would end this screen.
    preferences.SetInt(SHOW_SKULLS_MODE_KEY, 1);
    preferences.Save();
}

void SkullsModeScreenUI::OnGameReadyEvent(const KorvaneServer::Events::GameReadyEvent&) {
    // Without mission data there is no scene name to load, and the event is ignored.
    if (ServerRequest::missionData) UGUISceneLoaderLogic::LoadScene(ServerRequest::missionData->sceneName);
}

// ---- the rewards screen and back ----

void SkullsModeScreenUI::OnRewardsScreenShow(bool show) {
    // The frame's left and right buttons are hidden while the rewards are open and come back when
    // they close.
    if (Frame* frame = GetFrameInstance()) UIUtils::SetActive(frame->gameObject(), !show);
}

void SkullsModeScreenUI::OnBackClick() {
    // The first press of back closes open rewards; it takes a second one to leave the screen.
    if (RewardsScreenUI* rewards = RewardsScreenUI::Instance(); rewards && rewards->IsShown()) {
        rewards->Close();
        return;
    }
    SwitchableScreen::OnBackClick();
}

}  // namespace KorvaneCommon::UI
