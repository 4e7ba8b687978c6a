/*
 * Describes the rating table and its rows to the serialization, by field name and number.
 */
#include "account/rating/TableRating.h"

namespace KorvaneServer::Rating {

const korv::ClassInfo& TableRatingItem::StaticClassInfo() {
    // A function-local static is built on the first call only, so the returned reference stays
    // valid for later callers.
    static const korv::ClassInfo info =
        korv::ClassBuilder<TableRatingItem>("TableRatingItem", "KorvaneServer.Rating.TableRatingItem",
                                            korv::SendableMarker::Own)
            .Field<&TableRatingItem::place>("place", 0)
            .Field<&TableRatingItem::accountId>("accountId", 1)
            .Field<&TableRatingItem::name>("name", 2)
            .Field<&TableRatingItem::rating>("rating", 3)
            .Field<&TableRatingItem::winsCount>("winsCount", 4)
            .Field<&TableRatingItem::looseCount>("looseCount", 5)
            .Build();
    return info;
}

const korv::ClassInfo& TableRating::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<TableRating>("TableRating", "KorvaneServer.Rating.TableRating", korv::SendableMarker::Own)
            .Field<&TableRating::items>("items", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Rating
