#pragma once
// The main lobby's progression services as this subsystem provides them: the
// list of current tournaments and the hero path button set up from the
// account's personal tournament. The calls of features not built here stay silent.

#include "shell/LobbyHubServices.h"

class ProgressionHubServices : public SilentLobbyHubServices {
public:
    void ShowTournamentsList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) override;
    void InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) override;
};
