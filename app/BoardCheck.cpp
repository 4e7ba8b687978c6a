/*
 * Compares the battle's unit views with the local engine's level through UnitsDifference, but only
 * at moments when nothing is pending between the two. Both public entries pass through Comparable,
 * which looks up the battle and the engine anew on each call, so moving on to another battle needs
 * no reset here. AfterFrame counts and reports its comparisons, while Difference leaves the count
 * and the output alone.
 */
#include "app/BoardCheck.h"

#include <vector>

#include "app/HostServices.h"
#include "battle/GameLogic.h"
#include "battle/UnitsDifference.h"
#include "battle/units/Unit.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/ServerGameLogic.h"

namespace korv::app {

using KorvaneServer::ServerRequest;

// An event still held in one of these places may mean that the views lag behind the engine, and a
// comparison then could report a difference that playing the event would remove.
bool BoardCheck::IsIdle(const korv::client::GameLogic& battle) {
    const LogicProcessor& queue = battle.GetLogicProcessor();
    return battle.IsStarted() && !queue.IsWorking() && queue.DiedUnitsEvents().Count() == 0 && queue.SpawnedUnitsEvents().Count() == 0 &&
           queue.SpawnedUnits().empty() && queue.KilledUnitsEvents().empty() &&
           queue.InvalidKilledUnitsEvents().empty() && queue.UnitsToRemove().empty() &&
           battle.DelayedEvents().empty() && ServerRequest::DelayedRequests().empty();
}

namespace {

// The battle and the engine's board when both are there and the battle is idle.
bool Comparable(const korv::client::GameLogic*& battle, const KorvaneServer::ServerGameLogic*& engine) {
    // Both pointers are assigned before the tests, so either may be null when this returns false;
    // callers read them only after true.
    battle = korv::client::GameLogic::Get();
    engine = ServerRequest::LocalGame();
    return battle && engine && engine->GetLevel() && BoardCheck::IsIdle(*battle);
}

std::optional<std::string> DifferenceOf(const korv::client::GameLogic& battle,
                                        const KorvaneServer::ServerGameLogic& engine) {
    std::vector<KorvaneServer::ServerUnit*> units;
    // A view without a server unit is left out of the list.
    for (const Unit* view : battle.GetUnits())
        if (KorvaneServer::ServerUnit* unit = view->GetServerUnit()) units.push_back(unit);
    // Null stands both for no died hero and for one without a server unit.
    const KorvaneServer::ServerUnit* diedHero = battle.DiedHero() ? battle.DiedHero()->GetServerUnit() : nullptr;
    return UnitsDifference(units, diedHero, *engine.GetLevel());
}

}  // namespace

std::optional<std::string> BoardCheck::Difference() {
    const korv::client::GameLogic* battle = nullptr;
    const KorvaneServer::ServerGameLogic* engine = nullptr;
    if (!Comparable(battle, engine)) return std::nullopt;
    return DifferenceOf(*battle, *engine);
}

bool BoardCheck::AfterFrame() {
    const korv::client::GameLogic* battle = nullptr;
    const KorvaneServer::ServerGameLogic* engine = nullptr;
    // A frame that can't be compared passes without being counted, so a true result alone does not
    // show that a check ran; ChecksRun does.
    if (!Comparable(battle, engine)) return true;
    ++_checks;
    const std::optional<std::string> difference = DifferenceOf(*battle, *engine);
    if (!difference) return true;
    _out.Line("client differs: " + *difference);
    return false;
}

}  // namespace korv::app
