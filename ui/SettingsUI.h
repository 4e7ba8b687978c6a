#pragma once
// The settings screen's class-wide calls that other scenes make.

#include <string>

class SettingsUI {
public:
    static constexpr const char* HASTE_AI_KEY = "haste_ai";

    // The enemy-haste option: "haste_ai" is 1 (0 when missing).
    static bool IsHasteAI();
    // The address of the game's page in the store (a build setting).
    static inline std::string gameStorePageUrl;

    // The lobby, connection and battle scenes call this when they start; the
    // mute state has no stored form, so there is nothing to load.
    static void LoadMuteState() {}
    // Opens the game's store page in the browser; without an address set,
    // logs a warning and opens nothing.
    static void OpenGameStorePage();
};
