// The board's record in a saved battle: rounds, turn flags, units, grenades,
// aggro, the team table, turn indexes and kills, then the mission script.

#include <string>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::GameData {

namespace {

// The count goes first so that ReadIds knows how many ids follow. An empty set is a lone 0.
void WriteIds(korv::BinaryWriter& writer, const korv::HashSet<int32_t>& ids) {
    writer.Write(static_cast<int32_t>(ids.Count()));
    for (int32_t id : ids) writer.Write(id);
}

// Adds to the ids already in the set without clearing it. The 4 is the size of one id as WriteIds
// writes it.
void ReadIds(korv::BinaryReader& reader, const char* what, korv::HashSet<int32_t>& ids) {
    const int32_t count = reader.ReadCount(what, 4);
    for (int32_t n = 0; n < count; ++n) ids.Add(reader.ReadInt32());
}

}  // namespace

// The fields carry no names or tags, so Load must read them in this same order. A field added here
// needs its read at the same place in Load, behind a version test if older saves are still to
// load.
void LevelData::Save(korv::BinaryWriter& writer) {
    writer.Write(_currentTurn);
    writer.Write(_createUnitIndex);
    writer.Write(_teamForTurnCounter);
    writer.Write(static_cast<int32_t>(_unitTurnFlags.Count()));
    for (const auto& [unitId, acted] : _unitTurnFlags) {
        writer.Write(unitId);
        writer.Write(acted);
    }
    // The units come before the grenades because a grenade is saved as an id only, and Load looks
    // that id up among the units it has read.
    writer.Write(static_cast<int32_t>(units.size()));
    for (ServerUnit* unit : units) unit->Save(writer);
    writer.Write(static_cast<int32_t>(_grenades.size()));
    for (const ServerUnit* grenade : _grenades) writer.Write(grenade->id);
    WriteIds(writer, _aggredGroups);
    WriteIds(writer, _aggredUnits);
    writer.Write(static_cast<int32_t>(_teamsHumanity.Count()));
    for (const auto& [team, human] : _teamsHumanity) {
        writer.Write(team);
        writer.Write(human);
    }
    writer.Write(_mainPlayerSpawnerQuestId);
    writer.Write(_currentTurnIndex);
    writer.Write(static_cast<int32_t>(_teamsKillsAmount.Count()));
    for (const auto& [team, kills] : _teamsKillsAmount) {
        writer.Write(team);
        writer.Write(kills);
    }
    // The script writes to the stream under the writer, so its record follows the kills table.
    // Load likewise hands it the bare stream last.
    _questEventManager->Save(writer.BaseStream());
}

// Version 1 saves have no main spawner id, versions up to 2 no turn flags, and versions up to 5 no
// turn index or kills. What a save lacks keeps the value the board had before the call.
void LevelData::Load(korv::Stream& stream, uint8_t version) {
    std::vector<ServerUnit*> loaded;
    {
        korv::BinaryReader reader(stream);
        _currentTurn = reader.ReadInt32();
        _createUnitIndex = reader.ReadInt32();
        _teamForTurnCounter = reader.ReadInt32();
        if (version > 2) {
            // An entry takes at least 5 bytes: the unit id (4) and its flag (1).
            const int32_t flags = reader.ReadCount("turn flags", 5);
            for (int32_t n = 0; n < flags; ++n) {
                const int32_t unitId = reader.ReadInt32();
                _unitTurnFlags.Set(unitId, reader.ReadBoolean());
            }
        }
        // The units go on the board after the tables that name them.
        const int32_t count = reader.ReadCount("units", 24);
        // Each unit is given the list of those read before it, so the order in which Save wrote
        // them matters here.
        for (int32_t n = 0; n < count; ++n)
            loaded.push_back(AdoptUnit(ServerUnit::LoadUnit(reader, *this, version, loaded)));
        const int32_t grenades = reader.ReadCount("grenades", 4);
        for (int32_t n = 0; n < grenades; ++n) {
            const int32_t grenadeId = reader.ReadInt32();
            // An id that matches no loaded unit adds no grenade, and loading goes on.
            for (ServerUnit* unit : loaded)
                if (unit->id == grenadeId) {
                    _grenades.push_back(unit);
                    break;
                }
        }
        ReadIds(reader, "aggroed groups", _aggredGroups);
        ReadIds(reader, "aggroed units", _aggredUnits);
        const int32_t teams = reader.ReadCount("teams", 5);
        // Filled aside and moved in whole, so the saved table replaces the board's, while the
        // aggro sets above are added to.
        korv::Dictionary<int32_t, bool> humanity;
        for (int32_t n = 0; n < teams; ++n) {
            const int32_t team = reader.ReadInt32();
            humanity.Set(team, reader.ReadBoolean());
        }
        _teamsHumanity = std::move(humanity);
        if (version > 1) _mainPlayerSpawnerQuestId = reader.ReadInt32();
        if (version > 5) {
            _currentTurnIndex = reader.ReadInt64();
            const int32_t kills = reader.ReadCount("kill entries", 8);
            korv::Dictionary<int32_t, int32_t> table;
            for (int32_t n = 0; n < kills; ++n) {
                const int32_t team = reader.ReadInt32();
                table.Set(team, reader.ReadInt32());
            }
            _teamsKillsAmount = std::move(table);
        }
    }
    // Announced in saved order, once the whole board record has been read. The script loads after
    // this, when the units have been announced.
    for (ServerUnit* unit : loaded) UnitCreated(unit);
    _questEventManager->Load(stream);
}

}  // namespace KorvaneServer::GameData
