// The engine's operations on single units: facing, rage time, oozes and overwatch.

#include "core/Exceptions.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer {

// Runs small checks and changes on one unit at a time and reports some of them as game events. A
// turn needs canUnitTurn and uses it up, so a second turn throws until other code sets the flag
// again. The two overwatch passes let units of other teams react to the given unit and send one
// event with the number that fired; the melee pass also returns whether there was one.
void ServerGameLogic::ChangeUnitDirecton(UnitDirection direction) {
    if (!canUnitTurn) throw korv::InvalidOperationException("Unit can't turn now!");
    if (_currentUnit) _currentUnit->SetDirection(direction);
    canUnitTurn = false;
}

void ServerGameLogic::PlayerReserverQteTime() {
    if (!_currentUnit || !_currentUnit->CanUseRage())
        throw korv::InvalidOperationException(
            "Can't use qte rage with buff SpecialType.CantUseRageQte or Rage not full");
    GameEvent reserved(GameEvents::GameEventType::PlayerReserverQteTime);
    _level->SendGameEvent(reserved);
}

void ServerGameLogic::CheckAndApplyStatuses(uint8_t statusKind, ServerUnit* unit) {
    if (!unit) throw korv::ArgumentNullException("unit");
    if (!unit->IsDead()) unit->CheckAndApplyStatuses(statusKind);
}

void ServerGameLogic::CheckAndApplyOozes(ServerUnit* unit) {
    if (!unit) throw korv::ArgumentNullException("unit");
    unit->CheckAndApplyOozes();
}

void ServerGameLogic::CheckAndApplyOverwatch(ServerUnit* unit) {
    if (!unit) throw korv::ArgumentNullException("unit");
    if (unit->IsDead()) return;
    int32_t fired = 0;
    // Reading the size and the element by index on each pass keeps the loop usable if a shot adds
    // units to the list.
    for (size_t n = 0; n < _level->units.size(); ++n) {
        ServerUnit* other = _level->units[n];
        if (other->team == unit->team || unit->CheckOverwatchImmuneBuff()) continue;
        if (other->CheckAndApplyOverwatch(unit)) ++fired;
    }
    // With three enemies of which two fire, one event goes out with the value 2; with none firing,
    // no event is sent.
    if (fired < 1) return;
    GameEvents::GameUnitEventWithValue overwatch(GameEvents::GameEventType::AddOverwatchTime, unit, fired);
    _level->SendGameEvent(overwatch);
}

bool ServerGameLogic::CheckAndApplyMeleeOverwatch(ServerUnit* unit) {
    if (!unit) throw korv::ArgumentNullException("unit");
    if (unit->IsDead()) return false;
    int32_t fired = 0;
    for (size_t n = 0; n < _level->units.size(); ++n) {
        ServerUnit* other = _level->units[n];
        if (other->team == unit->team || unit->CheckOverwatchImmuneBuff()) continue;
        if (other->CheckAndApplyMeleeOverwatch(*this, unit)) ++fired;
    }
    // UseCardRequest::ExecuteImpl takes true as a move broken off, so false has to mean that
    // nobody fired.
    if (fired < 1) return false;
    GameEvents::GameUnitEventWithValue overwatch(GameEvents::GameEventType::AddOverwatchTime, unit, fired);
    _level->SendGameEvent(overwatch);
    return true;
}

}  // namespace KorvaneServer
