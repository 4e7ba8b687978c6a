#pragma once
// The data tool's level scenes: the scene file of a level, made from its level
// source and its layout (tools/data/LevelLayout.h):
//   - "CameraRoot", the camera rig's pivot on the board's centre, with "Main
//     Camera" above it (the rig, its shaker, path flights and occlusion fading;
//     zoom 16.48 in 8 to 24; the rage look's grey and colour-grading effects
//     and their controller) and the rage look's camera "BloodAndFX" (off, layer
//     "BloodAndFX" only), and "Directional Light";
//   - "GameLogic": the battle controller (by its component type) with the
//     scene's MissionParams (sceneIdReadOnly the mission id);
//   - "Board": the CellMap of the level's size and, under it, a cell per level
//     cell at ((i + 0.5)·size, 0, (j + 0.5)·size) from the cell template with the
//     cell's flags, linked to its neighbours by the cell generator, and the
//     checker tiles of the level's squares;
//   - "MaterialManager" and "WeaponManager" (the weapon templates) from their
//     templates, "SpawnObjectManager" (the pool), "UnitsManager" with every unit model;
//   - "Spawner_00"... in level order, on their cells with their unit models (a
//     player spawner spawns at the start: the engine places the squad then);
//   - "Unit_01"... the placed units in level order, each its model's template
//     on its cell, turned to its facing, with its quest object id and team.
//   - then the rig's parts: "CameraBounds" (a box round the board), "CameraPaths",
//     "AttackCamera" (the attack camera on "Animators/Camera/AttackCamera") with
//     "AttackCameraEvents", the scene's "InputManager", and "CameraHideWall" on
//     the layer "CameraHide" before the player's squad, and the
//     "QuickTimeEventManager" with its screen "Prefabs/UI/QuickTimeEvent".
// A unit data id without a model template or a cell off the level throws
// InvalidDataException naming the object; a bad template, one naming its file.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/data/LevelRecord.h"
#include "tools/data/LevelLayout.h"

namespace korv::engine {
class World;
}

namespace korv::dataexport {

// The scene's JSON, made in the world (the client types registered); the
// layout's folders are taken relative to layoutFolder.
nlohmann::json MakeLevelScene(engine::World& world, const LevelRecord& level, const LevelLayout& layout,
                              const std::string& layoutFolder);

// The unit model names the scene makes at run time (its spawners' lists, then
// the units manager's), each once, in first-use order: the scene's entry of the
// bundle data's units in scenes. Its placed units are in the scene itself.
std::vector<std::string> LevelSceneUnitModels(const nlohmann::json& scene);

// The command: reads both sources, writes the scene to out (a folder gets
// "<scene>.scene.json", the scene named after the level file), atomically.
// Errors throw; those of the scene name the level file first.
void WriteLevelScene(const std::string& levelFile, const std::string& layoutFile, const std::string& out);

}  // namespace korv::dataexport
