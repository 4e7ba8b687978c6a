// Reading the level file into the board.

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/BinaryReader.h"
#include "rules/board/LevelData.h"

namespace KorvaneServer::GameData {

namespace {

constexpr uint8_t MAX_BEHAVIOR = static_cast<uint8_t>(AI::Brain::BehaviorType::Defensive);
// A link record is the positions (i, j) of its two ends, a byte each.
constexpr size_t LINK_RECORD = 4;

std::string Position(int32_t i, int32_t j) { return "(" + std::to_string(i) + ", " + std::to_string(j) + ")"; }

int32_t ReadGridSize(korv::BinaryReader& reader, const char* field) {
    const int32_t size = reader.ReadInt32();
    if (size > LevelData::MAX_GRID_SIZE)
        throw korv::InvalidDataException("Level file: " + std::string(field) + " " + std::to_string(size) +
                                          " is above " + std::to_string(LevelData::MAX_GRID_SIZE));
    return size;
}

// record() names the record in the error; it is made only then.
template <class Record>
UnitDirection ReadDirection(korv::BinaryReader& reader, const Record& record) {
    const uint8_t value = reader.ReadByte();
    if (value > static_cast<uint8_t>(UnitDirection::Left))
        throw korv::InvalidDataException("Level file: " + record() + " has direction " + std::to_string(value) +
                                          ", not 0 to 3");
    return static_cast<UnitDirection>(value);
}

// "<prefix><n><suffix>", the name of a numbered record's count, in place (no allocation: the
// name is read only when the count is refused).
class NumberedName {
public:
    NumberedName(std::string_view prefix, int32_t n, std::string_view suffix) {
        // An int takes at most 11 characters.
        if (prefix.size() + 11 + suffix.size() > _text.size())
            throw korv::InvalidOperationException("a record name longer than its room");
        std::copy(prefix.begin(), prefix.end(), _text.begin());
        char* at = std::to_chars(_text.data() + prefix.size(), _text.data() + _text.size(), n).ptr;
        _size = static_cast<size_t>(std::copy(suffix.begin(), suffix.end(), at) - _text.data());
    }
    std::string_view View() const { return {_text.data(), _size}; }

private:
    // The longest prefix and suffix used below, and the digits and sign of an int.
    std::array<char, 48> _text{};
    size_t _size = 0;
};

// The error for link record n, one of whose ends names a position without a cell (made only then).
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void RefuseLink(int32_t n, const uint8_t* record) {
    throw korv::InvalidDataException("Level file: link " + std::to_string(n) + " " + Position(record[0], record[1]) +
                                      "-" + Position(record[2], record[3]) + " names a position without a cell");
}

template <class Record>
AI::Brain::BehaviorType ReadBehavior(korv::BinaryReader& reader, const Record& record,
                                     std::vector<std::string>* oddities) {
    const uint8_t value = reader.ReadByte();
    if (value > MAX_BEHAVIOR && oddities)
        oddities->push_back(record() + " has AI behaviour " + std::to_string(value) + ", not 0 to 2");
    return static_cast<AI::Brain::BehaviorType>(value);
}

}  // namespace

// Counts are checked against the bytes left before anything is allocated for
// them; a file cut inside its records ends with the end-of-stream error.
void LevelData::Init(korv::Stream& stream, bool isSavedGame, std::vector<std::string>* oddities) {
    // The cells stay where they are made (room for the file's count is made first): a board reads
    // one level, as more cells could move those already handed out.
    if (!_cells.empty()) throw korv::InvalidOperationException("LevelData::Init: the board has read a level already");
    korv::BinaryReader reader(stream);
    const uint8_t version = reader.ReadByte();
    if (version != VERSION)
        throw korv::IOException("You need to reexport level. Binary level data has wrong version: " +
                                std::to_string(version) + ". Expected: " + std::to_string(VERSION));
    reader.ReadInt32();
    reader.ReadInt32();
    const int32_t cellNumI = ReadGridSize(reader, "cellNumI");
    const int32_t cellNumJ = ReadGridSize(reader, "cellNumJ");
    map.Build(cellNumI, cellNumJ);
    ReadCells(reader, oddities);
    ReadLinks(reader);
    ReadSpawners(reader, oddities);
    ReadPlacedUnits(reader, isSavedGame, oddities);
    ReadTriggerZones(reader);
}

void LevelData::ReadCells(korv::BinaryReader& reader, std::vector<std::string>* oddities) {
    const int32_t count = reader.ReadCount("cellCount");
    _cells.reserve(static_cast<size_t>(count));
    // A cell record is its position and three flags, a byte each; a cell is added once whole.
    auto addCell = [&](int32_t n, const uint8_t* record) {
        CellData* cell = &_cells.emplace_back(record[0], record[1], record[2] != 0, record[3] != 0, record[4] != 0);
        if (oddities) {
            if (map.OutOfMap(cell->i, cell->j))
                oddities->push_back("cell " + std::to_string(n) + " " + Position(cell->i, cell->j) +
                                    " lies outside the grid");
            else if (map.GetCellData(cell->i, cell->j))
                oddities->push_back("cell " + std::to_string(n) + " " + Position(cell->i, cell->j) +
                                    " replaces an earlier cell at that position");
        }
        map.AddCellData(cell);
    };
    constexpr size_t RECORD = 5;
    const size_t bytes = RECORD * static_cast<size_t>(count);
    if (bytes <= reader.Remaining() && !oddities) {
        // Nothing asks the grid between the cells: they are made, then put on the grid at once.
        reader.ReadRun(bytes, [&](const uint8_t* at) {
            for (int32_t n = 0; n < count; ++n, at += RECORD)
                _cells.emplace_back(at[0], at[1], at[2] != 0, at[3] != 0, at[4] != 0);
        });
        map.AddCells(_cells);
    } else if (bytes <= reader.Remaining()) {
        reader.ReadRun(bytes, [&](const uint8_t* at) {
            for (int32_t n = 0; n < count; ++n, at += RECORD) addCell(n, at);
        });
    } else {  // a file cut inside its cells: read up to the end, for the end-of-stream error
        for (int32_t n = 0; n < count; ++n) {
            std::array<uint8_t, RECORD> record{};
            for (uint8_t& byte : record) byte = reader.ReadByte();
            addCell(n, record.data());
        }
    }
}

void LevelData::ReadLinks(korv::BinaryReader& reader) {
    const int32_t count = reader.ReadCount("linkCount");
    const size_t bytes = LINK_RECORD * static_cast<size_t>(count);
    if (bytes <= reader.Remaining()) {
        reader.ReadRun(bytes, [&](const uint8_t* records) { LinkCells(records, count); });
    } else {  // a file cut inside its links: read up to the end, for the end-of-stream error
        std::vector<uint8_t> records;
        for (int32_t n = 0; n < count; ++n) {
            std::array<uint8_t, LINK_RECORD> record{};
            for (uint8_t& byte : record) byte = reader.ReadByte();
            CheckLink(n, record.data());
            records.insert(records.end(), record.begin(), record.end());
        }
        LinkCells(records.data(), count);
    }
}

void LevelData::CheckLink(int32_t n, const uint8_t* record) const {
    if (!map.GetCellData(record[0], record[1]) || !map.GetCellData(record[2], record[3])) RefuseLink(n, record);
}

void LevelData::LinkCells(const uint8_t* records, int32_t count) {
    // Every link is checked first (the first one naming a position without a cell is refused),
    // counting each position's links; each cell's list is then made at its size and filled in
    // link order, both ends of a link in turn, and the grid's table of links with it, kept from
    // the count of the links' change on (so the grid's first search need not make it again).
    // An end names a cell when its position lies inside the grid (none before Build) and holds
    // one: what CheckLink asks, on the grid's sizes read once.
    const size_t rows = map.HasGrid() ? static_cast<size_t>(map.cellNumI) : 0;
    const size_t columns = map.HasGrid() ? static_cast<size_t>(map.cellNumJ) : 0;
    auto slot = [columns](const uint8_t* end) { return end[0] * columns + end[1]; };
    auto named = [&](const uint8_t* end) { return end[0] < rows && end[1] < columns && map.CellAt(slot(end)); };
    // Position p's count of links at [p + 1], as the table starts from.
    std::vector<uint32_t> degree(map.Positions() + 1, 0);
    const uint8_t* at = records;
    for (int32_t n = 0; n < count; ++n, at += LINK_RECORD) {
        if (!named(at) || !named(at + 2)) RefuseLink(n, at);
        ++degree[slot(at) + 1];
        ++degree[slot(at + 2) + 1];
    }
    if (!map.HasGrid()) {  // no link is named without a grid
        map.CountGridChange();
        return;
    }
    // Each cell's list of links is kept in the board's block, at the room of its count.
    _linkRoom = std::make_unique_for_overwrite<CellData*[]>(2 * static_cast<size_t>(count));
    CellData** room = _linkRoom.get();
    for (size_t p = 0; p < map.Positions(); ++p)
        if (const uint32_t links = degree[p + 1]; links > 0) {
            map.CellAt(p)->neighbours.KeepIn(room, links);
            room += links;
        }
    GridLinks table;
    table.Start(std::move(degree));
    // Each cell the grid holds stands at its position and counts its changes in the grid's, and
    // each link leads to such a cell: the table is what GridLinks::Make makes of these links.
    at = records;
    for (int32_t n = 0; n < count; ++n, at += LINK_RECORD) {
        const int32_t firstAt = static_cast<int32_t>(slot(at));
        const int32_t secondAt = static_cast<int32_t>(slot(at + 2));
        CellData* first = map.CellAt(static_cast<size_t>(firstAt));
        CellData* second = map.CellAt(static_cast<size_t>(secondAt));
        const int32_t cost = std::abs(at[0] - at[2]) + std::abs(at[1] - at[3]);
        first->neighbours.push_back(second);
        table.Add(firstAt, {second, secondAt, cost, at[2], at[3]});
        second->neighbours.push_back(first);
        table.Add(secondAt, {first, firstAt, cost, at[0], at[1]});
    }
    table.Finish();
    // A cell a later one replaced at its position has the links of that position too.
    for (CellData& cell : _cells)
        if (!map.OutOfMap(&cell))
            if (const CellData* held = map.GetCellData(cell.i, cell.j); held != &cell) cell.neighbours = held->neighbours;
    map.CountGridChange();
    map.KeepLinks(std::move(table));
}

void LevelData::ReadSpawners(korv::BinaryReader& reader, std::vector<std::string>* oddities) {
    const int32_t count = reader.ReadCount("spawnerCount");
    spawners.reserve(static_cast<size_t>(count));
    for (int32_t n = 0; n < count; ++n) {
        // The record's name goes into errors and oddities only, so it is made only for them.
        auto record = [n] { return "spawner " + std::to_string(n); };
        SpawnerData spawner;
        spawner.id = n;
        spawner.questObjectId = reader.ReadInt32();
        spawner.team = reader.ReadInt32();
        spawner.unitsQuestObjectId = reader.ReadInt32();
        spawner.spawnUnitsCount = reader.ReadInt32();
        spawner.spawnOnStart = reader.ReadBoolean();
        spawner.isPlayerSpawn = reader.ReadBoolean();
        spawner.aiBehavior = ReadBehavior(reader, record, oddities);
        const int32_t cellCount = reader.ReadCount(NumberedName("spawner ", n, " spawn cell count").View());
        // The count is checked against the bytes left, so the room is bounded by the file.
        spawner.cells.reserve(static_cast<size_t>(cellCount));
        spawner.directions.reserve(static_cast<size_t>(cellCount));
        for (int32_t c = 0; c < cellCount; ++c) {
            const int32_t i = reader.ReadByte(), j = reader.ReadByte();
            auto cellRecord = [&] { return record() + " spawn cell " + std::to_string(c) + " " + Position(i, j); };
            CellData* cell = map.GetCellData(i, j);
            if (!cell)
                throw korv::InvalidDataException("Level file: " + cellRecord() + " names a position without a cell");
            spawner.cells.push_back(cell);
            spawner.directions.push_back(ReadDirection(reader, cellRecord));
        }
        const int32_t unitCount = reader.ReadCount(NumberedName("spawner ", n, " unit count").View());
        for (auto* list : {&spawner.units, &spawner.unitsLevel, &spawner.unitsWeight}) {
            list->reserve(static_cast<size_t>(unitCount));
            for (int32_t u = 0; u < unitCount; ++u) list->push_back(reader.ReadInt32());
        }
        // The squad's hero takes a player spawner's first cell, and its first unit
        // when the spawner does not list the hero.
        if (spawner.isPlayerSpawn && (spawner.cells.empty() || spawner.units.empty()))
            throw korv::InvalidDataException("Level file: " + record() + " (questObjectId " +
                                              std::to_string(spawner.questObjectId) +
                                              ") is a player spawner without " +
                                              (spawner.cells.empty() ? "spawn cells" : "units"));
        // A spawn draws below the sum of the weight classes (a player spawner never draws).
        if (!spawner.isPlayerSpawn)
            if (const int64_t sum = SpawnerData::WeightSum(spawner.WeightClasses()); sum < 0 || sum > INT32_MAX)
                throw korv::InvalidDataException("Level file: " + record() + " (questObjectId " +
                                                  std::to_string(spawner.questObjectId) +
                                                  ") has unit weights summing to " + std::to_string(sum) +
                                                  ", which cannot be drawn (0 to " + std::to_string(INT32_MAX) + ")");
        spawners.push_back(std::move(spawner));
    }
}

void LevelData::ReadPlacedUnits(korv::BinaryReader& reader, bool isSavedGame, std::vector<std::string>* oddities) {
    const int32_t count = reader.ReadCount("unitCount");
    for (int32_t n = 0; n < count; ++n) {
        auto record = [n] { return "placed unit " + std::to_string(n); };
        const int32_t questObjectId = reader.ReadInt32();
        const int32_t i = reader.ReadByte(), j = reader.ReadByte();
        const int32_t team = reader.ReadInt32();
        const UnitDirection direction = ReadDirection(reader, record);
        const int32_t unitDataId = reader.ReadInt32();
        const int32_t creepGroup = reader.ReadInt32();
        const AI::Brain::BehaviorType behavior = ReadBehavior(reader, record, oddities);
        CellData* cell = map.GetCellData(i, j);
        if (!cell && oddities) oddities->push_back(record() + " stands at " + Position(i, j) + ", where no cell is");
        if (isSavedGame) continue;
        ServerUnit* unit = CreateUnit(questObjectId, unitDataId, team, _creepsLevel);
        unit->creepGroup = creepGroup;
        unit->aiBehavior = behavior;
        unit->SetCell(cell);
        unit->SetDirection(direction);
        UnitCreated(unit);
    }
}

void LevelData::ReadTriggerZones(korv::BinaryReader& reader) {
    const int32_t count = reader.ReadCount("zoneCount");
    triggerZones.reserve(static_cast<size_t>(count));
    for (int32_t n = 0; n < count; ++n) {
        TriggerZoneData zone;
        zone.questObjectId = reader.ReadInt32();
        zone.reactOnLastStep = reader.ReadBoolean();
        const int32_t cellCount = reader.ReadCount(NumberedName("trigger zone ", n, " cell count").View());
        zone.cells.reserve(static_cast<size_t>(cellCount));
        for (int32_t c = 0; c < cellCount; ++c) {
            const int32_t i = reader.ReadByte(), j = reader.ReadByte();
            if (CellData* cell = map.GetCellData(i, j)) {
                zone.cells.push_back(cell);
            } else {
                Log::Error("Trigger zone (questObjectId: " + std::to_string(zone.questObjectId) +
                           ") cell not in map (null). Cell coords: (" + std::to_string(i) + ", " + std::to_string(j) +
                           ").");
            }
        }
        triggerZones.push_back(std::move(zone));
    }
}

}  // namespace KorvaneServer::GameData
