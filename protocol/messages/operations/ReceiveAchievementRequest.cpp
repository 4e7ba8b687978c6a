/*
 * Builds the type description of the achievement report, which carries the string id as field 0
 * and the new value as field 1.
 */
#include "protocol/messages/operations/ReceiveAchievementRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ReceiveAchievementRequest::StaticClassInfo() {
    using C = ReceiveAchievementRequest;
    // Initialized on the first call and shared by later ones.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ReceiveAchievementRequest", "KorvaneServer.Operations.ReceiveAchievementRequest")
            .Field<&C::strId>("strId", 0)
            .Field<&C::newValue>("newValue", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
