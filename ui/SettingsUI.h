#pragma once
// The player's options, one integer per option in the device's preferences
// (1 = on; any other value is off; a missing key gives the option's default),
// read through the class-wide readers of the two settings panels, which behave
// the same. Every writer saves the preferences at once.

#include <string>

namespace KorvaneCommon::UI {

class SettingsUI {
public:
    static inline const std::string MUTE_SOUND = "mute_sound";
    static inline const std::string MUTE_MUSIC = "mute_music";
    static inline const std::string VISIBLE_GRID = "visible_grid";
    static inline const std::string IS_HD = "is_hd";
    static inline const std::string HASTE_AI = "haste_ai";
    static inline const std::string END_TURN_CONFIRM = "end_turn_confirm";
    static inline const std::string INITIATIVE_BAR_VISIBILITY = "initiative_bar_visibility";
    static inline const std::string TEAM_SIDE_PANELS_VISIBILITY = "battle_team_side_panels_visibility";
    static inline const std::string EFFECTS_BAR_VISIBILITY = "effects_bar_visibility";

    static bool IsSoundMuted();
    // Without a stored music option, the sound option is copied to it (and saved) first.
    static bool IsMusicMuted();
    static bool IsVisibleGrid();
    static bool IsHDEnabled();
    static bool IsHasteAI();
    static bool IsShowEndTurnConfirmation();
    static bool InitiativeBarIsVisible();
    static bool TeamPanelsAreVisible();
    static bool EffectsBarVisible();
    // Stores whether the end-turn question is asked (not asked when isNotShow).
    static void OnDontShowEndTurnDialogClick(bool isNotShow);
    // Opens the game's store page in the browser.
    static void OpenGameStorePage();
};

}  // namespace KorvaneCommon::UI

// The older settings panel's class-wide calls.
class SettingsUI {
public:
    // The address of the game's page in the store (a build setting).
    static inline std::string gameStorePageUrl;

    static bool IsSoundMuted() { return KorvaneCommon::UI::SettingsUI::IsSoundMuted(); }
    static bool IsMusicMuted() { return KorvaneCommon::UI::SettingsUI::IsMusicMuted(); }
    static bool IsVisibleGrid() { return KorvaneCommon::UI::SettingsUI::IsVisibleGrid(); }
    static bool IsHDEnabled() { return KorvaneCommon::UI::SettingsUI::IsHDEnabled(); }
    static bool IsHasteAI() { return KorvaneCommon::UI::SettingsUI::IsHasteAI(); }
    static bool IsShowEndTurnConfirmation() { return KorvaneCommon::UI::SettingsUI::IsShowEndTurnConfirmation(); }
    static void OnDontShowEndTurnDialogClick(bool isNotShow) {
        KorvaneCommon::UI::SettingsUI::OnDontShowEndTurnDialogClick(isNotShow);
    }
    // The lobby, connection and battle scenes call this when they start; the
    // mute state has no stored form of its own, so there is nothing to load.
    static void LoadMuteState() {}
    // Opens the game's store page in the browser; without an address set,
    // logs a warning and opens nothing.
    static void OpenGameStorePage();
};
