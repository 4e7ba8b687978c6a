// A level file read by the board's reader, placed units included (three unit
// definitions are known): what reads holds only grid cells as neighbours and
// spawn cells, and facings of the four directions.

#include <exception>

#include "data/tables/UnitsDB.h"
#include "fuzz/FuzzSupport.h"
#include "rules/board/LevelData.h"

using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;

namespace {

// Fills the units table with ids 1 to 3, one of each type, so that a level file placing one of
// these ids finds a definition.
void KnowUnits() {
    std::vector<UnitData> units;
    for (auto [id, type] : {std::pair{1, KorvaneServer::ServerUnitEnums::UnitType::Unit}, std::pair{2, KorvaneServer::ServerUnitEnums::UnitType::Mine},
                            std::pair{3, KorvaneServer::ServerUnitEnums::UnitType::StaticUnit}}) {
        UnitData unit;
        unit.id = id;
        unit.type = type;
        unit.health = 10;
        unit.size = id;  // sizes 1 to 3
        unit.maxHealthCoeff2 = 1.0f;
        units.push_back(unit);
    }
    UnitsDB::SetItems(std::move(units));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs KnowUnits once per process, on the first input and before any
    // board is read.
    static const bool known = (KnowUnits(), true);
    (void)known;
    korv::fuzz::QuietLog quiet;
    // The same bytes are read in both modes, each with a new board and stream, so nothing carries
    // over from the first reading.
    for (bool isSavedGame : {true, false}) {
        LevelData board(nullptr, nullptr, nullptr, -1);
        try {
            korv::MemoryStream stream(korv::Bytes(data, data + size));
            board.Init(stream, isSavedGame);
        } catch (const std::exception&) {
            // Goes on to the other mode: bytes refused as a saved game may still read as a plain
            // level.
            continue;
        }
        // Compares addresses, not coordinates: a neighbour must be the very object the grid
        // returns for its i and j, and a null one fails before it is dereferenced.
        for (const auto& cell : board.FileCells())
            for (const auto* n : cell.neighbours)
                korv::fuzz::Expect(n && board.GetCell(n->i, n->j) == n, "a neighbour is not a grid cell");
        for (const auto& spawner : board.spawners) {
            // Cells and directions are parallel lists, one facing per spawn cell.
            korv::fuzz::Expect(spawner.cells.size() == spawner.directions.size(), "spawn cells without facings");
            for (const auto* cell : spawner.cells) korv::fuzz::Expect(cell != nullptr, "a spawn cell is missing");
            for (auto d : spawner.directions)
                korv::fuzz::Expect(static_cast<int32_t>(d) <= 3, "a facing is no direction");
        }
        for (const auto* unit : board.units)
            korv::fuzz::Expect(static_cast<int32_t>(unit->direction) <= 3, "a placed unit faces no direction");
    }
    return 0;
}
