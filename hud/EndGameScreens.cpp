/*
 * Sends the clicks of the buttons named Restart and Exit on a battle-end screen to the battle
 * screen, which is looked up at each click. When none is found, the click does nothing.
 */
#include "hud/EndGameScreens.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "hud/GameUI.h"
#include "ui/ButtonBindings.h"

namespace KorvaneCommon::UI {

namespace {

korv::client::GameUI* BattleScreenOf(korv::engine::Behaviour& screen) {
    if (auto* hud = screen.gameObject()->GetComponentInParent<korv::client::GameUI>()) return hud;
    return korv::engine::FindObjectOfType<korv::client::GameUI>();
}

}  // namespace

void EndScreenLeaveButtons::Bind(korv::engine::Behaviour& screen) {
    // Both handlers hold the screen by reference, so it must live as long as the buttons can call
    // them.
    ButtonBindings::BindByName(screen.gameObject(),
                               {{"Restart", [&screen] { Restart(screen); }}, {"Exit", [&screen] { Exit(screen); }}});
}

void EndScreenLeaveButtons::Restart(korv::engine::Behaviour& screen) {
    if (korv::client::GameUI* hud = BattleScreenOf(screen)) hud->OnRestartClick();
}

void EndScreenLeaveButtons::Exit(korv::engine::Behaviour& screen) {
    if (korv::client::GameUI* hud = BattleScreenOf(screen)) hud->OnExitClick();
}

}  // namespace KorvaneCommon::UI
