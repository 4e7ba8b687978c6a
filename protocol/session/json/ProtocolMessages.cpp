/*
 * Maps the logged event, the error answer and the maintenance notice to JSON members. The request
 * and the answer finish with their base, which handles the UID; the notice has no such base and
 * handles its single member alone.
 */
#include "protocol/session/json/ProtocolMessages.h"

namespace KorvaneCommon::Protocol::Requests {

void LogEventRequest::WriteJson(Json& object) const {
    JsonMembers::Write(object, "EventName", EventName);
    // No map goes out as null and an empty map as {}, so the reader can tell the two apart.
    JsonMembers::Write(object, "Parameters", Parameters);
    BaseRequest::WriteJson(object);
}

void LogEventRequest::ReadJson(const Json& object) {
    JsonMembers::Read(object, "EventName", EventName);
    JsonMembers::Read(object, "Parameters", Parameters);
    BaseRequest::ReadJson(object);
}

}  // namespace KorvaneCommon::Protocol::Requests

namespace KorvaneCommon::Protocol::Responses {

void ErrorResponse::WriteJson(Json& object) const {
    JsonMembers::Write(object, "ErrorMessage", ErrorMessage);
    BaseResponse::WriteJson(object);
}

void ErrorResponse::ReadJson(const Json& object) {
    JsonMembers::Read(object, "ErrorMessage", ErrorMessage);
    BaseResponse::ReadJson(object);
}

}  // namespace KorvaneCommon::Protocol::Responses

namespace KorvaneCommon::Game::Maintenace {

void MaintenanceEvent::WriteJson(Protocol::Json& object) const {
    Protocol::JsonMembers::Write(object, "MinutesBeforeServerStop", MinutesBeforeServerStop);
}

// Without the member the minutes keep their value, which is 0 in a newly made event.
void MaintenanceEvent::ReadJson(const Protocol::Json& object) {
    Protocol::JsonMembers::Read(object, "MinutesBeforeServerStop", MinutesBeforeServerStop);
}

}  // namespace KorvaneCommon::Game::Maintenace
