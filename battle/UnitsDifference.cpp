#include "battle/UnitsDifference.h"

#include <algorithm>
#include <vector>

#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::Operations::SyncGameResponse;

namespace {

std::string UnitStatusIds(const ServerUnit& unit) {
    std::string text = "(";
    for (const auto& status : unit.GetStatuses()) text += (text.size() > 1 ? ", " : "") + std::to_string(status->id);
    return text + ")";
}

std::string SortedIdsText(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text = "(";
    for (int32_t id : ids) text += (text.size() > 1 ? ", " : "") + std::to_string(id);
    return text + ")";
}

}  // namespace

std::optional<std::string> UnitsDifference(std::span<ServerUnit* const> clientUnits, const ServerUnit* diedHero,
                                           const KorvaneServer::GameData::LevelData& battle) {
    std::vector<const ServerUnit*> ours;
    std::vector<int32_t> ourIds, theirIds;
    for (const ServerUnit* unit : clientUnits) {
        if (unit == diedHero && !battle.GetUnitById(unit->id)) continue;
        ours.push_back(unit);
        ourIds.push_back(unit->id);
    }
    for (const ServerUnit* unit : battle.units) theirIds.push_back(unit->id);
    if (SortedIdsText(ourIds) != SortedIdsText(theirIds))
        return "units: client " + SortedIdsText(ourIds) + ", battle " + SortedIdsText(theirIds);
    for (const ServerUnit* mine : ours) {
        const ServerUnit& other = *battle.GetUnitById(mine->id);
        const SyncGameResponse::UnitInfo a(*mine), b(other);
        const std::string id = std::to_string(mine->id);
        if (!a.Equals(&b)) return "unit " + id + ": client " + a.ToString() + ", battle " + b.ToString();
        if (UnitStatusIds(*mine) != UnitStatusIds(other))
            return "unit " + id + " statuses: client " + UnitStatusIds(*mine) + ", battle " + UnitStatusIds(other);
    }
    return std::nullopt;
}
