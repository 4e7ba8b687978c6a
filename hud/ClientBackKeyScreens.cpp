/*
 * Answers the back-key router from the ad service and the running battle; without a battle or its
 * HUD, opening the menu does nothing, and no lobby screen is named.
 */
#include "hud/ClientBackKeyScreens.h"

#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "core/AdsService.h"

namespace korv::client {

bool ClientBackKeyScreens::IsInterstitialShown() { return AdsService::Current().IsInterstitialActive(); }

void ClientBackKeyScreens::OpenBattleMenu() {
    GameLogic* battle = GameLogic::Get();
    if (GameUI* hud = battle ? battle->GetGameUI() : nullptr) hud->OnMenuClick();
}

std::optional<std::string> ClientBackKeyScreens::LobbyScreenName() { return std::nullopt; }

}  // namespace korv::client
