#pragma once
// Unit definitions and boards for the rules tests: a soldier (id 1), an AI
// soldier (2), a barrel (3), a mine (4), a static wreck (5) and soldiers of
// size 2 (6) and 3 (7), all of health 10 at every level.

#include <memory>
#include <vector>

#include "core/Stream.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "support/LevelBytes.h"

namespace korv::testing {

inline KorvaneServer::GameData::UnitData MakeUnitData(int32_t id, KorvaneServer::ServerUnit::UnitType type,
                                                       int32_t size = 1, int32_t visibility = 3) {
    KorvaneServer::GameData::UnitData unit;
    unit.id = id;
    unit.type = type;
    unit.health = 10;
    unit.size = size;
    unit.movePoints = 3;
    unit.visibilityRange = visibility;
    unit.maxHealthCoeff2 = 1.0f;
    unit.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::None;
    return unit;
}

// Fills UnitsDB with the fixture definitions for the scope.
class BoardUnits {
public:
    BoardUnits() {
        using T = KorvaneServer::ServerUnit::UnitType;
        KorvaneServer::GameData::UnitsDB::SetItems({MakeUnitData(1, T::Unit), MakeUnitData(2, T::UnitWithAI),
                                                    MakeUnitData(3, T::Barrel), MakeUnitData(4, T::Mine),
                                                    MakeUnitData(5, T::StaticUnit), MakeUnitData(6, T::Unit, 2),
                                                    MakeUnitData(7, T::Unit, 3)});
    }
    ~BoardUnits() { KorvaneServer::GameData::UnitsDB::SetItems({}); }
};

// A client-side board (no engine) read from the level.
inline std::unique_ptr<KorvaneServer::GameData::LevelData> LoadBoard(const LevelBytes& level,
                                                                      bool isSavedGame = false) {
    auto board = std::make_unique<KorvaneServer::GameData::LevelData>(nullptr, nullptr, nullptr, -1);
    MemoryStream stream(level.Build());
    board->Init(stream, isSavedGame);
    return board;
}

}  // namespace korv::testing
