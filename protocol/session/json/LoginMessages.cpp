/*
 * Maps the login request and its answer to JSON members. Each method handles the class's own
 * members first and then calls its base, which adds or reads the UID. The member names are the
 * wire format, so reader and writer must keep the same spelling, "GameServerAdress" included.
 */
#include "protocol/session/json/LoginMessages.h"

#include "protocol/session/json/JsonMembers.h"

namespace KorvaneCommon::Login {

using Protocol::JsonMembers;

void LoginRequest::WriteJson(Protocol::Json& object) const {
    JsonMembers::Write(object, "Login", Login);
    JsonMembers::Write(object, "IsTutorialStarting", IsTutorialStarting);
    JsonMembers::Write(object, "ClientVersion", ClientVersion);
    JsonMembers::Write(object, "DeviceId", DeviceId);
    BaseRequest::WriteJson(object);
}

void LoginRequest::ReadJson(const Protocol::Json& object) {
    JsonMembers::Read(object, "Login", Login);
    JsonMembers::Read(object, "IsTutorialStarting", IsTutorialStarting);
    JsonMembers::Read(object, "ClientVersion", ClientVersion);
    JsonMembers::Read(object, "DeviceId", DeviceId);
    BaseRequest::ReadJson(object);
}

void LoginResponse::WriteJson(Protocol::Json& object) const {
    JsonMembers::Write(object, "Error", static_cast<int32_t>(Error));
    JsonMembers::Write(object, "GameServerAdress", GameServerAdress);
    BaseResponse::WriteJson(object);
}

void LoginResponse::ReadJson(const Protocol::Json& object) {
    // Any number of the enumeration's type is kept, named or not.
    int32_t error = static_cast<int32_t>(Error);
    // Read() needs an int32_t to fill. Starting it from the current Error keeps that value when
    // the member is absent, and a 7 would be kept as 7.
    JsonMembers::Read(object, "Error", error);
    Error = static_cast<LoginError>(error);
    JsonMembers::Read(object, "GameServerAdress", GameServerAdress);
    BaseResponse::ReadJson(object);
}

}  // namespace KorvaneCommon::Login
