#pragma once
// The main lobby screen, the lobby's hub and default screen. For now the base
// screen's behaviour with its kind, and the class-wide rule of whether the
// lobby may show its special buttons (offers, daily rewards, shop alerts).

#include "lobby/SwitchableScreen.h"

class MainLobbyScreen : public KorvaneCommon::UI::SwitchableScreen {
public:
    static void RegisterType();

    KorvaneCommon::SwitchableScreenTypes ScreenType() const override { return KorvaneCommon::SwitchableScreenTypes::MAIN_LOBBY; }

    // An account is signed in and has completed the offers challenge (a game parameter).
    static bool CanShowSpecialButtons();
};
