/*
 * Passes lobby calls on to the hero path and tournament list dialogs, and drops a call when its
 * dialog does not exist.
 */
#include "progression/ProgressionHubServices.h"

#include "data/economy/PersonalTournamentState.h"
#include "progression/HeroPathDialog.h"
#include "progression/TournamentsListDialog.h"

void ProgressionHubServices::InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) {
    if (!korv::client::HeroPathDialog::IsExists()) return;
    // Only the first tournament is used; an absent or empty list becomes null.
    korv::client::HeroPathDialog::Instance()->Initialize(state && !state->empty() ? &state->front() : nullptr);
}

void ProgressionHubServices::ShowTournamentsList(
    const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) {
    if (KorvaneCommon::UI::TournamentsListDialog::IsExists())
        KorvaneCommon::UI::TournamentsListDialog::Instance()->Show(tournaments);
}
