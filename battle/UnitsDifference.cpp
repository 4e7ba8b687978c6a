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

[[gnu::always_inline]] inline bool SameStatusIds(const ServerUnit& a, const ServerUnit& b) {
    const auto& x = a.GetStatuses();
    const auto& y = b.GetStatuses();
    if (x.size() != y.size()) return false;
    for (size_t n = 0; n < x.size(); ++n)
        if (x[n]->id != y[n]->id) return false;
    return true;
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
// One card has one id, so only two different cards are compared by id (an empty place is 0).
bool SameCardId(const KorvaneServer::GameData::CardData* x, const KorvaneServer::GameData::CardData* y) {
    return x == y || (x ? x->id : 0) == (y ? y->id : 0);
}
int32_t SlotAmmo(const ServerUnit::EquipmentSlot& slot) { return slot.card ? slot.ammoCapacity : 0; }
// A cell by its place (no cell, off the board, is none): two boards' cells are never the same object.
[[gnu::always_inline]] inline bool SameCellPlace(const KorvaneServer::GameData::CellData* x,
                                                 const KorvaneServer::GameData::CellData* y) {
    if (!x || !y) return x == y;
    return x->i == y->i && x->j == y->j;
}
// Equal rages, or within the synchronisation's tolerance.
[[gnu::always_inline]] inline bool SameRage(float x, float y) {
    return x == y || static_cast<double>(std::fabs(x - y)) <= 0.00001;
}

[[gnu::always_inline]] inline bool SameHandIds(const ServerUnit& a, const ServerUnit& b) {
    const auto& x = a.GetHand();
    const auto& y = b.GetHand();
    const size_t count = x.size();
    if (count != y.size()) return false;
    // Both boards hold the cards of the one table: mostly the very same pointers, two at a time.
    size_t n = 0;
    while (n + 1 < count && x[n] == y[n] && x[n + 1] == y[n + 1]) n += 2;
    for (; n < count; ++n)
        if (!SameCardId(x[n], y[n])) return false;
    return true;
}

// A slot's card by its id, and its ammunition while it holds one.
[[gnu::always_inline]] inline bool SameSlot(const ServerUnit::EquipmentSlot& x, const ServerUnit::EquipmentSlot& y) {
    if (x.card == y.card) return !x.card || x.ammoCapacity == y.ammoCapacity;
    return SameCardId(x.card, y.card) && SlotAmmo(x) == SlotAmmo(y);
}

[[gnu::always_inline]] inline bool SameSlots(const ServerUnit& a, const ServerUnit& b) {
    const auto& slotsA = a.GetEquipment();
    const auto& slotsB = b.GetEquipment();
    return SameSlot(slotsA[0], slotsB[0]) && SameSlot(slotsA[1], slotsB[1]);
}

// The fields in the order the unit keeps them. A unit off the board passes here only beside
// another one off the board (the infos name no cell as -1, -1, and their verdict stands).
[[gnu::always_inline]] inline bool SameSyncedState(const ServerUnit& a, const ServerUnit& b) {
    return a.id == b.id && a.health == b.health && a.defencePoints == b.defencePoints && a.direction == b.direction &&
           a.GetUnitType() == b.GetUnitType() && a.GetEffort() == b.GetEffort() &&
           SameCellPlace(a.GetCell(), b.GetCell()) && SameRage(a.rage(), b.rage()) && SameHandIds(a, b) &&
           SameSlots(a, b) && a.TurnIndex() == b.TurnIndex();
}

// What one comparison fills, kept with its room for the thread's next one: a
// checked battle compares after every command.
struct Comparison {
    std::vector<const ServerUnit*> ours;
    std::vector<int32_t> ourIds, theirIds;
    SyncGameResponse::UnitInfo a, b;
    // Where in the battle's list each of our units (by its place in our list) was
    // found the last time: where it is looked for first. Only a guess, tested by id.
    std::vector<uint32_t> foundAt;
};

// How one unit of ours differs from the battle's unit of its id: its synced
// state first, then its statuses' ids.
std::optional<std::string> PairDifference(Comparison& c, const ServerUnit& mine, const ServerUnit& other) {
    if (!SameSyncedState(mine, other)) {
        c.a.Init(mine);
        c.b.Init(other);
        if (!c.a.Equals(&c.b))
            return "unit " + std::to_string(mine.id) + ": client " + c.a.ToString() + ", battle " + c.b.ToString();
    }
    if (!SameStatusIds(mine, other))
        return "unit " + std::to_string(mine.id) + " statuses: client " + UnitStatusIds(mine) + ", battle " +
               UnitStatusIds(other);
    return std::nullopt;
}

// Whether a unit before `end` among ours has the id.
bool IdBefore(std::span<ServerUnit* const> clientUnits, size_t end, int32_t id) {
    for (size_t k = 0; k < end; ++k)
        if (clientUnits[k]->id == id) return true;
    return false;
}

// The comparison when each unit of ours pairs with one of the battle's at once:
// as many on each side, our ids distinct and each found in the battle (its units
// then have exactly those ids, each once). The pairs are compared in our order
// and the first difference is the answer. False when that is not so, or not
// shown cheaply: the caller then compares the id sets first.
// Both lists change little between two comparisons (a unit added or removed, the
// battle's current unit moved to the end of its list): each unit is first looked
// for where it was found the last time, then one place before (a unit before it
// left or went to the end), at the end (it went there itself), after the previous
// one's, and only then searched.
bool ComparedInPairs(Comparison& c, std::span<ServerUnit* const> clientUnits, const ServerUnit* diedHero,
                     const KorvaneServer::GameData::LevelData& battle, std::optional<std::string>& difference) {
    // Nothing here changes the battle's list: it is read in place.
    ServerUnit* const* const units = battle.units.data();
    const size_t count = battle.units.size();
    if (c.foundAt.size() < clientUnits.size()) c.foundAt.resize(clientUnits.size(), 0);
    uint32_t* const foundAt = c.foundAt.data();  // its size stays as it is below
    size_t paired = 0;
    size_t next = 0;
    uint64_t idBits = 0;
    for (size_t k = 0; k < clientUnits.size(); ++k) {
        const ServerUnit* mine = clientUnits[k];
        if (mine == diedHero && !battle.GetUnitById(mine->id)) continue;
        if (paired == count) return false;
        // A repeated id fails here; so does an id of the left-out hero's, which the battle lacks.
        const int32_t id = mine->id;
        const uint64_t bit = uint64_t{1} << (static_cast<uint32_t>(id) & 63u);
        if ((idBits & bit) != 0 && IdBefore(clientUnits, k, id)) return false;
        idBits |= bit;
        const auto holds = [&](size_t n) { return n < count && units[n]->id == id; };
        size_t at = foundAt[k];
        if (!holds(at)) {
            if (holds(at - 1)) at = at - 1;  // (0 - 1 is past the end)
            else if (holds(count - 1)) at = count - 1;
            else if (holds(next)) at = next;
            else {
                at = 0;
                while (at < count && units[at]->id != id) ++at;
                if (at == count) return false;
            }
            foundAt[k] = static_cast<uint32_t>(at);
        }
        next = at + 1;
        const ServerUnit& other = *units[at];
        ++paired;
        if (!difference && !(SameSyncedState(*mine, other) && SameStatusIds(*mine, other)))
            difference = PairDifference(c, *mine, other);
    }
    return paired == count;
}

}  // namespace

std::optional<std::string> UnitsDifference(std::span<ServerUnit* const> clientUnits, const ServerUnit* diedHero,
                                           const KorvaneServer::GameData::LevelData& battle) {
    thread_local Comparison kept;
    std::optional<std::string> difference;
    if (ComparedInPairs(kept, clientUnits, diedHero, battle, difference)) return difference;
    std::vector<const ServerUnit*>& ours = kept.ours;
    std::vector<int32_t>& ourIds = kept.ourIds;
    std::vector<int32_t>& theirIds = kept.theirIds;
    ours.clear();
    for (const ServerUnit* unit : clientUnits) {
        if (unit == diedHero && !battle.GetUnitById(unit->id)) continue;
        ours.push_back(unit);
    }
    ourIds.clear();
    theirIds.clear();
    for (const ServerUnit* unit : ours) ourIds.push_back(unit->id);
    for (const ServerUnit* unit : battle.units) theirIds.push_back(unit->id);
    std::sort(ourIds.begin(), ourIds.end());
    std::sort(theirIds.begin(), theirIds.end());
    if (ourIds != theirIds) return "units: client " + IdsText(ourIds) + ", battle " + IdsText(theirIds);
    for (const ServerUnit* mine : ours)
        if (std::optional<std::string> found = PairDifference(kept, *mine, *battle.GetUnitById(mine->id))) return found;
    return std::nullopt;
}
