#pragma once
// The rules board of the HUD panel benchmarks: a 6 × 6 open level whose units
// are all of one soldier row (id 1, health 10). The units table is emptied
// when the board goes.

#include <memory>

#include "core/Stream.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "tests/support/LevelBytes.h"

struct SoldierBoard {
    std::unique_ptr<KorvaneServer::GameData::LevelData> board;

    SoldierBoard() {
        using KorvaneServer::GameData::UnitData;
        UnitData soldier;
        soldier.id = 1;
        soldier.type = KorvaneServer::ServerUnit::UnitType::Unit;
        soldier.health = 10;
        soldier.size = 1;
        soldier.maxHealthCoeff2 = 1.0f;
        KorvaneServer::GameData::UnitsDB::SetItems({soldier});
        board = std::make_unique<KorvaneServer::GameData::LevelData>(nullptr, nullptr, nullptr, -1);
        korv::MemoryStream stream(korv::testing::LevelBytes::OpenGrid(6, 6).Build());
        board->Init(stream, false);
    }
    ~SoldierBoard() { KorvaneServer::GameData::UnitsDB::SetItems({}); }
    SoldierBoard(const SoldierBoard&) = delete;
    SoldierBoard& operator=(const SoldierBoard&) = delete;

    // A soldier of that team on the board.
    KorvaneServer::ServerUnit* Soldier(int team) { return board->CreateUnit(0, 1, team, 1); }
};
