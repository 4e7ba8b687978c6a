/*
 * Turns each option change into an integer preference and writes it out straight away through one
 * shared helper. The grid and AI haste options also notify a live battle object when one is found;
 * the other options only store their value. Signing in again follows the same store-then-save path
 * before it leaves the current session.
 */
#include "ui/settings/SettingsOptions.h"

#include "battle/scene/AIHasteManager.h"
#include "battle/units/CellMap.h"
#include "core/Preferences.h"
#include "engine/World.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"
#include "ui/SettingsUI.h"

namespace KorvaneCommon::UI {

namespace {

void StoreFlag(const std::string& key, bool on) {
    korv::Preferences::Current().SetInt(key, on ? 1 : 0);
    korv::Preferences::Current().Save();
}

}  // namespace

void SettingsOptions::StoreMute(bool isMusic, bool isMute) {
    StoreFlag(isMusic ? SettingsUI::MUTE_MUSIC : SettingsUI::MUTE_SOUND, isMute);
}

void SettingsOptions::StoreGrid(bool visible) {
    StoreFlag(SettingsUI::VISIBLE_GRID, visible);
    // The flag is stored first, so a redraw that reads it gets the new value.
    if (auto* cellMap = korv::engine::FindObjectOfType<CellMap>()) cellMap->UpdateGrid();
}

void SettingsOptions::StoreHasteAi(bool on) {
    StoreFlag(SettingsUI::HASTE_AI, on);
    if (AIHasteManager::IsExists()) AIHasteManager::Instance()->SetDirty();
}

void SettingsOptions::StoreEndTurn(bool confirm) { StoreFlag(SettingsUI::END_TURN_CONFIRM, confirm); }

void SettingsOptions::StoreInitiativeBar(bool visible) { StoreFlag(SettingsUI::INITIATIVE_BAR_VISIBILITY, visible); }

void SettingsOptions::StoreTeamPanels(bool visible) { StoreFlag(SettingsUI::TEAM_SIDE_PANELS_VISIBILITY, visible); }

void SettingsOptions::StoreEffectsBar(bool visible) { StoreFlag(SettingsUI::EFFECTS_BAR_VISIBILITY, visible); }

void SettingsOptions::SignInAgain(int shouldLogin, std::optional<bool> loginIsSilent) {
    korv::Preferences::Current().SetInt("should_login_to_gps", shouldLogin);
    // An empty optional leaves the earlier silent setting as it was, while false overwrites it
    // with 0.
    if (loginIsSilent) korv::Preferences::Current().SetInt("login_to_gps_silent", *loginIsSilent ? 1 : 0);
    // One save covers both values and comes before the disconnect and scene change, so the next
    // sign-in can read them.
    korv::Preferences::Current().Save();
    KorvaneServer::ServerRequest::Disconnect();
    ApplicationWrapper::LoadConnectionScene();
}

}  // namespace KorvaneCommon::UI
