#pragma once
// The links between the slots of the personal tournaments' grids. Loading a
// link fills the two slots' link sets, so the slots must be loaded first.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PersonalTournamentsSlotsConnectionsData : public AbstractData {
public:
    // Ids of the slot the link starts at and of the slot it leads to.
    int32_t slotFromId = 0;
    int32_t slotToId = 0;

    KORV_SERIALIZABLE(PersonalTournamentsSlotsConnectionsData)
};

class PersonalTournamentsSlotsConnectionsDB
    : public AbstractDB<PersonalTournamentsSlotsConnectionsDB, PersonalTournamentsSlotsConnectionsData> {
public:
    static constexpr std::string_view CLASS_NAME = "PersonalTournamentsSlotsConnectionsDB";

    std::string GetTableName() override { return "personal_tournaments_slots_connections"; }
    int32_t GetVersion() override { return 1; }

protected:
    // Links the two slots; a link whose slots are not both loaded is ignored.
    void ItemAdded(PersonalTournamentsSlotsConnectionsData& item) override;
};

}  // namespace KorvaneServer::GameData
