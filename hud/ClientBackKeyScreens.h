#pragma once
// What the back-key router asks of the client's screens: an interstitial on
// screen swallows the press, and in a battle with nothing else to close the
// press opens the HUD's battle menu.

#include <optional>
#include <string>

#include "shell/HardwareButtonController.h"

namespace korv::client {

class ClientBackKeyScreens : public IBackKeyScreens {
public:
    bool IsInterstitialShown() override;
    void OpenBattleMenu() override;
    std::optional<std::string> LobbyScreenName() override;
};

}  // namespace korv::client
