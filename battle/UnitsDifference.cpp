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
    std::vector<const ServerUnit*> ours, theirs;
    std::vector<int32_t> ourIds, theirIds;
    SyncGameResponse::UnitInfo a, b;
};

// Pairs each of our units with the battle's unit of its id: true when the two id
// sets are equal, which is so when there are as many on each side, ours have
// distinct ids and each is found in the battle (its units then have exactly
// those ids). False says nothing: the caller compares the sorted ids.
bool PairById(Comparison& c, const KorvaneServer::GameData::LevelData& battle) {
    const std::vector<ServerUnit*>& units = battle.units;
    if (c.ours.size() != units.size()) return false;
    for (size_t k = 0; k < c.ours.size(); ++k) {
        const int32_t id = c.ours[k]->id;
        for (size_t m = 0; m < k; ++m)
            if (c.ours[m]->id == id) return false;
        // Mostly the battle keeps the unit at the same place.
        const ServerUnit* other = units[k]->id == id ? units[k] : battle.GetUnitById(id);
        if (!other) return false;
        c.theirs.push_back(other);
    }
    return true;
}

}  // namespace

std::optional<std::string> UnitsDifference(std::span<ServerUnit* const> clientUnits, const ServerUnit* diedHero,
                                           const KorvaneServer::GameData::LevelData& battle) {
    thread_local Comparison kept;
    auto& [ours, theirs, ourIds, theirIds, a, b] = kept;
    ours.clear();
    theirs.clear();
    for (const ServerUnit* unit : clientUnits) {
        if (unit == diedHero && !battle.GetUnitById(unit->id)) continue;
        ours.push_back(unit);
    }
    if (!PairById(kept, battle)) {
        ourIds.clear();
        theirIds.clear();
        for (const ServerUnit* unit : ours) ourIds.push_back(unit->id);
        for (const ServerUnit* unit : battle.units) theirIds.push_back(unit->id);
        std::sort(ourIds.begin(), ourIds.end());
        std::sort(theirIds.begin(), theirIds.end());
        if (ourIds != theirIds) return "units: client " + IdsText(ourIds) + ", battle " + IdsText(theirIds);
        theirs.clear();
        for (const ServerUnit* unit : ours) theirs.push_back(battle.GetUnitById(unit->id));
    }
    for (size_t k = 0; k < ours.size(); ++k) {
        const ServerUnit* mine = ours[k];
        const ServerUnit& other = *theirs[k];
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
