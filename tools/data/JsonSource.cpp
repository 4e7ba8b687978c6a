/*
 * Reads JSON sources strictly and supplies the checks and wording that the source readers share.
 * ParseJsonSource rejects keys repeated in one object and turns the parser's errors into
 * InvalidDataException with the file name. The integer helpers throw JsonValueError, whose text
 * gives the value and the range but no place in the source.
 */
#include "tools/data/JsonSource.h"

#include <limits>
#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "core/JsonText.h"

namespace korv::dataexport {

Json ParseJsonSource(std::span<const uint8_t> bytes, const std::string& fileName) {
    // The keys seen so far in each object being read, innermost last.
    std::vector<HashSet<std::string>> openObjects;
    // The parser on its own accepts a repeated key without complaint, so the callback watches for
    // one. It returns true throughout, which keeps every value in the result.
    auto onEvent = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: openObjects.emplace_back(); break;
            case Json::parse_event_t::object_end: openObjects.pop_back(); break;
            case Json::parse_event_t::key: {
                const std::string& key = parsed.get_ref<const std::string&>();
                // Each object has its own set: {"a": 1, "b": {"a": 2}} passes, {"a": 1, "a": 2}
                // does not.
                if (!openObjects.back().Add(key))
                    throw InvalidDataException(fileName + ": key \"" + key + "\" repeated in one object");
                break;
            }
            default: break;
        }
        return true;
    };
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    CheckJsonNesting(text, fileName);
    try {
        return Json::parse(bytes.begin(), bytes.end(), onEvent);
    } catch (const Json::parse_error& e) {
        // Json::parse_error derives from Json::exception, so its handler must stand first to get
        // the message with the syntax details.
        throw InvalidDataException(JsonSyntaxMessage(text, fileName, e));
    } catch (const Json::exception& e) {
        throw InvalidDataException(fileName + ": not valid JSON: " + e.what());
    }
}

std::string JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        // Goes by how the number was written: 3.0 is stored as a float and named fractional too,
        // as is an integer too large for 64 bits.
        case Json::value_t::number_float: return "a fractional number";
        default: return "a value of another kind";
    }
}

int64_t JsonInteger(const Json& value, int64_t min, int64_t max, const std::string& rangeName) {
    if (!value.is_number_integer()) throw JsonValueError{"expected an integer, found " + JsonKindName(value)};
    // The parser stores integers without a minus sign as unsigned, so these are compared as
    // uint64_t; cast to int64_t, 9223372036854775808 would turn negative and could pass a range it
    // is far above. A negative max rules out every unsigned value, and a min of 0 or less needs no
    // test against one.
    const bool inRange = value.is_number_unsigned()
                             ? max >= 0 && value.get<uint64_t>() <= static_cast<uint64_t>(max) &&
                                   (min <= 0 || value.get<uint64_t>() >= static_cast<uint64_t>(min))
                             : value.get<int64_t>() >= min && value.get<int64_t>() <= max;
    if (!inRange) throw JsonValueError{"integer " + value.dump() + " is out of " + rangeName};
    return value.get<int64_t>();
}

// The range check makes the cast lossless: 2147483647 passes, 2147483648 throws "integer
// 2147483648 is out of the 32-bit range".
int32_t JsonInt32(const Json& value) {
    return static_cast<int32_t>(JsonInteger(value, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max(), "the 32-bit range"));
}

}  // namespace korv::dataexport
