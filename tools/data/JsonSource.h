#pragma once
// The JSON side of the data tool: reading a source file, and naming JSON kinds
// in messages. Objects keep their key order (ordered_json), so a dump prints
// columns and parameters in file order.

#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace korv::dataexport {

using Json = nlohmann::ordered_json;

// Parses a source file. Text that is not JSON, or a key repeated within one
// object, throws InvalidDataException naming the file.
Json ParseJsonSource(std::span<const uint8_t> bytes, const std::string& fileName);

// The kind of a JSON value for messages: "an integer", "a string", "an array", ...
std::string JsonKindName(const Json& value);

// Why a source value does not read, without saying where it is: the reader of
// the source catches it and adds the place.
struct JsonValueError {
    std::string message;
};

// A JSON integer from min to max. Anything else throws JsonValueError:
// "expected an integer, found a string", "integer 300 is out of " + rangeName.
int64_t JsonInteger(const Json& value, int64_t min, int64_t max, const std::string& rangeName);
// A JSON integer in the 32-bit range ("integer 2147483648 is out of the 32-bit range").
int32_t JsonInt32(const Json& value);

}  // namespace korv::dataexport
