/*
 * Shows the list of tournaments and opens the information dialog for the one tapped. Show fills
 * the rows, scrolls the list, activates the dialog and reports the opening. Rows are kept between
 * openings and refilled, each with its own copy of a tournament. A tap comes back through
 * OnTournamentClick, which hides the list and passes on the tournament with the matching account
 * entry.
 */
#include "progression/TournamentsListDialog.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/TournamentInfoDialog.h"
#include "progression/TournamentListElement.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shell/WebImageLoader.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::TournamentStatus;

void TournamentsListDialog::RegisterType() {
    engine::ComponentTypes::Register<TournamentsListDialog>("TournamentsListDialog")
        .Field("_tournamentListScroll", &TournamentsListDialog::_tournamentListScroll)
        .Field("_tournamentContainer", &TournamentsListDialog::_tournamentContainer)
        .Field("_elementPrefab", &TournamentsListDialog::_elementPrefab)
        .Field("_elementPrefabNarrow", &TournamentsListDialog::_elementPrefabNarrow)
        .Field("_imageLoader", &TournamentsListDialog::_imageLoader)
        .Field("_tournamentInfoDialog", &TournamentsListDialog::_tournamentInfoDialog)
        .Message("Hide", &TournamentsListDialog::Hide);
}

void TournamentsListDialog::Show(const std::vector<CurrentTournamentData>& tournaments) {
    // Filled while the dialog may still be inactive, so its rows are up to date when it appears.
    FillList(tournaments);
    if (_tournamentListScroll) _tournamentListScroll->SetVerticalNormalizedPosition(1);
    UIUtils::SetActive(gameObject(), true);
    AnalyticsHelper::OnTournamentListOpen();
}

void TournamentsListDialog::FillList(const std::vector<CurrentTournamentData>& tournaments) {
    if (tournaments.size() < _currentTournaments.size()) {
        // Surplus rows are hidden, not destroyed: with five rows and three tournaments, rows 3 and
        // 4 go dark and wait for a longer list.
        for (size_t i = tournaments.size(); i < _currentTournaments.size(); ++i)
            if (TournamentListElement* row = _currentTournaments[i].get()) UIUtils::SetActive(row->gameObject(), false);
    } else {
        // The screen's width matters only when a row is made; rows that already exist keep the
        // prefab they came from.
        const TournamentListElement* prefab =
            ApplicationWrapper::IsNarrowScreen() ? _elementPrefabNarrow.get() : _elementPrefab.get();
        // An unset prefab skips the loop, leaving fewer rows than tournaments, which is why the
        // filling loop below checks both sizes.
        while (prefab && _currentTournaments.size() < tournaments.size())
            _currentTournaments.emplace_back(engine::World::Current().Instantiate(prefab, _tournamentContainer.get()));
    }
    const engine::Ref<TournamentsListDialog> self(this);
    for (size_t i = 0; i < tournaments.size() && i < _currentTournaments.size(); ++i) {
        TournamentListElement* row = _currentTournaments[i].get();
        if (!row) continue;
        // A row hidden by an earlier, shorter list has to be switched on again.
        UIUtils::SetActive(row->gameObject(), true);
        row->Setup(std::make_shared<CurrentTournamentData>(tournaments[i]),
                   [self](CurrentTournamentData& t) {
                       if (TournamentsListDialog* s = self.get()) s->OnTournamentClick(t);
                   },
                   _imageLoader.get());
    }
}

void TournamentsListDialog::Hide() { UIUtils::SetActive(gameObject(), false); }

void TournamentsListDialog::OnTournamentClick(CurrentTournamentData& tournament) {
    // Tournaments in these two states don't react, and the list stays open.
    if (tournament.Status == TournamentStatus::NOT_ACTIVE || tournament.Status == TournamentStatus::VISIBLE) return;
    Hide();
    // The row's shared tournament, so the information dialog sees its status refreshes.
    std::shared_ptr<CurrentTournamentData> shared;
    // Compared by address, not by id, to find the very object the row holds.
    for (const auto& row : _currentTournaments)
        if (row && row->Tournament().get() == &tournament) shared = row->Tournament();
    // If no row holds it, the dialog gets a separate copy.
    if (!shared) shared = std::make_shared<CurrentTournamentData>(tournament);
    std::shared_ptr<KorvaneServer::GameData::AccountTournamentData> account;
    // The first entry with this id is copied. If there is none, the account pointer stays null and
    // is passed on that way.
    for (const auto& entry : ::MainLobbyScreen::AccountTournamentsData)
        if (entry.tournamentId == tournament.Id) {
            account = std::make_shared<KorvaneServer::GameData::AccountTournamentData>(entry);
            break;
        }
    if (TournamentInfoDialog* info = _tournamentInfoDialog.get()) info->Show(std::move(shared), std::move(account));
}

}  // namespace KorvaneCommon::UI
