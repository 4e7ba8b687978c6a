/*
 * Turns each link row, as it loads, into entries on the two slot rows it names; it keeps no index
 * of its own.
 */
#include "data/economy/PersonalTournamentsSlotsConnectionsDB.h"

#include "data/economy/PersonalTournamentsSlotsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PersonalTournamentsSlotsConnectionsData::StaticClassInfo() {
    using D = PersonalTournamentsSlotsConnectionsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PersonalTournamentsSlotsConnectionsData",
                                            "KorvaneServer.GameData.PersonalTournamentsSlotsConnectionsData")
            .Field<&D::slotFromId>("slotFromId", 1, "slot_from_id")
            .Field<&D::slotToId>("slotToId", 2, "slot_to_id")
            .Build();
    return info;
}

void PersonalTournamentsSlotsConnectionsDB::ItemAdded(PersonalTournamentsSlotsConnectionsData& item) {
    const PersonalTournamentSlotData* from = PersonalTournamentsSlotsDB::TryGet(item.slotFromId);
    const PersonalTournamentSlotData* to = PersonalTournamentsSlotsDB::TryGet(item.slotToId);
    // Both slots are tested before either is changed, so a link is never half made.
    if (!from || !to) return;
    // The target is stored as a position, row before column, and the parent as an id: a link from
    // slot 7 to slot 9 at row 2, column 3 adds {2, 3} to slot 7 and 7 to slot 9.
    from->ConnectedSlots.Add({to->rowIndex, to->colIndex});
    to->ParentsConnections.Add(item.slotFromId);
}

}  // namespace KorvaneServer::GameData
