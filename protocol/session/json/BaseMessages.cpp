/*
 * Writes and reads the members the two message bases share, for derived classes to call after
 * handling their own. The UIDs travel as JSON numbers and the account preferences as Base64 text
 * or null; a member missing on reading leaves its field alone.
 */
#include "protocol/session/json/BaseMessages.h"

#include "protocol/session/json/JsonMembers.h"

namespace KorvaneCommon::Protocol::Requests {

void BaseRequest::WriteJson(Json& object) const {
    JsonMembers::Write(object, "AccountPrefs", accountPrefs);
    JsonMembers::Write(object, "UID", UID);
}

void BaseRequest::ReadJson(const Json& object) {
    JsonMembers::Read(object, "AccountPrefs", accountPrefs);
    JsonMembers::Read(object, "UID", UID);
}

}  // namespace KorvaneCommon::Protocol::Requests

namespace KorvaneCommon::Protocol::Responses {

void BaseResponse::WriteJson(Json& object) const { JsonMembers::Write(object, "RequestUID", RequestUID); }

void BaseResponse::ReadJson(const Json& object) { JsonMembers::Read(object, "RequestUID", RequestUID); }

}  // namespace KorvaneCommon::Protocol::Responses
