#pragma once
// The settings screen's class-wide calls that other scenes make.

class SettingsUI {
public:
    // The lobby, connection and battle scenes call this when they start; the
    // mute state has no stored form, so there is nothing to load.
    static void LoadMuteState() {}
};
