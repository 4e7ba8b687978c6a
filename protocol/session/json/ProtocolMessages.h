/*
 * Declares the messages that carry little beyond their UID, each adding its own members to a base
 * that handles the shared ones. The registry makes them with UID 0 and ReadJson() then fills them
 * in.
 */
#pragma once
// The other messages of the JSON layer: a logged event with its parameters,
// the error and success answers, and the server's maintenance notice.

#include <string>

#include "protocol/session/json/BaseMessages.h"
#include "protocol/session/json/JsonMembers.h"

namespace KorvaneCommon::Protocol::Requests {

class LogEventRequest : public BaseRequest {
public:
    // Empty stands for JSON null, which differs from an empty text.
    std::optional<std::string> EventName;
    std::optional<StringMap> Parameters;

    explicit LogEventRequest(int64_t uid) : BaseRequest(uid) {}

    // The full name serves the registry entry and error messages; on the wire the class goes by
    // its shorter type UID.
    std::string_view ClassName() const override { return "KorvaneCommon.Protocol.Requests.LogEventRequest"; }
    void WriteJson(Json& object) const override;
    void ReadJson(const Json& object) override;
};

}  // namespace KorvaneCommon::Protocol::Requests

namespace KorvaneCommon::Protocol::Responses {

class ErrorResponse : public BaseResponse {
public:
    std::optional<std::string> ErrorMessage;

    explicit ErrorResponse(int64_t requestUID) : BaseResponse(requestUID) {}
    // For the sending side, which knows the text; the reader starts from the constructor above and
    // gets the text from the JSON.
    ErrorResponse(int64_t requestUID, std::optional<std::string> errorMesssage)
        : BaseResponse(requestUID), ErrorMessage(std::move(errorMesssage)) {}

    std::string_view ClassName() const override { return "KorvaneCommon.Protocol.Responses.ErrorResponse"; }
    void WriteJson(Json& object) const override;
    void ReadJson(const Json& object) override;
};

// Adds no members, so the base's WriteJson() and ReadJson() serve as they are and the JSON is just
// {"RequestUID":5} for request 5.
class SuccessResponse : public BaseResponse {
public:
    explicit SuccessResponse(int64_t requestUID) : BaseResponse(requestUID) {}

    std::string_view ClassName() const override { return "KorvaneCommon.Protocol.Responses.SuccessResponse"; }
};

}  // namespace KorvaneCommon::Protocol::Responses

namespace KorvaneCommon::Game::Maintenace {

class MaintenanceEvent : public Protocol::IEvent {
public:
    int32_t MinutesBeforeServerStop = 0;

    MaintenanceEvent() = default;

    std::string_view ClassName() const override { return "KorvaneCommon.Game.Maintenace.MaintenanceEvent"; }
    void WriteJson(Protocol::Json& object) const override;
    void ReadJson(const Protocol::Json& object) override;
};

}  // namespace KorvaneCommon::Game::Maintenace
