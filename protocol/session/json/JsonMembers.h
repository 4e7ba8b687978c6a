#pragma once
// Reading and writing the members of a JSON message: 64-bit and 32-bit
// integers as numbers, texts and byte arrays (Base64) as strings or null, maps
// of texts as objects. A member that is absent leaves the value as it is; one of
// the wrong form throws FormatException naming the member.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "protocol/session/json/MessageInterfaces.h"

namespace KorvaneCommon::Protocol {

using StringMap = korv::Dictionary<std::string, std::optional<std::string>>;

struct JsonMembers {
    static void Write(Json& object, const char* name, int64_t value) { object[name] = value; }
    static void Write(Json& object, const char* name, int32_t value) { object[name] = value; }
    static void Write(Json& object, const char* name, bool value) { object[name] = value; }
    static void Write(Json& object, const char* name, const std::optional<std::string>& value);
    static void Write(Json& object, const char* name, const std::optional<korv::Bytes>& value);
    static void Write(Json& object, const char* name, const std::optional<StringMap>& value);

    static void Read(const Json& object, const char* name, int64_t& value);
    static void Read(const Json& object, const char* name, int32_t& value);
    static void Read(const Json& object, const char* name, bool& value);
    static void Read(const Json& object, const char* name, std::optional<std::string>& value);
    static void Read(const Json& object, const char* name, std::optional<korv::Bytes>& value);
    static void Read(const Json& object, const char* name, std::optional<StringMap>& value);
};

}  // namespace KorvaneCommon::Protocol
