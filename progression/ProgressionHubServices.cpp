#include "progression/ProgressionHubServices.h"

#include "data/economy/PersonalTournamentState.h"
#include "progression/HeroPathDialog.h"

void ProgressionHubServices::InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) {
    if (!korv::client::HeroPathDialog::IsExists()) return;
    korv::client::HeroPathDialog::Instance()->Initialize(state && !state->empty() ? &state->front() : nullptr);
}
