#pragma once
// What a level scene needs beyond its level file, for the data tool's scene
// command: the mission it belongs to, the cell size, where the board and unit
// templates are, and the camera's view of the board. Source
// "<scene>.layout.json", an object:
//   "missionId"      int, 1 or more: the scene's mission (the controller's MissionParams)
//   "cellSize"       number from 0.001 to 100 (default 1)
//   "resources"      folder of the board templates ("Prefabs/Battle/Cell",
//                    "Prefabs/Battle/CheckerTile", "Prefabs/Battle/MaterialManager")
//                    and the materials they name, relative to the layout file
//   "unitTemplates"  folder of the unit model templates "<Model>.template.json",
//                    relative to the layout file; each names its data id in Unit.prefabId
//   "camera"         optional {"tilt": degrees 10 to 90 (default 55), "fieldOfView":
//                    degrees 10 to 120 (default 50), "background": "#RRGGBBAA"}
// Unknown keys, a missing required key or a value of the wrong kind or range
// throw InvalidDataException naming the file and the key.

#include <cstdint>
#include <span>
#include <string>

namespace korv::dataexport {

struct LevelLayout {
    int32_t missionId = 0;
    float cellSize = 1;
    std::string resources;
    std::string unitTemplates;
    float cameraTilt = 55;
    float cameraFieldOfView = 50;
    std::string cameraBackground = "#14171CFF";
};

LevelLayout ReadLevelLayout(std::span<const uint8_t> bytes, const std::string& fileName);

}  // namespace korv::dataexport
