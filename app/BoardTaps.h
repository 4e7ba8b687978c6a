#pragma once
// What a tap on the battle's board picks: the screen point of a board cell
// and the scene object a ray through a screen point hits, as the board's
// selections pick them. Shared by the --autoplay driver and the --input runner.

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace korv::app
