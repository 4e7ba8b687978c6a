/*
 * Stamps new answers with the device's clock and lists the fields shared by all answers. The keys
 * come from AbstractOperation, so requests and answers number them alike.
 */
#include "protocol/messages/AbstractResponse.h"

#include "protocol/messages/AbstractOperation.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

// Leaves requestUID at 0, which matches no operation, as their UIDs start at 1.
AbstractResponse::AbstractResponse(OperationCodes code) : serverTimestampUTC(GameUtils::CurrentTime()), _code(code) {}

AbstractResponse::AbstractResponse(OperationCodes code, int64_t requestUID)
    : requestUID(requestUID), serverTimestampUTC(GameUtils::CurrentTime()), _code(code) {}

const korv::ClassInfo& AbstractResponse::StaticClassInfo() {
    using R = AbstractResponse;
    // The operation code is not among the fields, so reading a table never changes code().
    static const korv::ClassInfo info =
        korv::ClassBuilder<R>("AbstractResponse", "KorvaneServer.Operations.AbstractResponse")
            .Optional<&R::globalPacketCounter>("globalPacketCounter", AbstractOperation::KEY_GLOBAL_PACKET_NUMBER)
            .Optional<&R::triggeredEvents>("triggeredEvents", AbstractOperation::KEY_TRIGGERED_EVENTS)
            .Optional<&R::requestUID>("requestUID", AbstractOperation::KEY_REQUEST_UID)
            .Optional<&R::serverTimestampUTC>("serverTimestampUTC", AbstractOperation::KEY_SERVER_TIMESTAMP_UTC)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
