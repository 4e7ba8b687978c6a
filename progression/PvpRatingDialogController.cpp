/*
 * Links the rating dialog's view to the server: it requests the rating table, the season data and
 * the season reward claim, writes the answers to the account and passes them to the view. Init has
 * to come first, since it stores the view, the configuration and the account and subscribes to the
 * view's events; OnDispose ends those subscriptions. Show sends the table and season requests side
 * by side, and the view appears once the table has arrived. Server callbacks and listeners hold
 * the controller weakly, so it must be owned by a shared_ptr, and an answer that comes after its
 * end is dropped.
 */
#include "progression/PvpRatingDialogController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/GameUtilsAccount.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/PvpLeaguesDB.h"
#include "lobby/LobbyUI.h"
#include "progression/PvpRatingDialogView.h"
#include "progression/PvpRatingViews.h"
#include "protocol/messages/responses/AccountPvpData.h"
#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"
#include "protocol/messages/responses/GetLeaguesSeasonDataResponse.h"
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/LobbyLogic.h"
#include "ui/ProgressDialogUI.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PvpLeaguesDB;
namespace ops = KorvaneServer::Operations;

namespace {

constexpr const char* kPvpRatingControllerName = "PvpRatingDialogController";

}  // namespace

PvpRatingDialogController::~PvpRatingDialogController() = default;

// Null before a successful Init, so the methods here test the view before using it.
PvpRatingDialogView* PvpRatingDialogController::View() const { return _pvpRatingDialogView.get(); }

void PvpRatingDialogController::Init(PvpRatingDialogView* view, const PvpRatingConfig* config) {
    // Leaves _isInited false, so a later OnDispose has nothing to undo.
    if (!view || !config) return;
    // The cast is only there because the member refers to a non-const type; the controller just
    // reads from the configuration.
    _pvpRatingConfig = const_cast<PvpRatingConfig*>(config);
    _pvpRatingDialogView = view;
    _account = ServerRequest::account();
    // Without an account the view starts with id 0 and an empty name.
    const int32_t accountId = _account ? _account->id : 0;
    const std::string name = _account ? _account->name : std::string();
    view->Init(accountId, name, config->_ratingTableItemPrefab.get(), config->_leagueIcons, config->_leagueGradients,
               config->_rankIcons, config->_rankGradients, config->_playerNameColor, config->_standardNameColor,
               config->TextKeys(), config->FadeAnimationDuration());
    // Needs the view, the configuration and the account stored above, so it cannot move ahead of
    // them.
    SetupLeagueSeasonElements();
    const std::weak_ptr<PvpRatingDialogController> self = weak_from_this();
    // Wraps a handler so that it runs only while the controller exists. The locked pointer also
    // keeps the controller alive until the handler returns, and the generic arguments let one
    // wrapper fit events with different signatures.
    const auto on = [self](auto call) {
        return [self, call](auto... args) {
            if (auto s = self.lock()) call(*s, args...);
        };
    };
    _collectListener = view->OnSeasonRewardCollectClick.Add(
        on([](PvpRatingDialogController& s, int32_t league) { s.GrandSeasonRewardForLeague(league); }));
    _closeListener = view->OnCloseButtonClick.Add(on([](PvpRatingDialogController& s) { s.HideDialog(); }));
    _sectionListener = view->OnSectionButtonClick.Add(
        on([](PvpRatingDialogController& s, PvpRatingSectionType section) { s.SwitchPanel(section); }));
    _seasonEndListener =
        view->OnLeagueSeasonEnd.Add(on([](PvpRatingDialogController& s) { s.UpdateLeaguesSeasonReadiness(); }));
    // Sets the texts for the current language once; the listener below only covers later changes.
    LocalizeTexts(korv::Preferences::Current().GetString("selected_language", LocalizationUtils::DEFAULT_LANGUAGE));
    _languageListener = SettingsDialogController::OnLanguageChanged().Add(
        on([](PvpRatingDialogController& s, const std::string& language) { s.LocalizeTexts(language); }));
    view->SwitchToPanel(PvpRatingSectionType::TopPlayers);
    // Set last, so OnDispose acts only after all the subscriptions exist.
    _isInited = true;
}

void PvpRatingDialogController::SetupLeagueSeasonElements() {
    PvpRatingDialogView* view = _pvpRatingDialogView.get();
    const PvpRatingConfig* config = _pvpRatingConfig.get();
    if (!view || !config) return;
    PvpRatingDialogView::LeagueRewards rewards;
    // Without an account the list stays empty, but the view is still given its templates.
    if (_account)
        for (const auto& [league, rewardId] : PvpLeaguesDB::Instance().GetLeagueRewards())
            rewards.emplace_back(league, GameUtilsAccount::GetOrderedReward(rewardId, *_account, nullptr, true));
    view->SetupLeagueSeasonRewards(rewards, config->_leagueSeasonRewardItemPrefab.get(),
                                   config->_rewardContainerPrefab.get(), config->_rewardsSeparatorPrefab.get());
}

void PvpRatingDialogController::LocalizeTexts(const std::string& languageName) {
    PvpRatingDialogView* view = _pvpRatingDialogView.get();
    if (!view) return;
    view->LocalizeTexts(languageName);
    // The player's line is built from the account's current numbers, so it is refreshed together
    // with the static texts on a language change.
    if (_account)
        view->LocalizePlayerLeagueData(_account->league, _account->leagueRank, _account->pvpRating,
                                       _account->pvpSeasonWins, _account->pvpSeasonLoses);
}

void PvpRatingDialogController::Show() {
    // Taken down again by OnNewRatingTableResponse, on its error path as well as on success.
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const std::weak_ptr<PvpRatingDialogController> self = weak_from_this();
    ServerRequest::RequestNewAccountsRatingTable([self](const Response& response) {
        if (auto s = self.lock()) s->OnNewRatingTableResponse(response);
    });
    // Runs independently of the table request. The two answers may arrive in either order, and the
    // season handler does not touch the progress window.
    UpdateLeaguesSeasonReadiness();
}

void PvpRatingDialogController::HideDialog() {
    // Only hides the view; the subscriptions stay, so the dialog can be shown again without
    // another Init.
    if (PvpRatingDialogView* view = _pvpRatingDialogView.get()) view->Hide();
}

void PvpRatingDialogController::SwitchPanel(PvpRatingSectionType sectionType) {
    if (PvpRatingDialogView* view = _pvpRatingDialogView.get()) view->SwitchToPanel(sectionType);
}

// Called from Show, from the view's season end event and from the delayed repeat below.
void PvpRatingDialogController::UpdateLeaguesSeasonReadiness() {
    const std::weak_ptr<PvpRatingDialogController> self = weak_from_this();
    ServerRequest::GetLeaguesSeasonData([self](const Response& response) {
        if (auto s = self.lock()) s->OnLeaguesSeasonDataRecieved(response);
    });
}

void PvpRatingDialogController::OnNewRatingTableResponse(const Response& response) {
    // A dynamic_cast of a null pointer gives null, so an empty answer and one of the wrong type
    // both end in the error branch.
    const auto* table = dynamic_cast<const ops::GetNewAccountsRatingTableResponse*>(response.get());
    if (!table) {
        Log::Error(std::string(kPvpRatingControllerName) + ": wrong request type for GetNewAccountsRatingTableResponse");
        ProgressDialogUI::Hide();
        return;
    }
    PvpRatingDialogView* view = _pvpRatingDialogView.get();
    // With no account the search yields the end iterator, the same result as when the player is
    // not in the table, and the update below is skipped.
    const auto own = _account ? std::find_if(table->ratingsData.begin(), table->ratingsData.end(),
                                             [this](const AccountPvpData& row) { return row.accountId == _account->id; })
                              : table->ratingsData.end();
    if (own != table->ratingsData.end()) {
        _account->cachedLeague = own->league;
        _account->cachedRank = own->rank;
        _account->leagueRank = own->leagueRank;
        _account->cachedLeagueRank = own->leagueRank;
        _account->pvpSeasonWins = own->wins;
        _account->pvpSeasonLoses = own->loses;
        _account->UpdatePvpData(own->league, own->rank);
        if (view) view->UpdatePlayerPvpData(own->league, own->leagueRank, own->rating, own->wins, own->loses);
    }
    // Only two leagues have tables. Rows of leagues 5, 4, 3, 4 give two gold rows and one platinum
    // row, and the silver row is listed nowhere. The server's order is kept within each table.
    std::vector<AccountPvpData> gold, platinum;
    for (const AccountPvpData& row : table->ratingsData) {
        if (row.league == static_cast<int32_t>(LeagueType::Gold)) gold.push_back(row);
        if (row.league == static_cast<int32_t>(LeagueType::Platinum)) platinum.push_back(row);
    }
    if (view) {
        // Label and table complement each other: an empty league shows the label and its table is
        // not set up.
        view->ToggleNoGoldPlayersLable(gold.empty());
        if (!gold.empty()) view->SetupGoldRatingsTable(gold);
        view->ToggleNoPlatinumPlayersLable(platinum.empty());
        if (!platinum.empty()) view->SetupPlatinumRatingsTable(platinum);
    }
    ProgressDialogUI::Hide();
    // Comes last, so the dialog opens with its tables already filled.
    if (view) view->Show();
}

void PvpRatingDialogController::OnLeaguesSeasonDataRecieved(const Response& response) {
    const auto* season = dynamic_cast<const ops::GetLeaguesSeasonDataResponse*>(response.get());
    if (!season) {
        Log::Error(std::string(kPvpRatingControllerName) + ": wrong response type");
        return;
    }
    PvpRatingDialogView* view = _pvpRatingDialogView.get();
    // Divided by 1000 to get seconds, the unit of seasonEndTime and of the wait below.
    const int64_t now = GameUtilsCore::CurrentTime() / 1000;
    const int64_t remaining = season->seasonEndTime - now;
    // With 5 seconds left the countdown is started; with 4 or fewer the ending hint is shown and
    // the server is asked again.
    if (remaining > 4) {
        if (view) {
            // Capped before the cast, since a larger 64-bit value would not survive the narrowing
            // to 32 bits.
            view->UpdateSeasonEndTimer(now, static_cast<int32_t>(std::min<int64_t>(remaining, INT32_MAX)));
            // A previous league of 0 is LeagueType::None, which has no reward to collect.
            if (season->prevLeague >= 1) view->ActivateSeasonRewardForLeague(season->prevLeague);
        }
        return;
    }
    // At least one second, even if the end has passed: 3 seconds left wait 3, and 30 seconds
    // overdue wait 1. The request then repeats at that pace until the server reports a later end.
    const float delay = static_cast<float>(std::max<int64_t>(remaining, 1));
    if (view) view->ShowSeasonEndingHint();
    // The lobby logic is preferred as the routine's host and the view is the fallback. With
    // neither, no repeat is scheduled.
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr)
        logic->StartCoroutine(SetupRepeatedRequestWithDelay(delay));
    else if (view)
        view->StartCoroutine(SetupRepeatedRequestWithDelay(delay));
}

engine::Routine PvpRatingDialogController::SetupRepeatedRequestWithDelay(float delay) {
    // Taken before the wait and kept in the routine. After the wait only this pointer is used, not
    // the object itself, which may be gone by then.
    const std::weak_ptr<PvpRatingDialogController> self = weak_from_this();
    co_await engine::WaitForSeconds{delay};
    if (auto s = self.lock()) s->UpdateLeaguesSeasonReadiness();
}

// The league is ignored: the claim request carries no league, and the rewards come from the
// server's answer.
void PvpRatingDialogController::GrandSeasonRewardForLeague(int32_t) {
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const std::weak_ptr<PvpRatingDialogController> self = weak_from_this();
    ServerRequest::ClaimPvpSeasonRewards([self](const Response& response) {
        if (auto s = self.lock()) s->OnClaimPvpSeasonRewardsResponse(response);
    });
}

void PvpRatingDialogController::OnClaimPvpSeasonRewardsResponse(const Response& response) {
    // Not const, unlike the other handlers, because GrantReward takes a pointer to a modifiable
    // reward.
    auto* claim = dynamic_cast<ops::ClaimPvpSeasonRewardsResponse*>(response.get());
    if (!claim) {
        Log::Error(std::string(kPvpRatingControllerName) + ": wrong response type");
        ProgressDialogUI::Hide();
        return;
    }
    // The collect elements go only after a valid answer; on an error they stay, and the player can
    // try again.
    if (PvpRatingDialogView* view = _pvpRatingDialogView.get()) view->DeactivateReceivingSeasonRewardElements();
    ProgressDialogUI::Hide();
    if (_account)
        for (GameUtilsAccount::CashAndCardsReward& reward : claim->rewards)
            KorvaneServer::GameData::AccountUtils::GrantReward(*_account, &reward);
    // Has to follow the grants, so that the saved account includes them.
    UtilitesAccount::SaveAccount(false);
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->OpenRewardsScreen(claim->rewards, nullptr);
}

void PvpRatingDialogController::OnDispose() {
    if (!_isInited) return;
    // Cleared first, which makes a second call return at once.
    _isInited = false;
    // If the view is already gone, its events went with it and there is nothing to remove.
    if (PvpRatingDialogView* view = _pvpRatingDialogView.get()) {
        view->OnSeasonRewardCollectClick.Remove(_collectListener);
        view->OnCloseButtonClick.Remove(_closeListener);
        view->OnSectionButtonClick.Remove(_sectionListener);
        view->OnLeagueSeasonEnd.Remove(_seasonEndListener);
    }
    // Outside the view check because this event is static and outlives both the view and the
    // controller.
    SettingsDialogController::OnLanguageChanged().Remove(_languageListener);
}

}  // namespace KorvaneCommon::UI
