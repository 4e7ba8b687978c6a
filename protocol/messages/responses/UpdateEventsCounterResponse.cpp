/*
 * Registers the counter answer's members once for serialization; the registered names keep the
 * members' capital first letters, and PointsForHeroPath goes through Optional although it is a
 * plain int32_t with default 0.
 */
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateEventsCounterResponse::StaticClassInfo() {
    using C = UpdateEventsCounterResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "UpdateEventsCounterResponse", "KorvaneServer.Operations.UpdateEventsCounterResponse")
            .Field<&C::CounterId>("CounterId", 0)
            .Field<&C::Value>("Value", 1)
            .Optional<&C::TasksAfterModification>("TasksAfterModification", 2)
            .Optional<&C::PointsForHeroPath>("PointsForHeroPath", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
