/*
 * Builds the reflected description of a craft group row, which is the only code its table needs
 * beyond the header.
 */
#include "data/tables/CraftGroupsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& CraftGroupData::StaticClassInfo() {
    // A function-local static is initialised once, even when threads race to the first call, and
    // the returned reference stays valid while the program runs.
    static const korv::ClassInfo info =
        korv::ClassBuilder<CraftGroupData, AbstractData>("CraftGroupData", "KorvaneServer.GameData.CraftGroupData")
            .Field<&CraftGroupData::name>("name", 1, "name")
            .Field<&CraftGroupData::availableForBot>("availableForBot", 2, "available_for_bot")
            .Field<&CraftGroupData::weight>("weight", 3, "weight")
            .Field<&CraftGroupData::challengeFrom>("challengeFrom", 4, "challenge_from")
            .Field<&CraftGroupData::challengeTo>("challengeTo", 5, "challenge_to")
            .Field<&CraftGroupData::unlockOnGetType>("unlockOnGetType", 6, "unlock_on_get_type")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
