/*
 * Turns a tournament's flat slot list into a grid and follows the links of taken slots through it.
 * Rows builds the grid whose outer index equals the design row number, and ReachableSlots relies
 * on that to resolve links.
 */
#include "account/PersonalTournamentReach.h"

#include <algorithm>

#include "data/economy/PersonalTournamentsSlotsDB.h"

namespace KorvaneServer::GameData {

std::vector<std::vector<const PersonalTournamentSlotData*>> PersonalTournamentReach::Rows(int32_t tournamentDataId) {
    std::vector<std::vector<const PersonalTournamentSlotData*>> rows;
    const auto* slots = PersonalTournamentsSlotsDB::GetSlotsByTournamentId(tournamentDataId);
    if (!slots) return rows;
    int32_t maxRow = -1;
    for (const PersonalTournamentSlotData* slot : *slots) maxRow = std::max(maxRow, slot->rowIndex);
    // Starting from -1 makes a list without valid rows resize to 0. Rows 0 and 2 alone give three
    // entries, the middle one empty, so indices still match row numbers.
    rows.resize(static_cast<size_t>(maxRow + 1));
    for (const PersonalTournamentSlotData* slot : *slots)
        if (slot->rowIndex >= 0 && !slot->IsEmpty()) rows[static_cast<size_t>(slot->rowIndex)].push_back(slot);
    return rows;
}

korv::HashSet<int32_t> PersonalTournamentReach::ReachableSlots(
    const std::vector<std::vector<const PersonalTournamentSlotData*>>& rows, const std::vector<int32_t>& claimed) {
    korv::HashSet<int32_t> reachable;
    const auto taken = [&](int32_t id) { return std::find(claimed.begin(), claimed.end(), id) != claimed.end(); };
    for (size_t r = 0; r < rows.size(); ++r)
        for (const PersonalTournamentSlotData* slot : rows[r]) {
            // Added before the check below, so that a taken slot of the first row can open its
            // links.
            if (r == 0) reachable.Add(slot->id);
            if (!reachable.Contains(slot->id) || !taken(slot->id)) continue;
            for (const auto& link : slot->ConnectedSlots) {
                if (link.Row < 0 || static_cast<size_t>(link.Row) >= rows.size()) continue;
                // Columns are searched by value because empty slots are left out, so a slot's
                // place in the vector may differ from its colIndex.
                for (const PersonalTournamentSlotData* target : rows[static_cast<size_t>(link.Row)])
                    if (target->colIndex == link.Index) reachable.Add(target->id);
            }
        }
    return reachable;
}

}  // namespace KorvaneServer::GameData
