/*
 * Ties the four fields of a daily offer count row to their serialized names, keys and table
 * columns; the description is built on the first call, and later calls return the same object.
 */
#include "data/economy/RevolverSuggestionsCountDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& RevolverSuggestionsCount::StaticClassInfo() {
    using D = RevolverSuggestionsCount;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("RevolverSuggestionsCount", "KorvaneServer.GameData.RevolverSuggestionsCount")
            .Field<&D::challengeFrom>("challengeFrom", 1, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 2, "challenge_to")
            .Field<&D::countPerDay>("countPerDay", 3, "count_per_day")
            .Field<&D::freeCountPerDay>("freeCountPerDay", 4, "free_count_per_day")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
