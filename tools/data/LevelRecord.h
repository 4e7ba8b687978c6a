#pragma once
// The records of a level file as they stand, for the data tool: read, written
// and turned to and from the JSON source "<scene>.level.json". The client
// reads level files with the board's own reader (LevelData::Init).
//
// Source shape (an object, keys in this order):
//   "version" (10), "reserved" [int, int], "size" [cellNumI, cellNumJ],
//   "cells" [[i, j, isBusy, isShootable, canJumpOver], ...],
//   "links" [[i1, j1, i2, j2], ...],
//   "spawners" [{"questObjectId", "team", "unitsQuestObjectId", "spawnUnitsCount",
//                "spawnOnStart", "isPlayerSpawn", "aiBehavior",
//                "cells" [[i, j, direction], ...], "units" [...], "unitsLevel" [...],
//                "unitsWeight" [...]}],
//   "units" [{"questObjectId", "i", "j", "team", "direction", "unitId", "creepGroup", "aiBehavior"}],
//   "zones" [{"questObjectId", "reactOnLastStep", "cells" [[i, j], ...]}]
// Positions and other byte fields are 0 to 255; a direction is a name of
// ServerUnit::Direction or its number, an AI behaviour a name of
// Brain::BehaviorType or a number.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

struct LevelRecord {
    struct Spawner {
        int32_t questObjectId = 0, team = 0, unitsQuestObjectId = 0, spawnUnitsCount = 0;
        bool spawnOnStart = false, isPlayerSpawn = false;
        uint8_t aiBehavior = 0;
        std::vector<std::array<uint8_t, 3>> cells;  // i, j, direction
        std::vector<int32_t> units, unitsLevel, unitsWeight;
    };
    struct PlacedUnit {
        int32_t questObjectId = 0;
        uint8_t i = 0, j = 0;
        int32_t team = 0;
        uint8_t direction = 0;
        int32_t unitId = 0, creepGroup = 0;
        uint8_t aiBehavior = 0;
    };
    struct Zone {
        int32_t questObjectId = 0;
        bool reactOnLastStep = false;
        std::vector<std::array<uint8_t, 2>> cells;
    };

    uint8_t version = 10;
    std::array<int32_t, 2> reserved{};
    int32_t cellNumI = 0, cellNumJ = 0;
    std::vector<std::array<uint8_t, 5>> cells;  // i, j, isBusy, isShootable, canJumpOver
    std::vector<std::array<uint8_t, 4>> links;
    std::vector<Spawner> spawners;
    std::vector<PlacedUnit> units;
    std::vector<Zone> zones;
};

LevelRecord ReadLevelRecord(std::span<const uint8_t> bytes);
Bytes WriteLevelRecord(const LevelRecord& level);
LevelRecord LevelFromJson(const Json& source);
Json LevelToJson(const LevelRecord& level);

}  // namespace korv::dataexport
