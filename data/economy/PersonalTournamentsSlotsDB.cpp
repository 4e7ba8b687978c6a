/*
 * Groups the grid slots by tournament while they load. ItemAdded files each row in a static index
 * under its tournament id, and GetSlotsByTournamentId looks the list up there.
 */
#include "data/economy/PersonalTournamentsSlotsDB.h"

namespace KorvaneServer::GameData {

// ConnectedSlots and ParentsConnections have no entry here, so reading a slot row does not fill
// them.
const korv::ClassInfo& PersonalTournamentSlotData::StaticClassInfo() {
    using D = PersonalTournamentSlotData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PersonalTournamentSlotData", "KorvaneServer.GameData.PersonalTournamentSlotData")
            .Field<&D::personalTournamentId>("personalTournamentId", 1, "tournament_id")
            .Field<&D::colIndex>("colIndex", 2, "col_index")
            .Field<&D::rowIndex>("rowIndex", 3, "row_index")
            .Field<&D::rewardId>("rewardId", 4, "reward_id")
            .Field<&D::rewardPointsPrice>("rewardPointsPrice", 5, "reward_points_price")
            .Field<&D::rewardKeysPrice>("rewardKeysPrice", 6, "reward_keys_price")
            .Build();
    return info;
}

const std::vector<const PersonalTournamentSlotData*>* PersonalTournamentsSlotsDB::GetSlotsByTournamentId(
    int32_t tournamentId) {
    // Test the result for null before iterating, as a tournament without slots does not give an
    // empty list.
    return FindRowList(_slotsByTournamentId, tournamentId);
}

void PersonalTournamentsSlotsDB::ItemAdded(PersonalTournamentSlotData& item) {
    // No row is filtered out, so slots for which IsEmpty is true are listed too.
    AppendToRowList(_slotsByTournamentId, item.personalTournamentId, &item);
}

void PersonalTournamentsSlotsDB::OnClear() { _slotsByTournamentId.Clear(); }

}  // namespace KorvaneServer::GameData
