/*
 * Connects an input script to the running game: the runner plays the script and asks this host
 * about the HUD, lobby screens, cell positions and pictures. BattleHudLetsThePlayerAct is shared
 * with the recorder, so recorded and played waits use the same test.
 */
#include "app/ScriptedInput.h"

#include "app/BoardTaps.h"
#include "battle/GameLogic.h"
#include "battle/BattleHud.h"
#include "engine/GameObject.h"
#include "lobby/LobbyUI.h"
#include "lobby/SwitchableScreen.h"

namespace korv::app {

using korv::client::GameLogic;

ScriptedInput::ScriptedInput(const std::string& path, WritePicture writePicture)
    : writePicture_(std::move(writePicture)),
      runner_(std::make_unique<korv::engine::InputScriptRunner>(korv::engine::InputScript::Load(path), *this)) {}

// An unfinished wait counts as a fault too, so the result is meaningful once the run has ended; in
// mid-run a wait is normal.
std::optional<std::string> ScriptedInput::Fault() const {
    if (!runner_->failure().empty()) return "input: " + runner_->failure();
    if (const std::optional<int> line = runner_->WaitingLine()) return "input: waiting at line " + std::to_string(*line);
    return std::nullopt;
}

// The test the tutorial asks of the HUD: no turn awaited, every hand card at
// rest, no game message shown or queued, the unit control panel shown.
bool BattleHudLetsThePlayerAct() {
    const GameLogic* battle = GameLogic::Get();
    const korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    // Testing hud first also covers battle, since hud is null whenever there is no battle.
    return hud && battle->IsStarted() && !battle->IsWaitingForTurn() && hud->IsCardAnimationEnd() &&
           !hud->IsShowsGameMessage() && !hud->NeedShowGameMessage() && hud->IsUnitControlsVisible();
}

bool ScriptedInput::HudReady() { return BattleHudLetsThePlayerAct(); }
bool ScriptedInput::ScreenResting(const std::string& name) {
    // Asked before Instance, so that outside the lobby the answer is plainly no.
    if (!korv::client::LobbyUI::IsExists()) return false;
    const korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance();
    const KorvaneCommon::UI::SwitchableScreen* current = lobby->CurrentScreen();
    // A next screen means a switch is still under way, even though the current one already has the
    // right name.
    if (!current || current->gameObject()->name() != name || lobby->NextScreen()) return false;
    const korv::engine::GameObject* fade = lobby->_backgroundFade.get();
    // A lobby without a fade object counts as resting; otherwise the fade must have gone inactive.
    return !fade || !fade->activeInHierarchy();
}

std::optional<korv::engine::Vector2> ScriptedInput::CellPoint(int i, int j, std::string& error) {
    GameLogic* battle = GameLogic::Get();
    if (!battle) {
        error = "no battle to tap a cell of";
        return std::nullopt;
    }
    return CellTapPoint(*battle, i, j, error);
}

bool ScriptedInput::Screenshot(const std::string& file, std::string& error) { return writePicture_(file, error); }

}  // namespace korv::app
