/*
 * Describes a counter increment to the serialization, as a counter id and the amount to add; the
 * description is built on the first call and the same object is returned afterwards.
 */
#include "account/rating/RatingCounterIncrement.h"

namespace KorvaneServer::Rating {

const korv::ClassInfo& RatingCounterIncrement::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<RatingCounterIncrement>("RatingCounterIncrement",
                                                   "KorvaneServer.Rating.RatingCounterIncrement",
                                                   korv::SendableMarker::Own)
            .Field<&RatingCounterIncrement::counterId>("counterId", 0)
            .Field<&RatingCounterIncrement::delta>("delta", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Rating
