#pragma once
// Registers the component types of the battle scene's views that scene and
// template files place: the board (cells, the cell map, the material
// catalogue, the board generator), the unit view and its siblings, the
// battle managers and the quest-object kinds. Once per process; again does
// nothing.

void RegisterBattleViewTypes();
