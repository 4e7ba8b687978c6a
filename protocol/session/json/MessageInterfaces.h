#pragma once
// The message classes of the JSON layer: every message, server events,
// requests (with their UID and the account preferences they carry) and
// responses (with the UID of the request they answer).
//
// A message writes its own properties as one JSON object and reads them back;
// MessageSerializer adds the type UID in front.

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Stream.h"  // Bytes

namespace KorvaneCommon::Protocol {

// JSON objects keep their members in document order.
using Json = nlohmann::ordered_json;

class IMessage {
public:
    virtual ~IMessage() = default;
    // The class's full name, e.g. "KorvaneCommon.Login.LoginRequest".
    virtual std::string_view ClassName() const = 0;
    // The properties as members of the object (own ones first, then the base's).
    virtual void WriteJson(Json& object) const = 0;
    // Sets the properties the object holds; others keep their values. A member
    // of the wrong form throws FormatException naming it.
    virtual void ReadJson(const Json& object) = 0;
};

class IEvent : public IMessage {};

}  // namespace KorvaneCommon::Protocol

namespace KorvaneCommon::Protocol::Requests {

class IRequest : public IMessage {
public:
    virtual int64_t GetUID() const = 0;
    virtual const std::optional<korv::Bytes>& AccountPrefs() const = 0;
    virtual void SetAccountPrefs(std::optional<korv::Bytes> value) = 0;
};

}  // namespace KorvaneCommon::Protocol::Requests

namespace KorvaneCommon::Protocol::Responses {

class IResponse : public IMessage {
public:
    virtual int64_t GetRequestUID() const = 0;
};

}  // namespace KorvaneCommon::Protocol::Responses
