/*
 * Routes the lobby's hub requests to the installed services, or to one built-in object when none
 * are installed. On each battle-pass call the silent services look up the main lobby screen in the
 * current world and hand the data to its button or poster. The recording services turn each call
 * into a line of text instead. The installed pointer is shared by the whole program and is not
 * owned, so an installer has to put the previous one back before its own object goes away.
 */
#include "shell/LobbyHubServices.h"

#include <utility>

#include "data/economy/PersonalTournamentState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/BattlePassLobbyPieces.h"
#include "progression/ProgressionHubServices.h"
#include "ui/GameButtonUI.h"
#include "protocol/messages/responses/BattlePassData.h"

namespace {

// Until other services are installed: the progression ones, silent for what is not built yet.
ProgressionHubServices g_silentHubServices;
ILobbyHubServices* g_currentHubServices = nullptr;

}  // namespace

ILobbyHubServices& LobbyHubServices::Current() { return g_currentHubServices ? *g_currentHubServices : g_silentHubServices; }

ILobbyHubServices* LobbyHubServices::SetCurrent(ILobbyHubServices* services) {
    // Gives back the raw pointer, so the first installation returns null; passing that null in
    // later selects the fallback again.
    return std::exchange(g_currentHubServices, services);
}

void SilentLobbyHubServices::SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) {
    MainLobbyScreen* screen = korv::engine::World::Current().FindObjectOfType<MainLobbyScreen>();
    // The screen, its button object or the component may be missing; the call is then dropped and
    // not kept for a screen that appears later.
    korv::engine::GameObject* object = screen ? screen->_battlePassButton.get() : nullptr;
    if (auto* button = object ? object->GetComponent<KorvaneCommon::UI::BattlePassButton>() : nullptr)
        button->Setup(posterKey, seasonNumber);
}

void SilentLobbyHubServices::SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) {
    MainLobbyScreen* screen = korv::engine::World::Current().FindObjectOfType<MainLobbyScreen>();
    if (auto* poster = screen ? screen->_startSeasonPoster.get() : nullptr) poster->SetData(data, fromLobby);
}

void RecordingLobbyHubServices::ShowTournamentsList(
    const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments) {
    calls.push_back("ShowTournamentsList " + std::to_string(tournaments.size()));
}

void RecordingLobbyHubServices::InitializeHeroPath(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state) {
    // A missing list and an empty one both write 0.
    calls.push_back("InitializeHeroPath " + std::to_string(state ? state->size() : 0));
}

void RecordingLobbyHubServices::SetupBattlePassButton(const std::string& posterKey, int32_t seasonNumber) {
    calls.push_back("SetupBattlePassButton " + posterKey + " " + std::to_string(seasonNumber));
}

void RecordingLobbyHubServices::SetBattlePassPosterData(const KorvaneCommon::BattlePassData& data, bool fromLobby) {
    calls.push_back("SetBattlePassPosterData " + data.startSeasonPosterBgKey.value_or("") + " " +
                    (fromLobby ? "true" : "false"));
}

