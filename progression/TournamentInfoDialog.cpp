/*
 * Shows one tournament to the player: its header, a button to the place where its points are
 * earned, the reward steps of the player's group and that group's rating. Show reuses a recent
 * rating of the group or sends two independent requests, one for the rating and one for the earned
 * rewards, whose answers can come in either order. FillRatingTable handles ratings, while
 * FinishClaimCheck fills the rewards and settles the claim button. The earned ids live both in the
 * shared account entry and in a cache by tournament, which MergeEarnedRewards brings up to date
 * when the dialog is left. The points estimate and the entry correction are also used by the
 * global rating dialog.
 */
#include "progression/TournamentInfoDialog.h"

#include <algorithm>

#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "account/TournamentPointsEstimate.h"
#include "core/LocalizationUtils.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardsScreenUI.h"
#include "progression/TournamentGlobalRatingDialog.h"
#include "progression/TournamentListElement.h"
#include "progression/TournamentRatingRows.h"
#include "progression/TournamentRewardRows.h"
#include "progression/TournamentRulesDialog.h"
#include "progression/TournamentsListDialog.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/UIUtils.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::TournamentGroupRewardsDB;
using KorvaneServer::GameData::TournamentStatus;
using KorvaneServer::GameData::TournamentType;

void TournamentInfoDialog::RegisterType() {
    // The last three entries register methods under a name, so they can be reached by that string
    // as well as by a C++ call.
    engine::ComponentTypes::Register<TournamentInfoDialog>("TournamentInfoDialog")
        .Field("_headerText", &TournamentInfoDialog::_headerText)
        .Field("_descriptionText", &TournamentInfoDialog::_descriptionText)
        .Field("_durationTimer", &TournamentInfoDialog::_durationTimer)
        .Field("_targetButton", &TournamentInfoDialog::_targetButton)
        .Field("_targetButtonText", &TournamentInfoDialog::_targetButtonText)
        .Field("_rewardScroll", &TournamentInfoDialog::_rewardScroll)
        .Field("_rewardsContainer", &TournamentInfoDialog::_rewardsContainer)
        .Field("_ratingTableScroll", &TournamentInfoDialog::_ratingTableScroll)
        .Field("_ratingContainer", &TournamentInfoDialog::_ratingContainer)
        .Field("_ratingItemPrefab", &TournamentInfoDialog::_ratingItemPrefab)
        .Field("_rewardItemPrefab", &TournamentInfoDialog::_rewardItemPrefab)
        .Field("_userRatingItem", &TournamentInfoDialog::_userRatingItem)
        .Field("_userRatingPanel", &TournamentInfoDialog::_userRatingPanel)
        .Field("_tournamentListDialog", &TournamentInfoDialog::_tournamentListDialog)
        .Field("_tournamentGlobalRating", &TournamentInfoDialog::_tournamentGlobalRating)
        .Field("_tournamentRulesDialog", &TournamentInfoDialog::_tournamentRulesDialog)
        .Field("_progressObject", &TournamentInfoDialog::_progressObject)
        .Message("Hide", &TournamentInfoDialog::Hide)
        .Message("OnGlobalRatingClick", &TournamentInfoDialog::OnGlobalRatingClick)
        .Message("OnRulesClick", &TournamentInfoDialog::OnRulesClick);
}

// A tournament without its static data has no id to estimate by and counts as 0 points.
int64_t TournamentInfoDialog::EstimatePoints(const CurrentTournamentData& tournament, const AccountData& account) {
    return tournament.Data ? KorvaneServer::GameData::TournamentPointsEstimate(tournament.Data->id, account) : 0;
}

// Overwrites the player's points in place, or appends an entry at the end if the player is not in
// the list yet. The list is not sorted again: with points {500, 300, 200} and the player's 300
// raised to 550, the player stays second until the server sends a new list.
void TournamentInfoDialog::SetOwnEntry(Rating& rating, const AccountData* account, int64_t points) {
    const int32_t accountId = account ? account->id : 0;
    const auto own =
        std::find_if(rating.begin(), rating.end(), [&](const auto& entry) { return entry.accountId == accountId; });
    if (own != rating.end()) {
        own->points = points;
        return;
    }
    KorvaneServer::TournamentRatingData entry;
    entry.accountId = accountId;
    entry.accountName = account ? account->name : std::string();
    entry.points = points;
    rating.push_back(std::move(entry));
}

// Null means this tournament has no stored list yet, which differs from an empty list. The pointer
// leads into the cache, so it should be used at once and not kept across changes to it.
const korv::List<int32_t>* TournamentInfoDialog::CachedEarnedRewards(int32_t runningId) const {
    return _cachedTournamentRewards.Find(runningId);
}

// Resets the claim state, hides both tables and then takes one of three ways: reward steps alone
// before the start, the cached rating while it is recent, or new requests. Without an account
// entry it stops after setting up the target button.
void TournamentInfoDialog::Show(Tournament tournament, AccountTournament accountData) {
    _isClaimButtonChecked = false;
    UIUtils::SetActive(gameObject(), true);
    if (_progressObject) UIUtils::SetActive(_progressObject.get(), true);
    _accountTournamentData = std::move(accountData);
    _currentTournamentData = std::move(tournament);
    if (!_currentTournamentData) return;
    const CurrentTournamentData& t = *_currentTournamentData;
    const AccountData* account = SessionAccount::Get();
    // Local estimate used further down to detect points gained since the cached list was last
    // brought up to date.
    _currentPoints = account ? EstimatePoints(t, *account) : 0;
    if (_ratingContainer) UIUtils::SetActive(_ratingContainer->gameObject(), false);
    if (_rewardsContainer) UIUtils::SetActive(_rewardsContainer->gameObject(), false);
    // Done before the account entry is checked, so the way to the game mode is offered even
    // without one. Missing static data gives NONE, which hides the button.
    SetupTargetButton(t.Data ? t.Data->tournamentType : TournamentType::NONE);
    if (!_accountTournamentData) return;
    KorvaneServer::GameData::AccountTournamentData& a = *_accountTournamentData;
    // Stored ids win over those in the entry. On the first opening an empty list is stored and the
    // entry's own ids stay in use; leaving the dialog merges them in.
    if (const korv::List<int32_t>* earned = _cachedTournamentRewards.Find(t.Id)) a.EarnedRewards = *earned;
    else _cachedTournamentRewards.Set(t.Id, {});
    SetupHeader(t);
    // Runs on every opening that gets this far, including the return from the global rating, whose
    // Hide calls Show again.
    AnalyticsHelper::OnTournamentOpen(t);
    // Before ACTIVE there is no rating, so the steps are filled at once and no request is sent.
    if (t.Status < TournamentStatus::ACTIVE) {
        FillRewardsTable();
        return;
    }
    if (_userRatingPanel) UIUtils::SetActive(_userRatingPanel.get(), true);
    const int32_t group = a.groupId;
    // Local ratings are cached by group id rather than by tournament id, because the list belongs
    // to the group. The pointer is non-const so that the player's entry can be corrected in place.
    Rating* cached = _cachedRatingByGroup.Find(group);
    const float* cachedAt = _lastTimeRatingRequestByGroup.Find(group);
    // Both the list and its time must be present, and the age has to be strictly below the refresh
    // interval.
    if (cached && cachedAt && engine::Time::time() - *cachedAt < REFRESH_INTERVAL) {
        const int64_t* lastPoints = _lastPlayerPointsValueByGroup.Find(group);
        // Three cases: changed points correct the cached list and refill the rows; unchanged
        // points with the same group as the last fill just reveal the rows; unchanged points with
        // another group refill them from the cache.
        if (!lastPoints || *lastPoints != _currentPoints) {
            _lastPlayerPointsValueByGroup.Set(group, _currentPoints);
            // Turns the estimate into rating points. With a _startPoints of 900, an estimate of
            // 1250 becomes 350.
            SetOwnEntry(*cached, account, _currentPoints - _startPoints);
            FillRatingTable(*cached, true);
        } else if (group == _lastGroupId) {
            if (_ratingContainer) UIUtils::SetActive(_ratingContainer->gameObject(), true);
            if (_progressObject) UIUtils::SetActive(_progressObject.get(), false);
        } else {
            FillRatingTable(*cached, true);
        }
        if (const korv::List<int32_t>* earned = _cachedTournamentRewards.Find(a.tournamentId)) a.EarnedRewards = *earned;
        // No request is pending on this path, so the claim state is settled straight away from the
        // stored ids.
        FinishClaimCheck();
        return;
    }
    // Remembered when the request is sent, so the next opening can compare its estimate with this
    // one.
    _lastPlayerPointsValueByGroup.Set(group, _currentPoints);
    // The answers may arrive after the dialog is gone, so the callbacks hold a Ref and test it
    // before use.
    const engine::Ref<TournamentInfoDialog> self(this);
    ServerRequest::RequestLocalTournamentRating(a.tournamentId, group, a.subgroup, [self](auto answer) {
        if (TournamentInfoDialog* s = self.get()) s->OnLocalRatingRecieved(answer);
    });
    const int32_t runningId = t.Id;
    // Keeps the entry of this request alive, so the ids are written to it even if the dialog has
    // moved on to another tournament. It cannot be null here, as Show has already returned in that
    // case.
    const AccountTournament requested = _accountTournamentData;
    ServerRequest::GetEarnedTournamentRewards(runningId, [self, runningId, requested](auto answer) {
        TournamentInfoDialog* s = self.get();
        if (!s) return;
        // A failed or unexpected answer makes the cast null and leaves the known ids alone.
        if (auto* earned = dynamic_cast<KorvaneServer::Operations::GetEarnedTournamentRewardsResponse*>(answer.get())) {
            s->_cachedTournamentRewards.Set(runningId, earned->earnedRewards);
            requested->EarnedRewards = earned->earnedRewards;
        }
        // Called after any answer, so the reward steps appear even when the ids could not be
        // fetched.
        s->FinishClaimCheck();
    });
}

// The earned ids must be in the account entry before this runs, because the reward steps are
// marked from them. The flag is raised at the end; a rating that arrives later passes it on to the
// player's row, while one that arrived earlier has its button checked here.
void TournamentInfoDialog::FinishClaimCheck() {
    FillRewardsTable();
    if (_userRatingItem) _userRatingItem->CheckClaimButton();
    _isClaimButtonChecked = true;
}

// Any answer other than a local rating is dropped and the rows stay as they are.
void TournamentInfoDialog::OnLocalRatingRecieved(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer) {
    if (auto* rating = dynamic_cast<KorvaneServer::Operations::LocalTournamentRatingResponse*>(answer.get()))
        FillRatingTable(rating->ratingTable, false);
}

// Chooses a caption key and a lobby action by the kind of tournament. Several kinds share a
// destination, for example FORGE and RUNE_SPEND both lead to the craft screen.
void TournamentInfoDialog::SetupTargetButton(TournamentType kind) {
    engine::Button* button = _targetButton.get();
    if (!button) return;
    // The same button serves every tournament; without this, one click would also run the actions
    // left from earlier openings.
    button->onClick.RemoveAllListeners();
    UIUtils::SetActive(button->gameObject(), true);
    using Lobby = korv::client::LobbyUI;
    // Every case that reaches the code after the switch sets both key and action, and the default
    // returns early. A new case has to set both too, or the caption would be looked up from a null
    // key.
    const char* key = nullptr;
    std::function<void(Lobby&)> action;
    switch (kind) {
        case TournamentType::PVP_ARENA:
            key = "button_multiplayer_screen";
            action = [](Lobby& lobby) { lobby.OnMultiplayerScreenClick(); };
            break;
        case TournamentType::FORGE:
        case TournamentType::RUNE_SPEND:
            key = "button_craft_screen";
            action = [](Lobby& lobby) { lobby.OnCraftScreenClick(); };
            break;
        case TournamentType::BOOSTERS:
            key = "button_boosters_screen";
            action = [](Lobby& lobby) { lobby.OpenStore(std::string("Tournaments"), std::nullopt); };
            break;
        case TournamentType::MISSIONS:
        case TournamentType::PVE_COMPANY_KILLS:
            key = "button_missions_screen";
            action = [](Lobby& lobby) { lobby.OpenMissionsMapScreenNoReturn(); };
            break;
        // The braces give the local Ref its own scope, since later case labels may not jump past
        // its initialisation. The action holds a Ref to the button's object, not a plain pointer,
        // and resolves it at the click.
        case TournamentType::PVE_SORROWS: {
            key = "button_survival_screen";
            const engine::Ref<engine::GameObject> object(button->gameObject());
            action = [object](Lobby& lobby) { lobby.OnStubMissionClick(object.get()); };
            break;
        }
        case TournamentType::PVE_SKULLS:
            key = "button_sculls_screen";
            action = [](Lobby& lobby) { lobby.OnMorvashButtonClick(); };
            break;
        case TournamentType::CARDS_DISASSEMBLE:
        case TournamentType::CARDS_UPGRADE:
            key = "button_upgrades_screen";
            action = [](Lobby& lobby) { lobby.OnUpgradeScreenClick(); };
            break;
        case TournamentType::GOLD_SPEND:
        case TournamentType::CREDITS_SPEND:
            key = "button_store";
            action = [](Lobby& lobby) { lobby.OnShopScreenClick(std::string("tournaments")); };
            break;
        // Kinds without a destination, NONE among them, get no button.
        default: UIUtils::SetActive(button->gameObject(), false); return;
    }
    if (_targetButtonText) _targetButtonText->SetText(LocalizationUtils::LocalizeText(key));
    const engine::Ref<TournamentInfoDialog> self(this);
    // The action is copied into the listener, as the local variable is gone by the time of a
    // click. If there is no lobby the action is skipped, but the dialog still closes.
    button->onClick.AddListener([self, action] {
        if (Lobby* lobby = Lobby::Instance()) action(*lobby);
        // The way out goes to the lobby's place, not back to the list.
        if (TournamentInfoDialog* s = self.get()) {
            // This way out does not pass through Hide, so the earned ids have to be merged here as
            // well.
            s->MergeEarnedRewards();
            UIUtils::SetActive(s->gameObject(), false);
        }
    });
}

// When no countdown is shown, the timer is hidden and the texts keep their previous content.
void TournamentInfoDialog::SetupHeader(const CurrentTournamentData& tournament) {
    if (!TournamentListElement::ShowCountdown(_durationTimer.get(), tournament, nullptr)) {
        if (_durationTimer) UIUtils::SetActive(_durationTimer->gameObject(), false);
        return;
    }
    if (_durationTimer) UIUtils::SetActive(_durationTimer->gameObject(), true);
    if (!tournament.Data) return;
    // The name serves as a key prefix: "spring" gives "spring_header" here and
    // "spring_description" below.
    if (_headerText) _headerText->SetText(LocalizationUtils::LocalizeText(tournament.Data->tournamentName + "_header"));
    if (_descriptionText)
        _descriptionText->SetText(LocalizationUtils::LocalizeText(tournament.Data->tournamentName + "_description"));
}

// Lists the point steps of the player's group with the highest first, reusing the cells made
// earlier. It reads the earned ids from the account entry, so it is called after they have been
// updated.
void TournamentInfoDialog::FillRewardsTable() {
    if (!_accountTournamentData) return;
    if (_rewardsContainer) UIUtils::SetActive(_rewardsContainer->gameObject(), true);
    const KorvaneServer::GameData::AccountTournamentData& a = *_accountTournamentData;
    const auto* table = TournamentGroupRewardsDB::GetRewardsByGroup(a.groupId);
    if (table && !table->empty()) {
        // A copy of the pointers is sorted, so the shared table keeps its order. Steps of 100, 500
        // and 250 points come out as 500, 250, 100, and the stable sort keeps equal steps in table
        // order.
        std::vector<const KorvaneServer::GameData::TournamentGroupRewardsData*> rows(table->begin(), table->end());
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto* x, const auto* y) { return x->pointsToReach > y->pointsToReach; });
        // The pool only grows. Without a prefab the loop is not entered, and the cells already
        // there are used as far as they go.
        while (_rewardItemPrefab && _rewardItems.size() < rows.size())
            _rewardItems.emplace_back(engine::World::Current().Instantiate(_rewardItemPrefab.get(), _rewardsContainer.get()));
        const engine::Ref<TournamentInfoDialog> self(this);
        for (size_t i = 0; i < _rewardItems.size(); ++i) {
            TournamentGroupRewardItem* item = _rewardItems[i].get();
            if (!item) continue;
            // Surplus cells are hidden, not destroyed: with five cells and three rows, the cells
            // at index 3 and 4 go inactive.
            UIUtils::SetActive(item->gameObject(), i < rows.size());
            if (i >= rows.size()) continue;
            const int32_t rewardId = rows[i]->rewardId;
            const bool earned = std::find(a.EarnedRewards.begin(), a.EarnedRewards.end(), rewardId) != a.EarnedRewards.end();
            // _playerPoints is the value from the last rating filled that contained the player,
            // not the local estimate.
            item->Setup(rows[i]->pointsToReach, _playerPoints, rewardId, _accountTournamentData, earned, [self](int32_t id) {
                if (TournamentInfoDialog* s = self.get()) s->OnRewardClick(id);
            });
        }
    }
    if (_rewardScroll) _rewardScroll->SetVerticalNormalizedPosition(1);
}

// Fills the rows of the group and the player's own row, for server lists and cached ones alike.
// With fromCache set, rating is the list inside the cache, so it is not stored again and its age
// is not renewed.
void TournamentInfoDialog::FillRatingTable(const Rating& rating, bool fromCache) {
    if (!_accountTournamentData || !_currentTournamentData) return;
    const CurrentTournamentData& t = *_currentTournamentData;
    // Lets Show recognise that the rows already belong to this group and can be revealed without a
    // refill.
    _lastGroupId = _accountTournamentData->groupId;
    if (_ratingContainer) UIUtils::SetActive(_ratingContainer->gameObject(), true);
    const int32_t dataId = t.Data ? t.Data->id : 0;
    const engine::Ref<TournamentInfoDialog> self(this);
    const auto onReward = [self](int32_t id) {
        if (TournamentInfoDialog* s = self.get()) s->OnRewardClick(id);
    };
    // The false distinguishes this group rating from the global dialog, which passes true to the
    // same helper.
    FillTournamentRatingRows(_ratingItems, _ratingItemPrefab, _ratingContainer.get(), rating, _accountTournamentData, false,
                             dataId, onReward);
    const auto own = OwnRatingEntry(rating);
    if (own != rating.end()) {
        _playerPoints = own->points;
        // Offset between the local estimate and the server's count, for example 1200 - 300 = 900.
        // A cached list is not used for it, because its own entry may already have been derived
        // from this offset.
        if (!fromCache && _startPoints == 0) _startPoints = _currentPoints - own->points;
        if (_userRatingPanel) UIUtils::SetActive(_userRatingPanel.get(), true);
        if (TournamentRatingItem* user = _userRatingItem.get()) {
            UIUtils::SetActive(user->gameObject(), true);
            // The last argument tells the row whether the claim state is already settled, which
            // depends on which of the two answers came first.
            SetupOwnRatingRow(*user, rating, own, _accountTournamentData, false, t.Status == TournamentStatus::ENDED,
                              dataId, onReward, _isClaimButtonChecked);
        }
    } else if (_userRatingPanel) {
        // The player is not in this list, so the panel Show switched on goes off again.
        UIUtils::SetActive(_userRatingPanel.get(), false);
    }
    if (!fromCache) {
        // List and time are stored together under one key, as Show needs both before it reuses the
        // list.
        _cachedRatingByGroup.Set(_accountTournamentData->groupId, rating);
        _lastTimeRatingRequestByGroup.Set(_accountTournamentData->groupId, engine::Time::time());
    }
    if (_ratingTableScroll) _ratingTableScroll->SetVerticalNormalizedPosition(1);
    if (_progressObject) UIUtils::SetActive(_progressObject.get(), false);
}

// Adds the entry's ids that the cache lacks and removes none, so repeating it changes nothing. A
// cache of {4} and an entry of {4, 9} give {4, 9}. The index operator supplies the list to append
// to.
void TournamentInfoDialog::MergeEarnedRewards() {
    if (!_currentTournamentData || !_accountTournamentData) return;
    korv::List<int32_t>& cached = _cachedTournamentRewards[_currentTournamentData->Id];
    for (int32_t id : _accountTournamentData->EarnedRewards)
        if (std::find(cached.begin(), cached.end(), id) == cached.end()) cached.push_back(id);
}

void TournamentInfoDialog::Hide() {
    UIUtils::SetActive(gameObject(), false);
    if (TournamentsListDialog* list = _tournamentListDialog.get()) list->Show(::MainLobbyScreen::CurrentTournaments);
    MergeEarnedRewards();
}

void TournamentInfoDialog::OnGlobalRatingClick() {
    UIUtils::SetActive(gameObject(), false);
    // Both dialogs work on the same shared objects, so ids written to the account entry there are
    // visible here too.
    if (TournamentGlobalRatingDialog* global = _tournamentGlobalRating.get())
        global->Show(_currentTournamentData, _accountTournamentData);
    MergeEarnedRewards();
}

void TournamentInfoDialog::OnRulesClick() {
    // The rules need the static tournament data, so the click is ignored until a tournament with
    // data has been shown.
    if (_tournamentRulesDialog && _currentTournamentData && _currentTournamentData->Data)
        _tournamentRulesDialog->Show(*_currentTournamentData->Data);
}

void TournamentInfoDialog::OnRewardClick(int32_t rewardId) {
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(rewardId, *account, false);
    // The details window comes first; the full reward overlay is used when that window does not
    // exist or reports that it did not show the reward.
    if (RewardDetailsUI::IsExists() && RewardDetailsUI::Instance()->ShowRewardDetails(reward)) return;
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(reward, "reward_localization", true);
}

}  // namespace KorvaneCommon::UI
