#pragma once
// The client's project settings: its named layers and tags (a weapon's
// contact collider is tagged "WeaponCollider"), its build scenes and its
// fixed time step. The client and the scene tool make their worlds with them.

#include <string>
#include <vector>

#include "engine/ProjectSettings.h"

korv::engine::ProjectSettings ClientProjectSettings(std::vector<std::string> scenes = {}, float fixedTimeStep = 0.02f);
