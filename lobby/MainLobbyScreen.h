#pragma once
// The main lobby screen. For now its class-wide rule only: whether the lobby
// may show its special buttons (offers, daily rewards, shop alerts).

class MainLobbyScreen {
public:
    // An account is signed in and has completed the offers challenge (a game parameter).
    static bool CanShowSpecialButtons();
};
