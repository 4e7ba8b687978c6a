#include "shell/LobbyServices.h"

#include <utility>

namespace {

class SilentLobbyServices : public ILobbyServices {
public:
    void RequestUserCooldowns(CooldownCallback) override {}
    void FinishCooldown(const std::string&, const std::vector<int32_t>&, Action) override {}
    void ShowMessage(const std::string&, const std::string&, const std::string&, Action, Action) override {}
    void HideMessage() override {}
    void CheckEnoughCash(const std::vector<int32_t>&, Action) override {}
    void OnSurvivalCooldownCanceled() override {}
    void OnStubMissionClick() override {}
};

SilentLobbyServices g_silent;
ILobbyServices* g_current = nullptr;

}  // namespace

ILobbyServices& LobbyServices::Current() { return g_current ? *g_current : g_silent; }

ILobbyServices* LobbyServices::SetCurrent(ILobbyServices* services) {
    return std::exchange(g_current, services);
}
