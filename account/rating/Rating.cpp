/*
 * Describes the two rating classes to the serialization, listing their fields by name and number.
 */
#include "account/rating/Rating.h"

namespace KorvaneServer::Rating {

const korv::ClassInfo& RatingItem::StaticClassInfo() {
    // Built once, on the first call; later calls return a reference to the same object.
    static const korv::ClassInfo info =
        korv::ClassBuilder<RatingItem>("RatingItem", "KorvaneServer.Rating.RatingItem", korv::SendableMarker::Own)
            .Field<&RatingItem::place>("place", 0)
            .Field<&RatingItem::accountId>("accountId", 1)
            .Field<&RatingItem::name>("name", 2)
            .Field<&RatingItem::pvpLeague>("pvpLeague", 3)
            .Field<&RatingItem::values>("values", 4)
            .Build();
    return info;
}

const korv::ClassInfo& Rating::StaticClassInfo() {
    // The same build-once pattern; top holds RatingItem objects, whose own fields are described
    // above.
    static const korv::ClassInfo info =
        korv::ClassBuilder<Rating>("Rating", "KorvaneServer.Rating.Rating", korv::SendableMarker::Own)
            .Field<&Rating::top>("top", 0)
            .Field<&Rating::globalCounters>("globalCounters", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Rating
