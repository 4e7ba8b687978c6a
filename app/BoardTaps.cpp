/*
 * Converts between board cells and screen points through the battle's main camera, and reads what
 * a selection offers from the cells' current materials. CellTapPoint projects a cell to the screen
 * and sends the point back through UnderHudWidget, BoardCellAt and PickAt, so a point is returned
 * only when the ray comes back to the same cell. Materials change as selections open and close, so
 * an answer read from them holds just for the moment of the call. Nothing here queues a tap; that
 * is left to the caller.
 */
#include "app/BoardTaps.h"

#include <cstdlib>
#include <limits>

#include "battle/GameLogic.h"
#include "battle/logic/LogicProcessor.h"
#include "battle/units/Unit.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitDirection.h"

namespace korv::app {

namespace engine = korv::engine;

engine::GameObject* PickAt(const engine::Camera& camera, engine::Vector3 screen, int mask) {
    const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
    engine::RaycastHit hit;
    // The ray has no length limit, so a cell's distance from the camera never rules it out.
    if (!engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), mask) || !hit.collider) return nullptr;
    return hit.collider->gameObject();
}

bool UnderHudWidget(engine::Vector3 screen) {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without a current event system no widget can take the tap, so the point counts as free.
    return events && !events->RaycastAll({screen.x, screen.y}).empty();
}

Cell* BoardCellAt(korv::client::GameLogic& battle, engine::Vector3 screen) {
    const engine::Camera* camera = battle.MainCamera();
    if (!camera || !battle.Map()) return nullptr;
    engine::GameObject* picked = PickAt(*camera, screen, engine::World::Current().settings().GetMask({"Cell"}));
    // The cell is looked up by the picked object's own position, not by the point the ray hit, so
    // a hit near the edge of a collider still gives that object's cell.
    return picked ? battle.Map()->FindCell(picked->transform()->position()) : nullptr;
}

// `error` is written on failure only; after a success it still holds whatever the caller had in
// it.
std::optional<engine::Vector2> CellTapPoint(korv::client::GameLogic& battle, int32_t i, int32_t j, std::string& error) {
    const std::string cell = korv::Format("cell ({0}, {1})", i, j);
    const engine::Camera* camera = battle.MainCamera();
    const Cell* target = battle.Map() ? battle.Map()->GetCell(i, j) : nullptr;
    if (!camera || !battle.Map()) {
        error = "no board to tap " + cell + " on";
        return std::nullopt;
    }
    if (!target) {
        error = "the board has no " + cell;
        return std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position);
    // A z of zero or less means the point is not in front of the camera, where x and y could still
    // fall inside the screen. The upper bounds are exclusive: at a width of 1280 pixels, x =
    // 1279.5 passes and 1280 does not.
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(camera->pixelWidth()) ||
        screen.y >= static_cast<float>(camera->pixelHeight())) {
        error = cell + " is off the screen";
        return std::nullopt;
    }
    if (UnderHudWidget(screen)) {
        error = cell + " lies under a HUD widget";
        return std::nullopt;
    }
    const Cell* under = BoardCellAt(battle, screen);
    // Compares cell pointers, so another cell whose collider lies in front of the target along the
    // ray is caught here and named in the error.
    if (under != target) {
        error = under ? korv::Format("a tap on {0} picks cell ({1}, {2})", cell, under->i, under->j) : "a tap on " + cell + " picks no cell";
        return std::nullopt;
    }
    return engine::Vector2{screen.x, screen.y};
}

void FacingStep(int32_t direction, int32_t& di, int32_t& dj) {
    using KorvaneServer::UnitDirection;
    // Zeroed first, so a value that is none of the four directions gives no step. From cell (3,
    // 4), Up leads to (3, 5) and Left to (2, 4).
    di = dj = 0;
    switch (static_cast<UnitDirection>(direction)) {
        case UnitDirection::Up: dj = 1; break;
        case UnitDirection::Down: dj = -1; break;
        case UnitDirection::Right: di = 1; break;
        case UnitDirection::Left: di = -1; break;
    }
}

bool ShowsChoice(const Cell& cell) {
    using M = Cell::Materials;
    // A cell that is merely offered, such as one with MoveNormal, gives false, which tells a
    // selection that has taken a tap from one still waiting for it.
    const M m = cell.currentMaterial();
    return m == M::MoveSelected || m == M::MoveEnd || m == M::TargetSelected || m == M::TargetSelectedFriend ||
           m == M::ArrowUpSelected || m == M::ArrowRightSelected || m == M::ArrowDownSelected ||
           m == M::ArrowLeftSelected;
}

// Spawn and kill events held by the processor are not looked at here, unlike in
// BoardCheck::IsIdle, so true does not mean that the board can be compared yet.
bool OwnTurnSettled(const korv::client::GameLogic& battle) {
    const Unit* unit = battle.GetCurrentUnit();
    return battle.IsStarted() && !battle.IsMissionStarting() && !battle.IsWaitingForTurn() &&
           !battle.IsWaitingEndTurnResponse() && unit && !unit->IsDead() && unit->team == battle.Team() &&
           !unit->IsControllerByAi() && unit->GetServerUnit() && !battle.GetLogicProcessor().IsWorking() &&
           battle.DelayedEvents().empty() && KorvaneServer::ServerRequest::DelayedRequests().empty();
}

std::optional<std::pair<int32_t, int32_t>> OfferedCellOfTheTarget(korv::client::GameLogic& battle, int32_t i, int32_t j) {
    CellMap* map = battle.Map();
    const Cell* goal = map ? map->GetCell(i, j) : nullptr;
    // None also comes back when the cell already shows a material, so the caller can keep its goal
    // in that case.
    if (!goal || goal->currentMaterial() != Cell::Materials::None) return std::nullopt;
    const KorvaneServer::GameData::LevelData* level = battle.GetLevel();
    const KorvaneServer::GameData::CellData* data = level ? level->GetCell(i, j) : nullptr;
    const KorvaneServer::ServerUnit* occupant = data ? data->occupant() : nullptr;
    if (!occupant) return std::nullopt;
    // The occupant comes from the level's data but the materials from the scene's map, joined by
    // the same (i, j). If a unit covers (2, 2) and (2, 3) and only (2, 3) is lit, a goal of (2, 2)
    // becomes (2, 3).
    for (const KorvaneServer::GameData::CellData* cell : occupant->GetOccupiedCells()) {
        const Cell* shown = cell ? map->GetCell(cell->i, cell->j) : nullptr;
        if (shown && shown->currentMaterial() != Cell::Materials::None) return std::make_pair(cell->i, cell->j);
    }
    return std::nullopt;
}

std::optional<std::pair<int32_t, int32_t>> NearestOfferedMoveCell(korv::client::GameLogic& battle, int32_t i, int32_t j) {
    CellMap* map = battle.Map();
    const Cell* goal = map ? map->GetCell(i, j) : nullptr;
    // A goal the map does not have still goes on to the search; only a missing map or a goal
    // already offered ends it here.
    if (!map || (goal && goal->currentMaterial() == Cell::Materials::MoveNormal)) return std::nullopt;
    std::optional<std::pair<int32_t, int32_t>> nearest;
    int32_t best = 0;
    for (const korv::engine::Ref<Cell>& handle : map->Cells()) {
        const Cell* cell = handle.get();
        if (!cell || cell->currentMaterial() != Cell::Materials::MoveNormal) continue;
        const int32_t steps = std::abs(cell->i - i) + std::abs(cell->j - j);
        // `best` starts at 0, so without the test of `nearest` no cell would ever be taken. For a
        // goal of (5, 5), cell (4, 4) is 2 steps away and a later (5, 7), also 2, does not replace
        // it, but (5, 4) with 1 step does.
        if (nearest && steps >= best) continue;
        nearest = std::make_pair(cell->i, cell->j);
        best = steps;
    }
    return nearest;
}

}  // namespace korv::app
