/*
 * Fills the reward cells of two kinds of tournament row and claims their rewards from the server.
 * Setup stores what a later claim will need, hides every cell, looks the reward up for the
 * signed-in account and spreads it over the cells, which share one running index across all kinds
 * of reward. Awake connects the taps. A claim goes out with a callback holding a reference to the
 * row, and the answer comes back to OnRewardClaimed, which hides the button, grants the reward if
 * there is one and updates the shared account data. IsEarned reads the same data, so a recorded
 * claim is not offered again.
 */
#include "progression/TournamentRewardRows.h"

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/CurrentTournamentData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"
#include "protocol/messages/responses/GetPointsTournamentRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountTournamentData;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::RewardType;
using Reward = GameUtilsAccount::CashAndCardsReward;

namespace {

// Null data counts as nothing earned, so callers need no check of their own.
bool TournamentRewardEarned(const AccountTournamentData* data, int32_t rewardId) {
    return data && std::find(data->EarnedRewards.begin(), data->EarnedRewards.end(), rewardId) != data->EarnedRewards.end();
}

// The lobby's current tournament of a running id, or null.
const CurrentTournamentData* LobbyTournamentOf(int32_t runningId) {
    // The result points into the lobby's own list, so it is for use at once and not for keeping
    // across a change of that list.
    for (const CurrentTournamentData& t : ::MainLobbyScreen::CurrentTournaments)
        if (t.Id == runningId) return &t;
    return nullptr;
}

// Grants a claimed reward to the signed-in account, shows it and saves the account.
void GrantTournamentReward(Reward& reward) {
    // With nobody signed in, nothing is granted, shown or saved.
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(reward, "", true);
    // Saving comes last so that the saved account already holds the granted reward.
    UtilitesAccount::SaveAccount(false);
}

// The reward of a claim's answer, or null when there is no answer or it holds none.
template <class Response>
Reward* ClaimedTournamentReward(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer) {
    // The cast gives null both for a null answer and for an answer of another type, so one test
    // covers the two. The pointer returned leads into the answer itself and lasts only as long as
    // the caller holds that answer.
    auto* typed = dynamic_cast<Response*>(answer.get());
    return typed ? &typed->reward : nullptr;
}

}  // namespace

// ---- the reward cells ----

void TournamentRewardCells::ResetCells() {
    // Index and visibility go back together: filling starts at the first cell again, and cells the
    // next reward doesn't reach stay hidden instead of showing the previous one.
    _currentContainerIndex = 0;
    for (const auto& cell : _rewardContainers)
        if (cell) UIUtils::SetActive(cell->gameObject(), false);
}

void TournamentRewardCells::BindCells(const std::function<void()>& onTap) {
    for (const auto& cell : _rewardContainers)
        if (engine::Button* button = cell ? cell->Button() : nullptr) {
            // Clearing first keeps a second binding from running the action twice for one tap. It
            // also drops listeners that others added to the cell's button.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(onTap);
        }
}

std::vector<RewardContainerUI*> TournamentRewardCells::ShownCells() const {
    std::vector<RewardContainerUI*> cells;
    // Goes by each cell's own active flag and not by the running index, so a cell hidden or shown
    // elsewhere is reported as it stands.
    for (const auto& cell : _rewardContainers)
        if (cell && cell->gameObject()->activeSelf()) cells.push_back(cell.get());
    return cells;
}

std::vector<std::pair<int32_t, int32_t>> TournamentRewardCells::ConvertRewardToDictionary(const std::vector<int32_t>& ids) {
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t id : ids) {
        // A linear search over the pairs keeps the order of first appearance, which a sorted map
        // would lose: ids 7, 3, 7 give (7, 2), (3, 1).
        const auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == counts.end()) counts.emplace_back(id, 1);
        else ++it->second;
    }
    return counts;
}

void TournamentRewardCells::FillNextCell(int32_t value, int32_t valueMax, RewardType kind) {
    // Once the cells run out, further values are dropped silently.
    if (_currentContainerIndex < 0 || static_cast<size_t>(_currentContainerIndex) >= _rewardContainers.size()) return;
    // The index moves on before the null check, so an unset cell uses up its value and the next
    // value goes to the next cell.
    RewardContainerUI* cell = _rewardContainers[static_cast<size_t>(_currentContainerIndex++)].get();
    if (!cell) return;
    cell->SetupByReward(value, valueMax, kind);
    UIUtils::SetActive(cell->gameObject(), true);
}

void TournamentRewardCells::SetupRewardsOfType(const std::optional<std::vector<int32_t>>& values, RewardType kind) {
    if (!values) return;
    // For these kinds the numbers are ids, where repeats mean quantity. For the others each number
    // is an amount in its own right.
    const bool byId = kind == RewardType::SpecificCard || kind == RewardType::Lootbox || kind == RewardType::Shard ||
                      kind == RewardType::Runes;
    if (byId) {
        for (const auto& [id, count] : ConvertRewardToDictionary(*values)) {
            // The limit is on the position in the row, not on the number of ids, and cells filled
            // by earlier kinds count too. With a limit of 2, ids can use cells 0, 1 and 2; if
            // mates and cash have already taken three cells, the index is 3 and no id is shown.
            if (_currentContainerIndex > IdCellLimit()) break;
            // The cell gets the id as its value and the count as its maximum, whereas plain
            // amounts below are passed as both.
            FillNextCell(id, count, kind);
        }
        return;
    }
    // This cap holds for one call, not for the row: with a count of 3, a list of five values shows
    // its first three.
    const size_t shown = std::min(values->size(), static_cast<size_t>(ValueCount()));
    for (size_t i = 0; i < shown; ++i) FillNextCell((*values)[i], (*values)[i], kind);
}

void TournamentRewardCells::SetupReward(const Reward& reward) {
    // The order of these calls is the priority for space, since kinds placed earlier take cells
    // that later ones then lack.
    SetupRewardsOfType(reward.extraMates, RewardType::Mate);
    // A cash slot's reward type is its index plus 2, so slot 0 is type 2 and slot 1 is type 3; the
    // slots and the enum must keep this alignment. Each positive slot goes in as a list of one, so
    // ValueCount() doesn't limit how many slots appear, only the number of cells does.
    if (reward.cash)
        for (size_t slot = 0; slot < reward.cash->size(); ++slot)
            if ((*reward.cash)[slot] > 0)
                SetupRewardsOfType(std::vector<int32_t>{(*reward.cash)[slot]},
                                   static_cast<RewardType>(static_cast<int32_t>(slot) + 2));
    if (reward.lootboxes && !reward.lootboxes->empty()) SetupRewardsOfType(reward.lootboxes, RewardType::Lootbox);
    SetupRewardsOfType(reward.cards, RewardType::SpecificCard);
    SetupRewardsOfType(reward.shards, RewardType::Shard);
    if (reward.runes && !reward.runes->empty()) SetupRewardsOfType(reward.runes, RewardType::Runes);
}

// ---- a rating row ----

void TournamentRatingItem::RegisterType() {
    // The cells belong to the base class, so the address of that member has the base's
    // pointer-to-member type. The cast turns it into one of this class, to match the other fields.
    engine::ComponentTypes::Register<TournamentRatingItem>("TournamentRatingItem")
        .Field("_placeLabel", &TournamentRatingItem::_placeLabel)
        .Field("_placeGradient", &TournamentRatingItem::_placeGradient)
        .Field("_nameGradient", &TournamentRatingItem::_nameGradient)
        .Field("_nameLabel", &TournamentRatingItem::_nameLabel)
        .Field("_pointsLabel", &TournamentRatingItem::_pointsLabel)
        .Field("_rewardContainers", static_cast<std::vector<engine::Ref<RewardContainerUI>> TournamentRatingItem::*>(
                                          &TournamentRatingItem::_rewardContainers))
        .Field("_claimButton", &TournamentRatingItem::_claimButton)
        .Field("_placeGradients", &TournamentRatingItem::_placeGradients);
}

void TournamentRatingItem::Awake() {
    // The listeners hold a reference and not a bare this, and look the row up at each tap, so a
    // tap does nothing once the reference yields null.
    const engine::Ref<TournamentRatingItem> self(this);
    BindCells([self] {
        if (TournamentRatingItem* s = self.get()) s->OnInfoCallback();
    });
    if (engine::Button* claim = _claimButton.get())
        claim->onClick.AddListener([self] {
            if (TournamentRatingItem* s = self.get()) s->OnClaimButtonClick();
        });
}

void TournamentRatingItem::Setup(const std::string& accountName, int32_t place, int64_t points,
                                 std::shared_ptr<AccountTournamentData> tournamentData, bool isGlobal,
                                 bool isTournamentEnded, int32_t tournamentId, int32_t rewardId,
                                 InfoCallback infoCallback) {
    _accountTournamentData = std::move(tournamentData);
    _isGlobal = isGlobal;
    _isTournamentEnded = isTournamentEnded;
    _tournamentId = tournamentId;
    _rewardId = rewardId;
    _points = points;
    _infoCallback = std::move(infoCallback);
    // Must come before SetupReward, which carries on from the current index.
    ResetCells();
    if (_pointsLabel) _pointsLabel->SetText(std::to_string(points));
    // The button starts hidden on every row. CheckClaimButton is the separate step that may show
    // it.
    if (_claimButton) UIUtils::SetActive(_claimButton->gameObject(), false);
    // A place without a reward, or no signed-in account, leaves all the cells hidden.
    if (rewardId > 0)
        if (AccountData* account = SessionAccount::Get()) SetupReward(GameUtilsAccount::GetReward(rewardId, *account, false));
    if (_nameLabel) _nameLabel->SetText(accountName);
    if (_placeLabel) _placeLabel->SetText(std::to_string(place));
    // Places count from 1 and gradients from 0: with three gradients, places 1 to 3 use entries 0
    // to 2 and place 4 switches the tint off. The place >= 1 test below keeps a place of 0 or less
    // from indexing before the start.
    const bool tinted = place <= static_cast<int32_t>(_placeGradients.size());
    for (engine::UIGradient* gradient : {_placeGradient.get(), _nameGradient.get()}) {
        if (!gradient) continue;
        // Set both ways, because a reused row may still carry the tint of an earlier place.
        gradient->SetEnabled(tinted);
        if (tinted && place >= 1) gradient->SetEffectGradient(_placeGradients[static_cast<size_t>(place - 1)]);
    }
    _isProcessingItem = false;
}

bool TournamentRatingItem::IsEarned() const { return TournamentRewardEarned(_accountTournamentData.get(), _rewardId); }

void TournamentRatingItem::CheckClaimButton() {
    // Uses the state stored by Setup, so it has to run after it and again whenever that state
    // changes.
    if (_claimButton)
        UIUtils::SetActive(_claimButton->gameObject(), _rewardId != 0 && !IsEarned() && _isTournamentEnded);
}

void TournamentRatingItem::OnClaimButtonClick() {
    // The flag lets one claim run at a time: further taps are ignored until the answer clears it.
    // Without account data there are no group and subgroup to send.
    if (_isProcessingItem || !_accountTournamentData) return;
    _isProcessingItem = true;
    const AccountTournamentData& a = *_accountTournamentData;
    const engine::Ref<TournamentRatingItem> self(this);
    KorvaneServer::ServerRequest::ClaimTournamentRewardByPlace(
        _rewardId, a.tournamentId, _tournamentId, a.groupId, a.subgroup, _isGlobal, [self](auto answer) {
            if (TournamentRatingItem* s = self.get()) s->OnRewardClaimed(answer);
        });
}

void TournamentRatingItem::OnRewardClaimed(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer) {
    // Cleared whatever the answer, so a failed claim doesn't block the row for good.
    _isProcessingItem = false;
    if (_claimButton) UIUtils::SetActive(_claimButton->gameObject(), false);
    Reward* reward = ClaimedTournamentReward<KorvaneServer::Operations::GetPlaceTournamentRewardResponse>(answer);
    // The button is already hidden by now, but the reward isn't recorded as earned, so a tap on a
    // cell can still send the claim again.
    if (!reward) return;
    GrantTournamentReward(*reward);
    if (!_accountTournamentData) return;
    const CurrentTournamentData* tournament = LobbyTournamentOf(_accountTournamentData->tournamentId);
    if (!tournament) return;
    // From here on IsEarned() is true for this row, and for whoever else shares this data object.
    _accountTournamentData->EarnedRewards.push_back(_rewardId);
    AnalyticsHelper::OnTournamentRewardRecieved(*tournament, *_accountTournamentData,
                                                _isGlobal ? "global_rating" : "in_table_rating", _rewardId, _points);
}

void TournamentRatingItem::OnInfoCallback() {
    if (!IsEarned() && _isTournamentEnded) {
        OnClaimButtonClick();
        return;
    }
    if (_infoCallback) _infoCallback(_rewardId);
}

// ---- a group reward row ----

void TournamentGroupRewardItem::RegisterType() {
    engine::ComponentTypes::Register<TournamentGroupRewardItem>("TournamentGroupRewardItem")
        .Field("_availibleObject", &TournamentGroupRewardItem::_availibleObject)
        .Field("_pointsObject", &TournamentGroupRewardItem::_pointsObject)
        .Field("_earnedObject", &TournamentGroupRewardItem::_earnedObject)
        .Field("_pointsToReachText", &TournamentGroupRewardItem::_pointsToReachText)
        .Field("_rewardContainers", static_cast<std::vector<engine::Ref<RewardContainerUI>> TournamentGroupRewardItem::*>(
                                          &TournamentGroupRewardItem::_rewardContainers))
        .Field("_button", &TournamentGroupRewardItem::_button);
}

void TournamentGroupRewardItem::Awake() {
    const engine::Ref<TournamentGroupRewardItem> self(this);
    // Here a cell's tap only reports the reward; claiming is left to the button, unlike in the
    // rating row.
    BindCells([self] {
        if (TournamentGroupRewardItem* s = self.get()) s->OnInfoClick();
    });
    if (engine::Button* claim = _button.get())
        claim->onClick.AddListener([self] {
            if (TournamentGroupRewardItem* s = self.get()) s->EarnReward();
        });
}

void TournamentGroupRewardItem::Setup(int32_t points, int64_t playerPoints, int32_t rewardId,
                                      std::shared_ptr<AccountTournamentData> tournament, bool isEarned,
                                      InfoCallback infoCallback) {
    _rewardId = rewardId;
    _tournament = std::move(tournament);
    _playerPoints = playerPoints;
    _infoCallback = std::move(infoCallback);
    _currentContainerIndex = 0;
    if (_pointsToReachText) _pointsToReachText->SetText(std::to_string(points));
    ResetCells();
    if (rewardId > 0)
        if (AccountData* account = SessionAccount::Get()) SetupReward(GameUtilsAccount::GetReward(rewardId, *account, false));
    // Reaching the points exactly is enough: for 500 points, a player with 500 may claim and one
    // with 499 may not. An earned reward is never claimable, and shows the points together with
    // the earned mark.
    const bool claimable = !isEarned && playerPoints >= points;
    if (_availibleObject) UIUtils::SetActive(_availibleObject.get(), claimable);
    if (_button) UIUtils::SetActive(_button->gameObject(), claimable);
    if (_pointsObject) UIUtils::SetActive(_pointsObject.get(), isEarned || playerPoints < points);
    if (_earnedObject) UIUtils::SetActive(_earnedObject.get(), isEarned);
}

void TournamentGroupRewardItem::EarnReward() {
    // The visible mark serves as the permission to claim, so Setup and OnRewardClaimed control
    // claiming by showing or hiding it.
    if (!_availibleObject || !_availibleObject->activeSelf() || _rewardId < 1 || !_tournament) return;
    const engine::Ref<TournamentGroupRewardItem> self(this);
    KorvaneServer::ServerRequest::ClaimTournamentRewardByPoints(_rewardId, _tournament->tournamentId, [self](auto answer) {
        if (TournamentGroupRewardItem* s = self.get()) s->OnRewardClaimed(answer);
    });
}

void TournamentGroupRewardItem::OnRewardClaimed(
    const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer) {
    // The row leaves its claimable state before the answer is examined. Without a reward it shows
    // just the points, and no claim can be sent until Setup runs again.
    if (_availibleObject) UIUtils::SetActive(_availibleObject.get(), false);
    if (_button) UIUtils::SetActive(_button->gameObject(), false);
    if (_pointsObject) UIUtils::SetActive(_pointsObject.get(), true);
    Reward* reward = ClaimedTournamentReward<KorvaneServer::Operations::GetPointsTournamentRewardResponse>(answer);
    if (!reward) return;
    if (_earnedObject) UIUtils::SetActive(_earnedObject.get(), true);
    if (_tournament) _tournament->EarnedRewards.push_back(_rewardId);
    GrantTournamentReward(*reward);
    if (!_tournament) return;
    // The points reported are those given to Setup, not a fresh total.
    if (const CurrentTournamentData* tournament = LobbyTournamentOf(_tournament->tournamentId))
        AnalyticsHelper::OnTournamentRewardRecieved(*tournament, *_tournament, "individual", _rewardId, _playerPoints);
}

void TournamentGroupRewardItem::OnInfoClick() {
    if (_infoCallback) _infoCallback(_rewardId);
}

}  // namespace KorvaneCommon::UI
