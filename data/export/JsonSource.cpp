/*
 * Parses JSON source files, refusing repeated keys, and words the kinds of JSON values for
 * messages. The parser reports each step to a callback, which keeps one set of keys per open
 * object; a syntax error is rethrown as InvalidDataException with the file's name in front.
 */
#include "data/export/JsonSource.h"

#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"

namespace korv::dataexport {

Json ParseJsonSource(std::span<const uint8_t> bytes, const std::string& fileName) {
    // The keys seen so far in each object being read, innermost last.
    std::vector<HashSet<std::string>> openObjects;
    auto onEvent = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: openObjects.emplace_back(); break;
            case Json::parse_event_t::object_end: openObjects.pop_back(); break;
            case Json::parse_event_t::key: {
                const std::string& key = parsed.get_ref<const std::string&>();
                // Only the innermost object's set is asked, so {"a": {"a": 1}} passes, while {"a":
                // 1, "a": 2} throws at the second key.
                if (!openObjects.back().Add(key))
                    throw InvalidDataException(fileName + ": key \"" + key + "\" repeated in one object");
                break;
            }
            default: break;
        }
        // True keeps the value just parsed; false would make the parser drop it from the result.
        return true;
    };
    try {
        return Json::parse(bytes.begin(), bytes.end(), onEvent);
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
        // The parser stores 5 as unsigned and -5 as signed, a difference that means nothing in a
        // message.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        // The notation decides, not the value: 1.0 is reported as fractional too.
        case Json::value_t::number_float: return "a fractional number";
        default: return "a value of another kind";
    }
}

}  // namespace korv::dataexport
