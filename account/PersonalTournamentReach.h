#pragma once
// Which slots of a personal tournament's grid can be opened or have been:
// one pass over the rows in order and each row's slots in table order (empty
// design slots left out). Row 0 is reachable; a reachable slot that was taken
// makes reachable every slot at the grid positions it leads to. A slot made
// reachable from a later row is not passed over again, so in this pass its own
// links stay closed. The client's map and the game service read the same rule.

#include <cstdint>
#include <vector>

#include "core/Dictionary.h"

namespace KorvaneServer::GameData {

class PersonalTournamentSlotData;

struct PersonalTournamentReach {
    // The tournament's slots with a reward or a price, by row (0 to its largest row index), in table order.
    static std::vector<std::vector<const PersonalTournamentSlotData*>> Rows(int32_t tournamentDataId);
    // The ids of the reachable slots, given the ids of the slots taken.
    static korv::HashSet<int32_t> ReachableSlots(const std::vector<std::vector<const PersonalTournamentSlotData*>>& rows,
                                                 const std::vector<int32_t>& claimed);
};

}  // namespace KorvaneServer::GameData
