/*
 * Describes a rating column's counter id and sort order to the serialization; the description is
 * built on the first call and shared by later ones.
 */
#include "account/rating/RatingColumn.h"

namespace KorvaneServer::Rating {

const korv::ClassInfo& RatingColumn::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<RatingColumn>("RatingColumn", "KorvaneServer.Rating.RatingColumn",
                                         korv::SendableMarker::Own)
            .Field<&RatingColumn::counterId>("counterId", 0)
            .Field<&RatingColumn::sorting>("sorting", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Rating
