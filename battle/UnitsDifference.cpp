#include "battle/UnitsDifference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/tables/CardData.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/board/CellData.h"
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

// The state a synchronisation compares (SyncGameResponse::UnitInfo's Init, then
// Equals), read straight from the two units: true only when every compared field
// is equal. A unit pair it does not pass is compared through the infos, whose
// verdict stands, so this can only spare that work, never pass a difference.
int32_t SlotCard(const ServerUnit::EquipmentSlot& slot) { return slot.card ? slot.card->id : 0; }
int32_t SlotAmmo(const ServerUnit::EquipmentSlot& slot) { return slot.card ? slot.ammoCapacity : 0; }
int32_t CellI(const ServerUnit& unit) { return unit.GetCell() ? unit.GetCell()->i : -1; }
int32_t CellJ(const ServerUnit& unit) { return unit.GetCell() ? unit.GetCell()->j : -1; }

bool SameHandIds(const ServerUnit& a, const ServerUnit& b) {
    return std::equal(a.GetHand().begin(), a.GetHand().end(), b.GetHand().begin(), b.GetHand().end(),
                      [](const auto* x, const auto* y) { return (x ? x->id : 0) == (y ? y->id : 0); });
}

bool SameSyncedState(const ServerUnit& a, const ServerUnit& b) {
    const auto& slotsA = a.GetEquipment();
    const auto& slotsB = b.GetEquipment();
    return a.id == b.id && a.GetUnitType() == b.GetUnitType() && a.health == b.health &&
           a.GetEffort() == b.GetEffort() && a.defencePoints == b.defencePoints && CellI(a) == CellI(b) &&
           CellJ(a) == CellJ(b) && a.direction == b.direction && SlotCard(slotsA[0]) == SlotCard(slotsB[0]) &&
           SlotAmmo(slotsA[0]) == SlotAmmo(slotsB[0]) && SlotCard(slotsA[1]) == SlotCard(slotsB[1]) &&
           SlotAmmo(slotsA[1]) == SlotAmmo(slotsB[1]) && a.TurnIndex() == b.TurnIndex() &&
           static_cast<double>(std::fabs(a.rage() - b.rage())) <= 0.00001 && SameHandIds(a, b);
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
    // The same ids in the same order (as both boards mostly keep them) need no sort.
    const bool sameOrder = ourIds == theirIds;
    if (!sameOrder) {
        std::sort(ourIds.begin(), ourIds.end());
        std::sort(theirIds.begin(), theirIds.end());
        if (ourIds != theirIds) return "units: client " + IdsText(ourIds) + ", battle " + IdsText(theirIds);
    }
    for (size_t k = 0; k < ours.size(); ++k) {
        const ServerUnit* mine = ours[k];
        const ServerUnit& other = sameOrder ? *battle.units[k] : *battle.GetUnitById(mine->id);
        if (!SameSyncedState(*mine, other)) {
            a.Init(*mine);
            b.Init(other);
            if (!a.Equals(&b))
                return "unit " + std::to_string(mine->id) + ": client " + a.ToString() + ", battle " + b.ToString();
        }
        if (!SameStatusIds(*mine, other))
            return "unit " + std::to_string(mine->id) + " statuses: client " + UnitStatusIds(*mine) + ", battle " +
                   UnitStatusIds(other);
    }
    return std::nullopt;
}
