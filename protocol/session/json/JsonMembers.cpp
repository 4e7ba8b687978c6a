/*
 * Converts single values to and from the members of a JSON object, and is the layer on which the
 * messages build their WriteJson() and ReadJson(). Writers always set the member, with null for an
 * empty optional. Readers look the member up first, leave the target untouched when it is absent,
 * check its JSON type and only then assign. A wrong type or an integer out of range ends in one
 * helper that throws, so a failed read does not change its target.
 */
#include "protocol/session/json/JsonMembers.h"

#include <limits>

#include "core/Base64.h"
#include "core/Exceptions.h"

namespace KorvaneCommon::Protocol {
namespace {

// The value's JSON text goes into the message; the replace handler keeps dump() from throwing its
// own exception when a string in it is not valid UTF-8.
[[noreturn]] void WrongForm(const char* name, const char* expected, const Json& value) {
    throw korv::FormatException("Member '" + std::string(name) + "' must be " + expected + ", not " +
                                value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The member, or null when the object lacks it.
const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// The member to read into an optional, or null when the object lacks it or
// holds null there (the optional is then emptied).
template <class T>
const Json* OptionalMember(const Json& object, const char* name, std::optional<T>& value) {
    // Null here covers two cases the callers treat alike: absent, with the optional untouched, and
    // JSON null, with the optional already emptied.
    const Json* m = Member(object, name);
    if (m && m->is_null()) {
        value.reset();
        return nullptr;
    }
    return m;
}

// The library parses a non-negative integer as unsigned and a negative one as signed, so both
// forms are handled. A number with a fraction or exponent, such as 1.0, is a float and is refused.
int64_t IntegerIn(const char* name, const Json& value, int64_t low, int64_t high, const char* expected) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t v = value.get<int64_t>();
        if (v >= low && v <= high) return v;
    } else if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        // Compared as unsigned before the cast, so 9223372036854775808 is refused instead of
        // turning negative. The lower bound needs no test here, as both callers pass a negative
        // one.
        if (v <= static_cast<uint64_t>(high)) return static_cast<int64_t>(v);
    }
    WrongForm(name, expected, value);
}

}  // namespace

void JsonMembers::Write(Json& object, const char* name, const std::optional<std::string>& value) {
    object[name] = value ? Json(*value) : Json(nullptr);
}

void JsonMembers::Write(Json& object, const char* name, const std::optional<korv::Bytes>& value) {
    object[name] = value ? Json(korv::Base64::Encode(*value)) : Json(nullptr);
}

void JsonMembers::Write(Json& object, const char* name, const std::optional<StringMap>& value) {
    if (!value) {
        object[name] = nullptr;
        return;
    }
    Json map = Json::object();
    // A key without a text is kept as a null member, so it stays distinct from a key that is not
    // in the map.
    for (const auto& [key, text] : *value) map[key] = text ? Json(*text) : Json(nullptr);
    object[name] = std::move(map);
}

void JsonMembers::Read(const Json& object, const char* name, int64_t& value) {
    if (const Json* m = Member(object, name))
        value = IntegerIn(name, *m, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                          "a 64-bit integer");
}

void JsonMembers::Read(const Json& object, const char* name, int32_t& value) {
    if (const Json* m = Member(object, name))
        value = static_cast<int32_t>(IntegerIn(name, *m, std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max(), "a 32-bit integer"));
}

void JsonMembers::Read(const Json& object, const char* name, bool& value) {
    const Json* m = Member(object, name);
    if (!m) return;
    if (!m->is_boolean()) WrongForm(name, "true or false", *m);
    value = m->get<bool>();
}

void JsonMembers::Read(const Json& object, const char* name, std::optional<std::string>& value) {
    const Json* m = OptionalMember(object, name, value);
    if (!m) return;
    if (!m->is_string()) WrongForm(name, "a string or null", *m);
    value = m->get<std::string>();
}

void JsonMembers::Read(const Json& object, const char* name, std::optional<korv::Bytes>& value) {
    const Json* m = OptionalMember(object, name, value);
    if (!m) return;
    if (!m->is_string()) WrongForm(name, "a Base64 string or null", *m);
    try {
        value = korv::Base64::Decode(m->get_ref<const std::string&>());
    } catch (const korv::FormatException& e) {
        // Thrown again because the decoder does not know which member it was given.
        throw korv::FormatException("Member '" + std::string(name) + "': " + e.what());
    }
}

void JsonMembers::Read(const Json& object, const char* name, std::optional<StringMap>& value) {
    const Json* m = OptionalMember(object, name, value);
    if (!m) return;
    if (!m->is_object()) WrongForm(name, "an object of strings or null", *m);
    // Filled aside and moved in at the end, so a bad entry halfway through leaves the caller's map
    // as it was.
    StringMap map;
    for (const auto& [key, text] : m->items()) {
        if (text.is_null()) map.Set(key, std::nullopt);
        else if (text.is_string()) map.Set(key, text.get<std::string>());
        else WrongForm(name, "an object of strings or null", *m);
    }
    value = std::move(map);
}

}  // namespace KorvaneCommon::Protocol
