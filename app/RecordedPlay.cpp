/*
 * Feeds the primary pointer to an input recorder once per frame and answers its questions about
 * the battle: whether the HUD is ready and which cell lies under a point.
 */
#include "app/RecordedPlay.h"

#include "app/BoardTaps.h"
#include "app/ScriptedInput.h"
#include "battle/GameLogic.h"
#include "battle/units/Cell.h"
#include "engine/World.h"

namespace korv::app {

namespace engine = korv::engine;

RecordedPlay::RecordedPlay(engine::World& world, std::string path) : path_(std::move(path)), recorder_(*this) {
    engine::InputState& input = world.Service<engine::InputState>();
    // After the input state has taken the frame's events, before anything acts on them.
    world.AddPhaseWork(engine::FramePhase::Input, [this, &input] { recorder_.Observe(input.primaryPointer()); });
}

bool RecordedPlay::HudReady() { return BattleHudLetsThePlayerAct(); }

std::optional<std::pair<int, int>> RecordedPlay::CellAt(engine::Vector2 point) {
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    const Cell* cell = battle ? BoardCellAt(*battle, {point.x, point.y, 0}) : nullptr;
    if (!cell) return std::nullopt;
    std::string error;
    // The error text is dropped on purpose: a cell that cannot be tapped again is simply reported
    // as no cell.
    if (!CellTapPoint(*battle, cell->i, cell->j, error)) return std::nullopt;
    return std::pair<int, int>{cell->i, cell->j};
}

}  // namespace korv::app
