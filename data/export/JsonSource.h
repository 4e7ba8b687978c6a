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

}  // namespace korv::dataexport
