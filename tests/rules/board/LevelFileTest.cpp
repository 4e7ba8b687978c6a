// Reading level files into the board: the layout, the version check, cut
// files, the refused records and what the reader keeps.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "support/BoardFixtures.h"

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::ServerUnit;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::LevelData;

namespace {

LevelBytes SmallLevel() {
    LevelBytes level = LevelBytes::OpenGrid(3, 2);
    level.cells[1].isShootable = false;  // (0, 1)
    level.cells[2].canJumpOver = false;  // (1, 0)
    LevelBytes::Spawner spawner;
    spawner.questObjectId = 7;
    spawner.team = 1;
    spawner.unitsQuestObjectId = 70;
    spawner.spawnOnStart = true;
    spawner.aiBehavior = 2;
    spawner.cells = {{2, 0, 3}, {2, 1, 1}};
    spawner.units = {1, 2};
    spawner.levels = {0, 4};
    spawner.weights = {5, 1};
    level.spawners = {LevelBytes::Spawner{}, spawner};
    level.units = {{11, 0, 0, 1, 2, 1, 100005, 1}, {12, 1, 1, 2, 0, 3, 0, 0}};
    level.zones = {{9, true, {{0, 0}, {1, 1}}}};
    return level;
}

TEST(LevelFileTest, ReadsTheWholeLayout) {
    BoardUnits definitions;
    auto board = LoadBoard(SmallLevel());
    EXPECT_EQ(board->map.cellNumI, 3);
    EXPECT_EQ(board->map.cellNumJ, 2);
    const CellData* corner = board->GetCell(0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(board->GetCell(0, 1)->isShootable());
    EXPECT_FALSE(board->GetCell(1, 0)->canJumpOver());
    // Links in link order: (0,0)-(1,0) came before (0,0)-(0,1).
    ASSERT_EQ(corner->neighbours.size(), 2u);
    EXPECT_EQ(corner->neighbours[0], board->GetCell(1, 0));
    EXPECT_EQ(corner->neighbours[1], board->GetCell(0, 1));

    ASSERT_EQ(board->spawners.size(), 2u);
    const auto& s = board->spawners[1];
    EXPECT_EQ(s.id, 1);
    EXPECT_EQ(s.questObjectId, 7);
    EXPECT_EQ(s.unitsQuestObjectId, 70);
    EXPECT_TRUE(s.spawnOnStart);
    EXPECT_EQ(s.aiBehavior, KorvaneServer::AI::Brain::BehaviorType::Defensive);
    EXPECT_EQ(s.cells, (std::vector<CellData*>{board->GetCell(2, 0), board->GetCell(2, 1)}));
    EXPECT_EQ(s.directions, (std::vector<UnitDirection>{UnitDirection::Left, UnitDirection::Down}));
    EXPECT_EQ(s.unitsLevel, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(s.unitsWeight, (std::vector<int32_t>{5, 1}));

    // Placed units get ids from 1 in file order, on their cells.
    ASSERT_EQ(board->units.size(), 2u);
    const ServerUnit* soldier = board->units[0];
    EXPECT_EQ(soldier->id, 1);
    EXPECT_EQ(soldier->questObjectId, 11);
    EXPECT_EQ(soldier->creepGroup, 100005);
    EXPECT_EQ(soldier->direction, UnitDirection::Right);
    EXPECT_EQ(soldier->GetCell(), corner);
    EXPECT_EQ(corner->occupant(), soldier);
    EXPECT_EQ(board->units[1]->id, 2);
    EXPECT_EQ(board->units[1]->GetUnitType(), ServerUnit::UnitType::Barrel);

    ASSERT_EQ(board->triggerZones.size(), 1u);
    EXPECT_TRUE(board->triggerZones[0].reactOnLastStep);
    EXPECT_EQ(board->triggerZones[0].cells.size(), 2u);
}

TEST(LevelFileTest, AResumedBattleDropsThePlacedUnits) {
    auto board = LoadBoard(SmallLevel(), true);
    EXPECT_TRUE(board->units.empty());
    EXPECT_EQ(board->GetCell(0, 0)->occupant(), nullptr);
}

TEST(LevelFileTest, OnlyVersionTenReads) {
    for (uint8_t version : {9, 11}) {
        LevelBytes level = SmallLevel();
        level.version = version;
        try {
            LoadBoard(level, true);
            FAIL() << "version " << int(version) << " was read";
        } catch (const korv::IOException& e) {
            EXPECT_EQ(std::string(e.what()), "You need to reexport level. Binary level data has wrong version: " +
                                                 std::to_string(version) + ". Expected: 10");
        }
    }
}

TEST(LevelFileTest, AFileCutInsideTheCellRecordsEndsTheStream) {
    korv::Bytes bytes = SmallLevel().Build();
    bytes.resize(21 + 5 * 2 + 3);  // header, two cells and part of the third
    LevelData board(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(bytes);
    EXPECT_THROW(board.Init(stream, true), korv::EndOfStreamException);
    // Only whole cells were made.
    EXPECT_EQ(board.FileCells().size(), 2u);
}

// Counts are checked before anything is allocated for them.
TEST(LevelFileTest, ACountBelowZeroOrBeyondTheBytesLeftIsRefused) {
    constexpr size_t CELL_COUNT_OFFSET = 17;
    for (auto [count, message] : std::vector<std::pair<int32_t, std::string>>{
             {-1, "Negative count -1 for cellCount"}, {1000000, "Count 1000000 for cellCount exceeds the "}}) {
        korv::Bytes bytes = SmallLevel().Build();
        std::memcpy(bytes.data() + CELL_COUNT_OFFSET, &count, sizeof count);
        LevelData board(nullptr, nullptr, nullptr, -1);
        korv::MemoryStream stream(bytes);
        try {
            board.Init(stream, true);
            FAIL() << "count " << count << " was read";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_LT(count, 0) << "a negative count is invalid data";
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        } catch (const korv::EndOfStreamException& e) {
            EXPECT_GT(count, 0) << "a count beyond the bytes left ends the stream";
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// The counts of numbered records are refused under the record's name. Each case gives the
// offset of its count in SmallLevel's bytes: the length of a level that ends right after it
// (its later records empty), less the bytes written after the count.
struct NamedCountCase {
    const char* name;
    std::function<size_t()> offset;
    const char* message;
};

class LevelFileNamedCountTest : public ::testing::TestWithParam<NamedCountCase> {};

TEST_P(LevelFileNamedCountTest, ANegativeCountNamesItsRecord) {
    korv::Bytes bytes = SmallLevel().Build();
    const size_t at = GetParam().offset();
    ASSERT_LE(at + 4, bytes.size());
    const int32_t negative = -1;
    std::memcpy(bytes.data() + at, &negative, sizeof negative);
    LevelData board(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(bytes);
    try {
        board.Init(stream, true);
        FAIL() << "the level was read";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileNamedCountTest,
    ::testing::Values(
        NamedCountCase{"spawn_cells",
                       [] {
                           LevelBytes level = SmallLevel();
                           level.spawners[1].cells.clear();
                           level.spawners[1].units.clear();
                           level.units.clear();
                           level.zones.clear();
                           return level.Build().size() - 16;  // after it: unit count, units, zones
                       },
                       "Negative count -1 for spawner 1 spawn cell count"},
        NamedCountCase{"spawner_units",
                       [] {
                           LevelBytes level = SmallLevel();
                           level.spawners[1].units.clear();
                           level.units.clear();
                           level.zones.clear();
                           return level.Build().size() - 12;  // after it: units, zones
                       },
                       "Negative count -1 for spawner 1 unit count"},
        NamedCountCase{"zone_cells",
                       [] {
                           LevelBytes level = SmallLevel();
                           return level.Build().size() - 4 - 2 * level.zones[0].cells.size();
                       },
                       "Negative count -1 for trigger zone 0 cell count"}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid and the units hold the cells where they were made, so a board reads one level.
TEST(LevelFileTest, ASecondReadOfOneBoardIsRefusedAndKeepsTheFirst) {
    BoardUnits definitions;
    auto board = LoadBoard(SmallLevel());
    const CellData* corner = board->GetCell(0, 0);
    korv::MemoryStream again(SmallLevel().Build());
    EXPECT_THROW(board->Init(again, true), korv::InvalidOperationException);
    EXPECT_EQ(board->GetCell(0, 0), corner);
    EXPECT_EQ(board->FileCells().size(), SmallLevel().cells.size());
    EXPECT_EQ(&board->FileCells().front(), corner);
    ASSERT_EQ(corner->neighbours.size(), 2u);
    EXPECT_EQ(corner->neighbours[0], board->GetCell(1, 0));
}

struct RefusedCase {
    const char* name;
    std::function<void(LevelBytes&)> spoil;
    const char* message;
};

class LevelFileRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LevelFileRefusalTest, NamesTheRecord) {
    LevelBytes level = SmallLevel();
    GetParam().spoil(level);
    try {
        LoadBoard(level, true);
        FAIL() << "the level was read";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileRefusalTest,
    ::testing::Values(
        RefusedCase{"width", [](LevelBytes& l) { l.cellNumI = 257; }, "Level file: cellNumI 257 is above 256"},
        RefusedCase{"height", [](LevelBytes& l) { l.cellNumJ = 1000000; }, "Level file: cellNumJ 1000000 is above 256"},
        RefusedCase{"link_to_a_hole", [](LevelBytes& l) { l.Link(0, 0, 2, 7); },
                    "Level file: link 7 (0, 0)-(2, 7) names a position without a cell"},
        // A column past the grid's is refused, though its place in the rows holds a cell ((1, 0)).
        RefusedCase{"link_past_the_columns", [](LevelBytes& l) { l.Link(0, 0, 0, 2); },
                    "Level file: link 7 (0, 0)-(0, 2) names a position without a cell"},
        RefusedCase{"link_past_the_rows", [](LevelBytes& l) { l.Link(3, 0, 0, 0); },
                    "Level file: link 7 (3, 0)-(0, 0) names a position without a cell"},
        RefusedCase{"link_to_a_hole_inside_the_grid",
                    [](LevelBytes& l) {
                        std::erase_if(l.cells, [](const LevelBytes::Cell& c) { return c.i == 2 && c.j == 1; });
                        std::erase_if(l.links, [](const std::vector<uint8_t>& k) { return k[2] == 2 && k[3] == 1; });
                        l.spawners[1].cells.pop_back();
                        l.Link(1, 0, 2, 1);
                    },
                    "Level file: link 5 (1, 0)-(2, 1) names a position without a cell"},
        RefusedCase{"spawn_cell_on_a_hole", [](LevelBytes& l) { l.spawners[1].cells.push_back({5, 5, 0}); },
                    "Level file: spawner 1 spawn cell 2 (5, 5) names a position without a cell"},
        RefusedCase{"spawn_direction", [](LevelBytes& l) { l.spawners[1].cells[0].direction = 4; },
                    "Level file: spawner 1 spawn cell 0 (2, 0) has direction 4, not 0 to 3"},
        RefusedCase{"unit_direction", [](LevelBytes& l) { l.units[1].direction = 200; },
                    "Level file: placed unit 1 has direction 200, not 0 to 3"},
        RefusedCase{"player_spawner_without_cells",
                    [](LevelBytes& l) {
                        l.spawners[1].isPlayerSpawn = true;
                        l.spawners[1].cells.clear();
                    },
                    "Level file: spawner 1 (questObjectId 7) is a player spawner without spawn cells"},
        RefusedCase{"player_spawner_without_units",
                    [](LevelBytes& l) {
                        l.spawners[1].isPlayerSpawn = true;
                        l.spawners[1].units.clear();
                    },
                    "Level file: spawner 1 (questObjectId 7) is a player spawner without units"},
        // A spawn draws below the sum of the distinct weights: past INT32_MAX or below 0 it cannot.
        RefusedCase{"weights_past_an_int",
                    [](LevelBytes& l) { l.spawners[1].weights = {2147483647, 1}; },
                    "Level file: spawner 1 (questObjectId 7) has unit weights summing to 2147483648, which "
                    "cannot be drawn (0 to 2147483647)"},
        RefusedCase{"weights_below_zero",
                    [](LevelBytes& l) { l.spawners[1].weights = {-3, 1}; },
                    "Level file: spawner 1 (questObjectId 7) has unit weights summing to -2, which cannot be drawn"}),
    [](const auto& info) { return std::string(info.param.name); });

// Weights that repeat count once: two units of INT32_MAX draw from one class; a player spawner never draws.
TEST(LevelFileTest, WeightsThatCanBeDrawnAreKept) {
    LevelBytes level = SmallLevel();
    level.spawners[1].weights = {2147483647, 2147483647};
    level.spawners[0].isPlayerSpawn = true;
    level.spawners[0].cells = {{0, 0, 0}};
    level.spawners[0].units = {1, 2};
    level.spawners[0].levels = {0, 0};
    level.spawners[0].weights = {2147483647, 1};
    auto board = LoadBoard(level, true);
    EXPECT_EQ(board->spawners[1].unitsWeight, (std::vector<int32_t>{2147483647, 2147483647}));
}

// The reader keeps what the level export may write: cells outside the size or
// on a used position, unknown AI behaviours, placed units on holes; it reports
// each when asked.
TEST(LevelFileTest, KeptOdditiesAreReported) {
    BoardUnits definitions;
    LevelBytes level = SmallLevel();
    level.cells.push_back({9, 0});                            // outside the 3 x 2 grid
    level.cells.push_back({1, 1, false, false, false});       // a second cell at (1, 1)
    level.spawners[1].aiBehavior = 7;
    level.units.push_back({13, 2, 5, 1, 0, 1, 0, 9});          // on no cell, behaviour 9
    std::vector<std::string> oddities;
    LevelData board(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(level.Build());
    board.Init(stream, false, &oddities);
    EXPECT_EQ(oddities, (std::vector<std::string>{
                            "cell 6 (9, 0) lies outside the grid",
                            "cell 7 (1, 1) replaces an earlier cell at that position",
                            "spawner 1 has AI behaviour 7, not 0 to 2",
                            "placed unit 2 has AI behaviour 9, not 0 to 2",
                            "placed unit 2 stands at (2, 5), where no cell is",
                        }));
    // The later cell holds the position; the placed unit stands nowhere.
    EXPECT_FALSE(board.GetCell(1, 1)->isShootable());
    EXPECT_EQ(board.units[2]->GetCell(), nullptr);
    EXPECT_EQ(board.FileCells().size(), 8u);
}

// Each cell lists its links in link order, a link twice or to itself as often as the file has it;
// a cell a later one replaced has the links of its position too.
TEST(LevelFileTest, EveryCellOfAPositionListsItsLinksInLinkOrder) {
    BoardUnits definitions;
    LevelBytes level = SmallLevel();
    level.Link(0, 0, 0, 0);
    level.Link(1, 0, 0, 0);
    level.cells.push_back({1, 1});  // replaces the cell at (1, 1)
    auto board = LoadBoard(level, true);
    auto at = [&](int32_t i, int32_t j) { return board->GetCell(i, j); };
    EXPECT_EQ(at(0, 0)->neighbours, (std::vector<CellData*>{at(1, 0), at(0, 1), at(0, 0), at(0, 0), at(1, 0)}));
    EXPECT_EQ(at(1, 0)->neighbours, (std::vector<CellData*>{at(0, 0), at(2, 0), at(1, 1), at(0, 0)}));
    const std::vector<CellData*> middle{at(0, 1), at(1, 0), at(2, 1)};
    EXPECT_EQ(at(1, 1)->neighbours, middle);
    const CellData& replaced = board->FileCells()[3];
    ASSERT_NE(&replaced, at(1, 1));
    EXPECT_EQ(replaced.neighbours, middle);
}

// The file's links of all cells are kept in one block of the board, a cell's list at the room of
// its count: a list the board's play or a test grows past it moves to its own room and leaves
// the lists beside it as they were; a replaced cell's list is a copy with its own room.
TEST(LevelFileTest, TheCellsListsOfLinksShareTheBoardsBlockWithoutOverlapping) {
    BoardUnits definitions;
    LevelBytes level = SmallLevel();
    level.Link(0, 0, 0, 0);
    level.cells.push_back({1, 1});  // replaces the cell at (1, 1)
    auto board = LoadBoard(level, true);
    std::vector<std::pair<CellData*, std::vector<CellData*>>> lists;
    for (int32_t i = 0; i < board->map.cellNumI; ++i)
        for (int32_t j = 0; j < board->map.cellNumJ; ++j) {
            CellData* cell = board->GetCell(i, j);
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->neighbours.HasOwnRoom()) << cell->ToString();
            lists.emplace_back(cell, std::vector<CellData*>(cell->neighbours.begin(), cell->neighbours.end()));
        }
    // Consecutive lists follow each other in the block.
    for (size_t k = 1; k < lists.size(); ++k)
        EXPECT_EQ(lists[k - 1].first->neighbours.end(), lists[k].first->neighbours.begin()) << k;
    EXPECT_TRUE(board->FileCells()[3].neighbours.HasOwnRoom());
    for (auto& [cell, links] : lists) {
        SCOPED_TRACE(cell->ToString());
        cell->neighbours.push_back(cell);
        links.push_back(cell);
        EXPECT_TRUE(cell->neighbours.HasOwnRoom());
        for (const auto& [other, otherLinks] : lists) EXPECT_EQ(other->neighbours, otherLinks) << other->ToString();
    }
}

// In a file cut inside its links, a link before the cut naming a hole is refused as such; else
// the stream ends.
TEST(LevelFileTest, AFileCutInsideTheLinksRefusesABadLinkBeforeTheEnd) {
    constexpr size_t LINKS_OFFSET = 21 + 5 * 6 + 4;  // header and cell count, the cells, the link count
    for (bool badLink : {false, true}) {
        LevelBytes level = SmallLevel();
        if (badLink) level.links[1] = {0, 0, 2, 7};
        korv::Bytes bytes = level.Build();
        bytes.resize(LINKS_OFFSET + 4 * 3 + 1);  // three links and part of the fourth
        LevelData board(nullptr, nullptr, nullptr, -1);
        korv::MemoryStream stream(bytes);
        if (badLink) {
            try {
                board.Init(stream, true);
                FAIL() << "the level was read";
            } catch (const korv::InvalidDataException& e) {
                EXPECT_EQ(std::string(e.what()), "Level file: link 1 (0, 0)-(2, 7) names a position without a cell");
            }
        } else {
            EXPECT_THROW(board.Init(stream, true), korv::EndOfStreamException);
        }
    }
}

TEST(LevelFileTest, AZoneCellWithoutACellIsLoggedAndSkipped) {
    LevelBytes level = SmallLevel();
    level.zones[0].cells.push_back({2, 9});
    CapturingLogSink log;
    auto board = LoadBoard(level, true);
    EXPECT_EQ(board->triggerZones[0].cells.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Trigger zone (questObjectId: 9) cell not in map (null). Cell coords: (2, 9)."));
}

}  // namespace
