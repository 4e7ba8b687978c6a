#include "battle/UnitsDifference.h"

#include <algorithm>
#include <vector>

#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::Operations::SyncGameResponse;

namespace {

// The texts below are made only for a difference found: the comparison itself
// runs after every command of a checked battle.

std::string UnitStatusIds(const ServerUnit& unit) {
    std::string text = "(";
    for (const auto& status : unit.GetStatuses()) text += (text.size() > 1 ? ", " : "") + std::to_string(status->id);
    return text + ")";
}

bool SameStatusIds(const ServerUnit& a, const ServerUnit& b) {
    return std::equal(a.GetStatuses().begin(), a.GetStatuses().end(), b.GetStatuses().begin(), b.GetStatuses().end(),
                      [](const auto& x, const auto& y) { return x->id == y->id; });
}

std::string IdsText(const std::vector<int32_t>& sortedIds) {
    std::string text = "(";
    for (int32_t id : sortedIds) text += (text.size() > 1 ? ", " : "") + std::to_string(id);
    return text + ")";
}

// What one comparison fills, kept with its room for the thread's next one: a
// checked battle compares after every command.
struct Comparison {
    std::vector<const ServerUnit*> ours;
    std::vector<int32_t> ourIds, theirIds;
    SyncGameResponse::UnitInfo a, b;
};

}  // namespace

std::optional<std::string> UnitsDifference(std::span<ServerUnit* const> clientUnits, const ServerUnit* diedHero,
                                           const KorvaneServer::GameData::LevelData& battle) {
    thread_local Comparison kept;
    auto& [ours, ourIds, theirIds, a, b] = kept;
    ours.clear();
    ourIds.clear();
    theirIds.clear();
    for (const ServerUnit* unit : clientUnits) {
        if (unit == diedHero && !battle.GetUnitById(unit->id)) continue;
        ours.push_back(unit);
        ourIds.push_back(unit->id);
    }
    for (const ServerUnit* unit : battle.units) theirIds.push_back(unit->id);
    std::sort(ourIds.begin(), ourIds.end());
    std::sort(theirIds.begin(), theirIds.end());
    if (ourIds != theirIds) return "units: client " + IdsText(ourIds) + ", battle " + IdsText(theirIds);
    for (const ServerUnit* mine : ours) {
        const ServerUnit& other = *battle.GetUnitById(mine->id);
        a.Init(*mine);
        b.Init(other);
        if (!a.Equals(&b))
            return "unit " + std::to_string(mine->id) + ": client " + a.ToString() + ", battle " + b.ToString();
        if (!SameStatusIds(*mine, other))
            return "unit " + std::to_string(mine->id) + " statuses: client " + UnitStatusIds(*mine) + ", battle " +
                   UnitStatusIds(other);
    }
    return std::nullopt;
}
