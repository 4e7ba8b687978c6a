#include "lobby/MainLobbyScreen.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"

bool MainLobbyScreen::CanShowSpecialButtons() {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    return account && account->IsChallengeCompleted(GameParameters::showOffersChallengeId);
}

void MainLobbyScreen::RegisterType() { SwitchableScreen::RegisterDerived<MainLobbyScreen>("MainLobbyScreen"); }
