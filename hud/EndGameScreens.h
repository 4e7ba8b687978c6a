#pragma once
// The leave buttons the battle-end screens share ("Restart" and "Exit",
// through the battle screen's restart and exit). The victory and defeat
// screens are in hud/EndGameScreenUI.h, the after-mission screen in
// hud/VictoryChallengesScreenUI.h.

#include "engine/Component.h"

namespace KorvaneCommon::UI {

// The leave buttons of an end screen, bound once to the scene's battle screen.
class EndScreenLeaveButtons {
public:
    static void Bind(korv::engine::Behaviour& screen);
    static void Restart(korv::engine::Behaviour& screen);
    static void Exit(korv::engine::Behaviour& screen);
};

}  // namespace KorvaneCommon::UI
