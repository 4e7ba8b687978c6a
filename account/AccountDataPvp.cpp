// AccountData: the PvP league and rank.

#include "account/AccountData.h"

namespace KorvaneServer::GameData {

// Takes over a new league and rank, where a negative value leaves the old one, and raises
// OnPvpDataChanged once if either differs.
void AccountData::UpdatePvpData(int32_t newLeague, int32_t newRank) {
    bool changed = false;
    if (newLeague >= 0 && newLeague != league) {
        league = newLeague;
        changed = true;
    }
    if (newRank >= 0 && newRank != rank) {
        rank = newRank;
        changed = true;
    }
    // Fills the cached league only while it is 0; later league changes leave it alone.
    if (cachedLeague == 0 && league > 0) cachedLeague = league;
    if (changed) OnPvpDataChanged.Invoke();
}

}  // namespace KorvaneServer::GameData
