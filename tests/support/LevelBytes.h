/*
 * Holds a level as plain lists that a test fills by hand or starts from an open grid, then turns
 * them into one byte array. Nothing is written until Build, which walks the lists in a fixed
 * order: header, cells, links, spawners, units, zones. Each list goes out behind its own count, so
 * a test adds a record by appending to a list. Build changes no field, so a level can be altered
 * and built again.
 */
#pragma once
// Builds level files for tests, record by record, in the file's layout.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"

namespace korv::testing {

struct LevelBytes {
    struct Cell {
        uint8_t i, j;
        bool isBusy = false, isShootable = true, canJumpOver = true;
    };
    struct SpawnCell {
        uint8_t i, j, direction = 0;
    };
    struct Spawner {
        int32_t questObjectId = 0, team = 0, unitsQuestObjectId = 0, spawnUnitsCount = 1;
        bool spawnOnStart = false, isPlayerSpawn = false;
        uint8_t aiBehavior = 0;
        std::vector<SpawnCell> cells;
        // Run parallel to each other by index; levels and weights may be shorter than units, and
        // Build fills the gaps.
        std::vector<int32_t> units, levels, weights;
    };
    struct Unit {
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
        std::vector<std::pair<uint8_t, uint8_t>> cells;
    };

    // Only the version byte follows this value: Build writes the same layout whatever it is.
    uint8_t version = 10;
    int32_t cellNumI = 0, cellNumJ = 0;
    std::vector<Cell> cells;
    // Each entry must hold exactly four bytes, since no length is written per link and a longer or
    // shorter one would shift everything after it.
    std::vector<std::vector<uint8_t>> links;  // i1, j1, i2, j2
    std::vector<Spawner> spawners;
    std::vector<Unit> units;
    std::vector<Zone> zones;

    // An open grid of that size, every cell linked to its grid neighbours.
    static LevelBytes OpenGrid(int32_t numI, int32_t numJ) {
        LevelBytes level;
        level.cellNumI = numI;
        level.cellNumJ = numJ;
        for (int32_t i = 0; i < numI; ++i)
            for (int32_t j = 0; j < numJ; ++j) {
                // The flags keep their defaults: not busy, shootable, can be jumped over.
                level.cells.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
                // Linking only towards higher indexes gives each neighbouring pair one link: a 2
                // by 3 grid gets 6 cells and 7 links.
                if (i + 1 < numI) level.Link(i, j, i + 1, j);
                if (j + 1 < numJ) level.Link(i, j, i, j + 1);
            }
        return level;
    }
    void Link(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
        // Indexes are cut to one byte, so 256 would become 0.
        links.push_back({static_cast<uint8_t>(i1), static_cast<uint8_t>(j1), static_cast<uint8_t>(i2),
                         static_cast<uint8_t>(j2)});
    }

    Bytes Build() const {
        MemoryStream stream;
        BinaryWriter w(stream);
        auto count = [&](size_t n) { w.Write(static_cast<int32_t>(n)); };
        w.Write(version);
        w.Write(int32_t{0});
        w.Write(int32_t{0});
        // Written as set, with no comparison against the cells list, so a level built by hand sets
        // both sizes itself.
        w.Write(cellNumI);
        w.Write(cellNumJ);
        count(cells.size());
        for (const Cell& c : cells) {
            w.Write(c.i);
            w.Write(c.j);
            w.Write(c.isBusy);
            w.Write(c.isShootable);
            w.Write(c.canJumpOver);
        }
        count(links.size());
        for (const auto& l : links)
            for (uint8_t b : l) w.Write(b);
        count(spawners.size());
        for (const Spawner& s : spawners) {
            w.Write(s.questObjectId);
            w.Write(s.team);
            w.Write(s.unitsQuestObjectId);
            w.Write(s.spawnUnitsCount);
            w.Write(s.spawnOnStart);
            w.Write(s.isPlayerSpawn);
            w.Write(s.aiBehavior);
            count(s.cells.size());
            for (const SpawnCell& c : s.cells) {
                w.Write(c.i);
                w.Write(c.j);
                w.Write(c.direction);
            }
            count(s.units.size());
            for (int32_t v : s.units) w.Write(v);
            // One count serves all three lists, so levels and weights are written to the length of
            // units, with 0 and 1 for missing entries and surplus ones dropped. Units {5, 6} with
            // levels {3} and no weights give 2, 5, 6, 3, 0, 1, 1.
            for (size_t n = 0; n < s.units.size(); ++n) w.Write(n < s.levels.size() ? s.levels[n] : 0);
            for (size_t n = 0; n < s.units.size(); ++n) w.Write(n < s.weights.size() ? s.weights[n] : 1);
        }
        count(units.size());
        for (const Unit& u : units) {
            w.Write(u.questObjectId);
            w.Write(u.i);
            w.Write(u.j);
            w.Write(u.team);
            w.Write(u.direction);
            w.Write(u.unitId);
            w.Write(u.creepGroup);
            w.Write(u.aiBehavior);
        }
        count(zones.size());
        for (const Zone& z : zones) {
            w.Write(z.questObjectId);
            w.Write(z.reactOnLastStep);
            count(z.cells.size());
            for (const auto& [i, j] : z.cells) {
                w.Write(i);
                w.Write(j);
            }
        }
        return stream.ToArray();
    }
};

}  // namespace korv::testing
