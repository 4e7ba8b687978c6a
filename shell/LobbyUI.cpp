/*
 * Hands out the lobby screen controller in use, with a silent object standing in so that callers
 * need no null check. It also keeps the class-wide mission values up to date for the next lobby
 * entry. The installed controller is held as a plain pointer and not owned here.
 */
#include "shell/LobbyUI.h"

#include <utility>

#include "core/Preferences.h"

namespace {

class SilentLobbyUI : public ILobbyUI {
public:
    void ShowLoadingScreen() override {}
    void MakeLoadingScreenCurrent() override {}
    void Enable() override {}
    void SetStatusText(const std::string&) override {}
    void InitPvpRatingDialog(IPvpRatingDialogController*) override {}
    void InitSubscriptionOffers(ISubscriptionOfferClientController*) override {}
    std::string GetCurrentScreenName() override { return {}; }
    std::string PvpSearchScreenName() override { return {}; }
    // Unlike the other answers, this one returns what was last set, so a request survives while no
    // controller is installed.
    KorvaneServer::GameType CurrentlyRequestedGameType() override { return requested_; }
    void SetCurrentlyRequestedGameType(KorvaneServer::GameType type) override { requested_ = type; }
    bool IsDefaultScreen() override { return false; }

private:
    KorvaneServer::GameType requested_ = KorvaneServer::GameType::UNDEFINED;
};

SilentLobbyUI g_silent;
ILobbyUI* g_current = nullptr;

}  // namespace

ILobbyUI& LobbyUI::Current() { return g_current ? *g_current : g_silent; }

// Gives null when the silent one was active; passing that null back restores it.
ILobbyUI* LobbyUI::SetCurrent(ILobbyUI* ui) { return std::exchange(g_current, ui); }

void LobbyUI::OnMissionComplete(int32_t missionId) {
    IsReturnFromMission = true;
    _lastMissionId = missionId;
    if (missionId == END_TITLES_MISSION_ID) korv::Preferences::Current().SetInt("show_end_titles", 1);
}

void LobbyUI::ResetForTests() {
    IsAfterPVP = false;
    IsReturnFromMission = false;
    _lastMissionId = -1;
    _lastBoughtProductId = -1;
}
