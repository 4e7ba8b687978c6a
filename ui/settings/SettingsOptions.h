#pragma once
// The writers of the player's options that every settings window shares:
// each stores its option, saves the preferences at once, and applies it live
// where the battle object it concerns exists. Also the sign-in change, which
// stores how to sign in and returns to the connection scene.

#include <optional>

namespace KorvaneCommon::UI {

struct SettingsOptions {
    // "mute_music" (isMusic) or "mute_sound": 1 when muted.
    static void StoreMute(bool isMusic, bool isMute);
    // "visible_grid"; a cell map in the scene redraws its grid.
    static void StoreGrid(bool visible);
    // "haste_ai"; the AI haste manager, when there is one, is told.
    static void StoreHasteAi(bool on);
    static void StoreEndTurn(bool confirm);
    static void StoreInitiativeBar(bool visible);
    static void StoreTeamPanels(bool visible);
    static void StoreEffectsBar(bool visible);
    // Stores "should_login_to_gps" (and "login_to_gps_silent" when given),
    // saves, disconnects from the game server and loads the connection scene.
    static void SignInAgain(int shouldLogin, std::optional<bool> loginIsSilent);
};

}  // namespace KorvaneCommon::UI
