#pragma once
// What a tap on the battle's board picks: the screen point of a board cell
// and the scene object a ray through a screen point hits, as the board's
// selections pick them; and what a player who gives a command by taps reads
// of the board. Shared by the --autoplay driver, the --input runner and the
// HUD player tool.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/maths/Vector.h"

class Cell;

namespace korv::engine {
class Camera;
class GameObject;
}
namespace korv::client {
class GameLogic;
}

namespace korv::app {

// The scene object a ray through the screen point hits first on the layers of the mask.
korv::engine::GameObject* PickAt(const korv::engine::Camera& camera, korv::engine::Vector3 screen, int mask);
// Whether a HUD widget that takes taps lies over the screen point (a tap there would reach it too).
bool UnderHudWidget(korv::engine::Vector3 screen);
// The board cell a tap at the screen point selects (the layer "Cell"), or none.
Cell* BoardCellAt(korv::client::GameLogic& battle, korv::engine::Vector3 screen);
// The screen point of the cell's centre when a tap there selects that very cell;
// else none, with `error` saying why (no board, no such cell, off the screen, under a HUD widget,
// another cell under it).
std::optional<korv::engine::Vector2> CellTapPoint(korv::client::GameLogic& battle, int32_t i, int32_t j, std::string& error);

// The board step of a facing: Up +j, Down -j, Right +i, Left -i.
void FacingStep(int32_t direction, int32_t& di, int32_t& dj);
// Whether the cell shows a choice of the open selection (a move, a target or a facing arrow).
bool ShowsChoice(const Cell& cell);
// Whether this client's own unit is up and the battle waits for its command: nothing
// playing, queued or awaited.
bool OwnTurnSettled(const korv::client::GameLogic& battle);
// When the cell (i, j) shows no choice but the unit standing on it does on another of its
// cells, that cell: the one a tap on the unit takes.
std::optional<std::pair<int32_t, int32_t>> OfferedCellOfTheTarget(korv::client::GameLogic& battle, int32_t i, int32_t j);
// When the open move selection offers cells but not (i, j), the offered cell nearest to it
// (fewest steps along i and j; of equally near ones the first in the board's order). The walk's
// range follows the grid's sides, while a route the AI plans may take the level's diagonal links.
std::optional<std::pair<int32_t, int32_t>> NearestOfferedMoveCell(korv::client::GameLogic& battle, int32_t i, int32_t j);

}  // namespace korv::app
