/*
 * Reads and writes the stored options behind both settings panels and opens the store page. The
 * readers keep no copy, so a stored change shows at the next read.
 */
#include "ui/SettingsUI.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "protocol/session/ClientServices.h"

namespace KorvaneCommon::UI {

namespace {

bool IsOn(const std::string& key, int32_t missing) { return korv::Preferences::Current().GetInt(key, missing) == 1; }

}  // namespace

bool SettingsUI::IsSoundMuted() { return IsOn(MUTE_SOUND, 0); }

bool SettingsUI::IsMusicMuted() {
    korv::Preferences& preferences = korv::Preferences::Current();
    int32_t music = preferences.GetInt(MUTE_MUSIC, -1);
    // -1 stands for a missing key. With sound stored as 1 and no music option, 1 is saved for
    // music and the result is true; later sound changes no longer reach it.
    if (music == -1) {
        music = preferences.GetInt(MUTE_SOUND, 0);
        preferences.SetInt(MUTE_MUSIC, music);
        preferences.Save();
    }
    return music == 1;
}

bool SettingsUI::IsVisibleGrid() { return IsOn(VISIBLE_GRID, 0); }
bool SettingsUI::IsHDEnabled() { return IsOn(IS_HD, 0); }
bool SettingsUI::IsHasteAI() { return IsOn(HASTE_AI, 0); }
bool SettingsUI::IsShowEndTurnConfirmation() { return IsOn(END_TURN_CONFIRM, 1); }
bool SettingsUI::InitiativeBarIsVisible() { return IsOn(INITIATIVE_BAR_VISIBILITY, 1); }
bool SettingsUI::TeamPanelsAreVisible() { return IsOn(TEAM_SIDE_PANELS_VISIBILITY, 1); }
bool SettingsUI::EffectsBarVisible() { return IsOn(EFFECTS_BAR_VISIBILITY, 0); }

void SettingsUI::OnDontShowEndTurnDialogClick(bool isNotShow) {
    korv::Preferences& preferences = korv::Preferences::Current();
    // The stored option is the opposite of the argument: true stores 0, which
    // IsShowEndTurnConfirmation reads as off.
    preferences.SetInt(END_TURN_CONFIRM, isNotShow ? 0 : 1);
    preferences.Save();
}

// The leading :: picks the global class; without it this function would call itself without end.
void SettingsUI::OpenGameStorePage() { ::SettingsUI::OpenGameStorePage(); }

}  // namespace KorvaneCommon::UI

void SettingsUI::OpenGameStorePage() {
    if (gameStorePageUrl.empty()) {
        Log::Warning("SettingsUI.OpenGameStorePage: no store page address is set");
        return;
    }
    KorvaneServer::ClientServices::UrlOpener().OpenURL(gameStorePageUrl);
}
