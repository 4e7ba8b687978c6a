/*
 * Describes the rating entry to the serializer, registering each field with a name and an index
 * from 0 to 2; the description is built on the first call and shared afterwards.
 */
#include "account/TournamentRatingData.h"

namespace KorvaneServer {

const korv::ClassInfo& TournamentRatingData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<TournamentRatingData>("TournamentRatingData", "KorvaneServer.TournamentRatingData",
                                                 korv::SendableMarker::Own)
            .Field<&TournamentRatingData::accountId>("accountId", 0)
            .Field<&TournamentRatingData::accountName>("accountName", 1)
            .Field<&TournamentRatingData::points>("points", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer
