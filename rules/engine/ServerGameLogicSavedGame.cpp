// The engine's part of the saved battle: the container around the board's
// record and the engine's own fields.

#include <algorithm>
#include <string>

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "rules/board/GameUtils.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer {

// Writes a running battle to a stream and restores it. The version comes first, then the board,
// then the engine's fields in a fixed order that loading must follow exactly. Pointers to units
// are stored as ids, with 0 for none, and are looked up on the restored board. The current user is
// not stored: it is found again from the current unit's team, so the users must be in place before
// loading.
void ServerGameLogic::Save(korv::BinaryWriter& writer) {
    if (!_level) throw korv::InvalidOperationException("Save: the battle has no board");
    writer.Write(SAVE_VERSION);
    _level->Save(writer);
    const std::vector<ServerUnit*>& units = _level->units;
    // The search compares pointers without reading the unit. An id that is not on the board would
    // make LoadSavedGame throw, so such a unit is saved as none.
    if (_currentUnit && std::find(units.begin(), units.end(), _currentUnit) == units.end()) _currentUnit = nullptr;
    writer.Write(_currentUnit ? _currentUnit->id : 0);
    writer.Write(canUnitTurn);
    writer.Write(_diedHero ? _diedHero->id : 0);
    writer.Write(_isHeroRevived);
    writer.Write(_isGameEnded);
    writer.Write(_winnerTeam);
    writer.Write(_needGenerateGameEndedEvent);
    writer.Write(_isStarted);
    writer.Write(static_cast<int32_t>(_collectedRewards.size()));
    for (int32_t key : _collectedRewards) writer.Write(key);
    writer.Write(_selectedWave);
}

void ServerGameLogic::LoadSavedGame(korv::Stream& stream) {
    const GameUtils::SavedGameData header = GameUtils::LoadSavedGame(stream, *_level);
    if (header.currentUnitId != 0) {
        _currentUnit = _level->GetUnitById(header.currentUnitId);
        if (!_currentUnit)
            throw korv::InvalidDataException("Saved battle: current unit " + std::to_string(header.currentUnitId) +
                                              " is not on the board");
        if (!_users.ContainsKey(_currentUnit->team))
            throw korv::InvalidDataException("Saved battle: current unit " + std::to_string(header.currentUnitId) +
                                              " is of team " + std::to_string(_currentUnit->team) +
                                              ", which has no user");
        _currentUser = _users.At(_currentUnit->team).get();
    }
    canUnitTurn = header.canUnitTurn;
    // Unlike the current unit, a dead hero that is not found raises no error here.
    if (header.diedHeroId != 0) _diedHero = _level->GetUnitById(header.diedHeroId);
    _isHeroRevived = header.isHeroRevived;
    _isGameEnded = header.isGameEnded;
    _winnerTeam = header.winnerTeam;
    _needGenerateGameEndedEvent = header.needGenerateGameEndedEvent;
    // Carries on in the same stream, just after the fields the header call has read.
    korv::BinaryReader reader(stream);
    _isStarted = reader.ReadBoolean();
    const int32_t rewards = reader.ReadCount("collected rewards", 4);
    // Keys are appended, so the list has to be empty before a load.
    for (int32_t n = 0; n < rewards; ++n) _collectedRewards.push_back(reader.ReadInt32());
    // The wave is the last field and is read from version 8 on; with a version 7 save,
    // _selectedWave keeps the value it had.
    if (header.version > 7) _selectedWave = reader.ReadInt32();
}

}  // namespace KorvaneServer
