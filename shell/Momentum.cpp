/*
 * Applies drag moves and decay to a velocity, treating each axis on its own.
 */
#include "shell/Momentum.h"

namespace {

bool Stopped(float component) { return component > -Momentum::MINIMAL_MOVEMENT && component < Momentum::MINIMAL_MOVEMENT; }

// With factor 0.5, velocity 2 and move 4 this gives 3; from rest the move is taken whole,
// undamped.
float Added(float current, float move, float factor) { return Stopped(current) ? move : factor * (move + current); }

}  // namespace

void Momentum::AddMove(korv::engine::Vector3 move) {
    val = {Added(val.x, move.x, momentumBreak), Added(val.y, move.y, momentumBreak),
           Added(val.z, move.z, momentumBreak)};
}

void Momentum::Update(float) { val = val * momentumBreak; }

bool Momentum::IsMomentumLeft() const { return !Stopped(val.x) || !Stopped(val.y) || !Stopped(val.z); }
